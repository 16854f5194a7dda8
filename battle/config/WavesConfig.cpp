/*
 * Chooses the bot's waves in two steps: a card count picks an option, then, for story levels, a
 * progress index picks one wave inside it. The overloads without arguments read the player's state
 * at the call and hand it to those with arguments, which work only from their input and the
 * config. Journey lists come back whole and use the plain card count, without the difficulty
 * increment.
 */
#include "battle/config/WavesConfig.h"

#include "core/app/PlayerLevel.h"

#include "battle/config/DifficultyConfig.h"
#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/LevelsManager.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/util/Debug.h"

namespace {

// Fallbacks returned by reference, so they must outlive the call; a local value would dangle.
const WavesConfig::SpawnSettingsList NO_WAVES;
const AssetRef<Vantu::SpawnSettings> NO_WAVE;

// Grows with battles and with levels gained since the last card unlock. With 7 battles, game over,
// level 12 and an unlock at 10 it is 7 - 1 + 12 - 10 = 8. The floor at 0 matters because the
// caller casts to an unsigned type.
int LevelProgressIndex(const WavesConfig::LevelProgress& progress) {
    int index = progress.Battles - (progress.IsGameOver ? 1 : 0) + progress.Level - progress.LastCardUnlockLevel;
    return index < 0 ? 0 : index;
}

// With 6 cards, an increment of 2 and 8 unlock entries, the sum 8 is cut to 7.
int LevelCardsCount(const WavesConfig::LevelProgress& progress) {
    int cards = progress.CurrentCardsCount + progress.CardsCountIncrement;
    if (cards < 1) return 1;
    if (cards > progress.UnitUnlockDatasCount - 1) return progress.UnitUnlockDatasCount - 1;
    return cards;
}

/// `CardsCountIncrement` of the current difficulty record (0 without adaptive difficulty).
int CurrentCardsCountIncrement() { return Vantu::Managers::DifficultyManager::GetCurrentDifficultyData().CardsCountIncrement; }

}  // namespace

WavesConfig::LevelProgress WavesConfig::CurrentLevelProgress() {
    using Vantu::StatisticStorage;
    Vantu::IGameService* game = Vantu::Services::Game();
    LevelProgress progress;
    progress.Battles = StatisticStorage::Statistic().ExtraModeStatistic.Battles;
    progress.IsGameOver = game != nullptr && game->IsGameOver();
    progress.Level = Vantu::PlayerLevel();
    progress.LastCardUnlockLevel = StatisticStorage::Statistic().LastCardUnlockLevel;
    progress.CurrentCardsCount = GetCurrentCardsCount();
    progress.CardsCountIncrement = CurrentCardsCountIncrement();
    progress.UnitUnlockDatasCount = Vantu::Managers::InventoryManager::UnlockUnitsCount();
    return progress;
}

int WavesConfig::GetCurrentCardsCount() { return Vantu::Managers::InventoryManager::AvailableUnlockUnitsCount(); }

const AssetRef<Vantu::SpawnSettings>& WavesConfig::GetCurrentLevelSpawnSettings() const {
    return GetCurrentLevelSpawnSettings(CurrentLevelProgress());
}

const WavesConfig::SpawnSettingsList& WavesConfig::GetCurrentJourneyLevelSettingsList() const {
    return GetCurrentJourneyLevelSettingsList(GetCurrentCardsCount());
}

const WavesConfig::SpawnSettingsList& WavesConfig::GetCurrentJourneyLevelPrespawnSettingsList() const {
    return GetCurrentJourneyLevelPrespawnSettingsList(GetCurrentCardsCount());
}

// Scans from the back, so options must be sorted by ascending `CardsCount`: with 0, 4 and 8, a
// count of 6 gives the 4 option.
const WavesConfig::SpawnSettingsList& WavesConfig::GetAvailableSpawnSettings(const std::vector<WaveOption>& waves,
                                                                             int cardsCount) {
    if (waves.empty()) {
        Debug::LogError("WavesConfig: a wave option list is empty");
        return NO_WAVES;
    }
    for (auto option = waves.rbegin(); option != waves.rend(); ++option) {
        if (option->CardsCount <= cardsCount) return option->Waves;
    }
    return waves.front().Waves;
}

const AssetRef<Vantu::SpawnSettings>& WavesConfig::GetCurrentLevelSpawnSettings(const LevelProgress& progress) const {
    const SpawnSettingsList& waves = GetAvailableSpawnSettings(Default.Options, LevelCardsCount(progress));
    // Guards the modulo below against a zero size; an empty option list also ends here, logging a
    // second error.
    if (waves.empty()) {
        Debug::LogError("WavesConfig: the chosen default wave option has no waves");
        return NO_WAVE;
    }
    // Wraps round: index 8 of 5 waves plays the wave at 3.
    return waves[static_cast<std::size_t>(LevelProgressIndex(progress)) % waves.size()];
}

const WavesConfig::SpawnSettingsList& WavesConfig::GetCurrentJourneyLevelSettingsList(int currentCardsCount) const {
    return GetAvailableSpawnSettings(Journey.Options, currentCardsCount);
}

const WavesConfig::SpawnSettingsList& WavesConfig::GetCurrentJourneyLevelPrespawnSettingsList(
    int currentCardsCount) const {
    return GetAvailableSpawnSettings(Journey.PrespawnOptions, currentCardsCount);
}
