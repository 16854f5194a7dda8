/*
 * Picks the battle scene and the location look for the current level from the levels config, the
 * saved progress and the kind of level being played. On service initialisation in a menu scene,
 * the PvP scenes are gathered and shuffled into a static queue; GetCurrentLevel later indexes that
 * queue by the count of extra-mode battles. Scene lists and location settings are read cyclically,
 * so progress past the end of a list starts it again. Awake must run before Instance gives a
 * service and before the initialisation event can build the queue.
 */
#include "battle/flow/LocationsService.h"

#include "core/app/PlayerLevel.h"

#include "battle/config/LevelsConfig.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/ServicesEvents.h"
#include "core/managers/LevelsManager.h"
#include "core/storage/CastlesStorage.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/Storages.h"
#include "core/util/ArrayExtension.h"
#include "core/util/Debug.h"
#include "meta/castle/CastlesManager.h"

#include <engine/core/Ref.h>
#include <engine/core/StaticSlot.h>
#include <engine/text/Format.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>

namespace Vantu {

namespace {

using Managers::LevelsManager;

// The locations a bot level of the extra kinds moves the look by.
constexpr int EXTRA_BOT_LOCATION_OFFSET = 2;
constexpr int FIRST_NON_TUTORIAL_LEVEL = 3;

// The slot is a function-local static, so it is constructed on first use and does not depend on
// initialisation order between source files.
Ref<LocationsService>& StoredInstance() {
    static StaticSlot<Ref<LocationsService>> slot("LocationsService.Instance");
    return *slot;
}

// Kept outside the object because BuildLoopQueue and LoopQueue are static and reach it without an
// instance.
StaticSlot<std::vector<SerializedScene>> g_loopQueue("LocationsService.loopQueue");

const LevelsConfig* Config() { return Configs::Get<::LevelsConfig>(); }

/// Battles of the statistic of the levels that are not story levels.
int ExtraModeBattles() { return StatisticStorage::Statistic().ExtraModeStatistic.Battles; }

/// The entry at `index` modulo the list's length; an empty scene (and an
/// error) for an empty list.
SerializedScene Cyclic(const std::vector<SerializedScene>& scenes, int index, const char* listName) {
    if (scenes.empty()) {
        Debug::LogError(std::string("LocationsService: the list ") + listName + " is empty");
        return {};
    }
    const int count = static_cast<int>(scenes.size());
    // The second modulo brings negative indices into range, since % keeps the sign in C++. With 5
    // scenes, index 7 gives 2, and index -1 gives (-1 + 5) % 5 = 4.
    return scenes[static_cast<std::size_t>(((index % count) + count) % count)];
}

// The fallback is returned by reference, so it has to be a static that outlives the call.
const LocationSettings& NoSettings() {
    static const LocationSettings none;
    return none;
}

}  // namespace

LocationsService* LocationsService::Instance() { return StoredInstance().Get(); }

void LocationsService::Awake() {
    StoredInstance() = this;
    ServicesEvents::OnInit = ServicesEvents::OnInit + HANDLER(this, LocationsService::OnInit);
}

void LocationsService::OnDestroy() {
    // Pairs with the subscription in Awake, so the event does not call into a destroyed object.
    ServicesEvents::OnInit = ServicesEvents::OnInit - HANDLER(this, LocationsService::OnInit);
    // Clears the slot only if it still points here; a service that has since registered itself in
    // Awake stays the Instance.
    if (StoredInstance().Get() == this) StoredInstance() = nullptr;
}

void LocationsService::OnInit() {
    ISceneService* scenes = Services::Scene();
    // In scenes other than the menu the queue is left alone, so a battle reads the order built in
    // the menu.
    if (scenes != nullptr && scenes->IsMenuScene()) BuildLoopQueue();
}

void LocationsService::BuildLoopQueue() {
    const LevelsConfig* config = Config();
    if (config == nullptr) {
        Debug::LogError("LocationsService: no levels config to build the PvP queue from");
        return;
    }
    // Works on a copy, because story scenes are appended and the shuffle reorders the list in
    // place.
    std::vector<SerializedScene> queue = config->LoopLevels;
    // The default story levels of the range join the loop. A non-default
    // entry also passes over the one after it: both the step and the skip rise.
    const int limit = std::min(config->DefaultInPvpRange.y, PlayerLevel());
    const auto& story = config->TutorialLevels;
    int skipped = 0;
    for (int i = config->DefaultInPvpRange.x; i < limit; ++i) {
        const int index = i + skipped;
        // Ends the loop when the configured range runs past the story list, before anything is
        // read out of bounds.
        if (index < 0 || index >= static_cast<int>(story.size())) break;
        if (story[static_cast<std::size_t>(index)].LevelType == LevelType::Default) {
            queue.push_back(story[static_cast<std::size_t>(index)].scene);
        } else {
            ++skipped;
        }
    }
    // One seed per pass through the queue, so the order holds for a pass.
    const int pass = queue.empty() ? 0 : ExtraModeBattles() / static_cast<int>(queue.size());
    // With 5 scenes and 12 battles the pass is 12 / 5 = 2, and battles 10 to 14 share its seed
    // while the queue keeps its length. RandomID shifts the seed per save. The sum is unsigned, so
    // a large value wraps instead of overflowing.
    const auto seed = static_cast<std::uint32_t>(pass) +
                      static_cast<std::uint32_t>(StatisticStorage::Statistic().RandomID);
    ArrayExtension::Shuffle(queue, static_cast<int>(seed));
    g_loopQueue = std::move(queue);
}

// Returns a reference to the stored queue; a caller that needs one order across a rebuild must
// copy it.
const std::vector<SerializedScene>& LocationsService::LoopQueue() { return *g_loopQueue; }

bool LocationsService::IsFirstLocation(bool& isEndOfLocation) {
    const LevelsConfig* config = Config();
    const int storyCount = config != nullptr ? static_cast<int>(config->TutorialLevels.size()) : 0;
    // Turns true one level past the story list: with 10 story levels, from level 11 on. Without a
    // config the count is 0, so level 1 is enough. The flag is set whatever the method returns.
    isEndOfLocation = PlayerLevel() >= storyCount + 1;
    // Index 0 alone is not enough: the save must also hold fewer than two castles.
    return GetCurrentLocationIndex() == 0 && CastlesStorage::Data().CastleSaves.size() < 2;
}

// True up to level 2 and false from level 3 on.
bool LocationsService::IsTutorialLevels() { return PlayerLevel() < FIRST_NON_TUTORIAL_LEVEL; }

int LocationsService::GetCurrentLocationIndex() { return Managers::CastlesManager::GetCurrentCastleIndex(); }

int LocationsService::GetCurrentLevelIndexInLocation() { return GameStorage::Data().LevelIndexInLocation; }

SerializedScene LocationsService::GetCurrentLevel() {
    const LevelsConfig* config = Config();
    if (config == nullptr) {
        Debug::LogError("LocationsService: no levels config to choose a battle scene from");
        return {};
    }
    // The order of the checks is the priority: bonus, defense and journey are settled before the
    // PvP test, and what is left takes its scene from its own level data.
    if (LevelsManager::IsBonusLevel()) return GetRandomBonusLevel();
    if (LevelsManager::IsDefenseLevel()) return Cyclic(config->DefenseLevels, GetCurrentLocationIndex(), "DefenseLevels");
    if (LevelsManager::IsJourneyLevel()) {
        // The journey has to be started first, because the next line picks the scene by the index
        // of the started journey level.
        Managers::JourneyManager::StartJourneyLevel();
        return Cyclic(config->JourneyLevels, Managers::JourneyManager::StartedJourneyLevelIndex(), "JourneyLevels");
    }
    if (!LevelsManager::IsPvPLevel()) {
        const LevelData* data = LevelsManager::GetCurrentLevelData(false);
        return data != nullptr ? data->scene : SerializedScene{};
    }
    // The battle count moves the position, so the same scene is returned until another extra-mode
    // battle is counted. An empty queue logs an error and gives an empty scene.
    return Cyclic(*g_loopQueue, ExtraModeBattles(), "of PvP loop scenes");
}

std::string LocationsService::SceneName(const std::string& scenePath) {
    // Folders are cut before the dot is searched, so a dot in a folder name does no harm. Both
    // slash kinds count. "Scenes/Castle.v2.unity" becomes "Castle.v2", as only the last extension
    // goes.
    const std::size_t slash = scenePath.find_last_of("/\\");
    std::string name = slash == std::string::npos ? scenePath : scenePath.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

// Goes through GetCurrentLevel and so has its effects too: a journey level is started and a bonus
// scene is drawn again.
std::string LocationsService::GetCurrentLocationSceneName() { return SceneName(GetCurrentLevel().ScenePath); }

const LocationSettings& LocationsService::GetCurrentLocationSettings() {
    int index = GetCurrentLocationIndex();
    if (LevelsManager::IsExtraEasyBotLevel()) {
        // Held at 0 because the lookup is cyclic: location 1 would become -1 and wrap round to the
        // last entry instead of staying at the first.
        index = std::max(index - EXTRA_BOT_LOCATION_OFFSET, 0);
    } else if (LevelsManager::IsExtraInsaneBotLevel()) {
        index += EXTRA_BOT_LOCATION_OFFSET;
    }
    LocationType location = GetLocationSettingsByIndex(index).LocationType;
    const auto* gameConfig = Configs::Get<::GameConfig>();
    const LocationType overridden = GameStorage::Data().OverrideLocation;
    // The saved override counts only in a debug config and only when it names a location; it
    // replaces the choice made by index.
    if (gameConfig != nullptr && gameConfig->IsDebug && overridden != LocationType::None) location = overridden;

    if (const LevelsConfig* config = Config()) {
        // Searches by type because the override carries no index. If several entries share a type,
        // the first one is returned, even when the index pointed at a later one.
        for (const LocationSettings& settings : config->LocationSettings) {
            if (settings.LocationType == location) return settings;
        }
    }
    throw std::runtime_error(::Format("Settings for location {0} not founded", std::string(ToString(location))));
}

// After the last location this wraps round to the first entry.
const LocationSettings& LocationsService::GetNextLocationSettings() {
    return GetLocationSettingsByIndex(GetCurrentLocationIndex() + 1);
}

const LocationSettings& LocationsService::GetLocationSettingsByIndex(int index) {
    const LevelsConfig* config = Config();
    if (config == nullptr || config->LocationSettings.empty()) {
        Debug::LogError("LocationsService: the levels config holds no location settings");
        return NoSettings();
    }
    const int count = static_cast<int>(config->LocationSettings.size());
    // Any int is accepted. With 4 entries, index 5 gives entry 1 and index -1 gives entry 3. The
    // reference points into the config, not to a copy.
    return config->LocationSettings[static_cast<std::size_t>(((index % count) + count) % count)];
}

SerializedScene LocationsService::GetRandomBonusLevel() {
    const LevelsConfig* config = Config();
    if (config == nullptr || config->BonusLevels.empty()) {
        Debug::LogError("LocationsService: the list BonusLevels is empty");
        return {};
    }
    return ArrayExtension::Random(config->BonusLevels);
}

void LocationsService::ResetLevelInLocation() {
    // Saved at once, so the reset is not left only in memory; the same holds for the statistic
    // below.
    GameStorage::Data().LevelIndexInLocation = 0;
    Storages::Save<GameStorage>();
}

void LocationsService::ResetPassedDefaultLevelsInLocation() {
    StatisticStorage::Statistic().PassedDefaultLevelInLocation = 0;
    Storages::Save<StatisticStorage>();
}

}  // namespace Vantu
