/*
 * Runs the season: it keeps one chapter active, enables that chapter's missions and moves on once
 * all of them are rewarded. Mission state and the chapter index live in MissionsStorage, while the
 * active chapter is only a pointer held here. Init subscribes the handlers; menu initialisation
 * and a new chapter then trigger status checks, and each reward triggers the check for advancing.
 * A chapter must be shut down before the next is started, because starting one does not disable
 * the missions of the last.
 */
#include "meta/progress/PreludeSeasonManager.h"

#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/Storages.h"
#include "meta/progress/PreludeSeasonConfig.h"

#include <engine/core/Delegate.h>
#include <engine/core/StaticSlot.h>

#include <algorithm>

namespace Vantu::PreludeSeason {
namespace {

// Null before Init and after DeinitChapter; ActiveMissions then returns an empty list, so the
// counts are 0.
StaticSlot<PreludeSeasonChapter*> g_activeChapter("PreludeSeasonManager.activeChapter", nullptr);

bool InBattleScene() {
    const ISceneService* scene = Services::Scene();
    return scene != nullptr && scene->IsGameScene();
}

// The active chapter's missions that exist, in chapter order.
std::vector<Mission*> ActiveMissions() {
    // A fresh list of pointers, so a loop over it is not disturbed if the active chapter changes
    // meanwhile.
    std::vector<Mission*> missions;
    if (PreludeSeasonChapter* chapter = *g_activeChapter) {
        for (const Ref<Mission>& mission : chapter->Missions) {
            if (Mission* live = mission.Get()) missions.push_back(live);
        }
    }
    return missions;
}

void OnMenuInit() { PreludeSeasonManager::UpdateMissions(); }

}  // namespace

void PreludeSeasonManager::Init() {
    // A second Init in the same run starts over: one subscription, one chapter.
    ResetForTests();
    InitChapter(GetCurrentChapter());
    ServicesEvents::OnInit = ServicesEvents::OnInit + STATIC_HANDLER(OnMenuInit);
    // A new chapter's missions may already meet their goals, for instance those that count over
    // the whole game, so they are checked as soon as it starts.
    GameEvents::OnNewChapterReached = GameEvents::OnNewChapterReached + STATIC_HANDLER(OnMenuInit);
    GameEvents::OnMissionRewarded = GameEvents::OnMissionRewarded + STATIC_HANDLER(PreludeSeasonManager::OnMissionRewarded);
    ServicesEvents::OnApplicationQuit =
        ServicesEvents::OnApplicationQuit + STATIC_HANDLER(PreludeSeasonManager::DeinitChapter);
}

PreludeSeasonChapter* PreludeSeasonManager::GetCurrentChapter() {
    const std::vector<PreludeSeasonChapter*> chapters = GetChapters();
    // Besides having nothing to return, an empty list would give the clamp below an upper bound
    // under its lower one.
    if (chapters.empty()) return nullptr;
    const int last = static_cast<int>(chapters.size()) - 1;
    // After the season is finished the saved index equals the chapter count: with 3 chapters,
    // index 3 is clamped to 2 and the last chapter stays current.
    return chapters[std::clamp(GetCurrentChapterIndex(), 0, last)];
}

int PreludeSeasonManager::GetCurrentChapterIndex() { return MissionsStorage::Data().CurrentChapterId; }

std::vector<PreludeSeasonChapter*> PreludeSeasonManager::GetChapters() {
    std::vector<PreludeSeasonChapter*> chapters;
    if (const PreludeSeasonConfig* config = PreludeSeasonConfig::Current()) {
        // Empty references are kept as null so that positions still match the saved chapter index.
        for (const Ref<PreludeSeasonChapter>& chapter : config->Chapters) chapters.push_back(chapter.Get());
    }
    return chapters;
}

// Finds the record by id or appends a new one, without writing storage. The returned reference
// points into a vector, so it is valid only until another unknown id is asked for and the list
// grows.
MissionsStorage::MissionSave& PreludeSeasonManager::GetMissionSave(int missionIndex) {
    std::vector<MissionsStorage::MissionSave>& saves = MissionsStorage::Data().MissionsStatus;
    for (MissionsStorage::MissionSave& save : saves) {
        if (save.MissionId == missionIndex) return save;
    }
    MissionsStorage::MissionSave save;
    save.MissionId = missionIndex;
    const PreludeSeasonConfig* config = PreludeSeasonConfig::Current();
    // An id the config does not hold still gets a record, just without this title.
    if (const Mission* mission = config != nullptr ? config->GetMissionById(missionIndex, nullptr) : nullptr) {
        save.MissionTitle = mission->GetMissionTitle();
    }
    saves.push_back(save);
    return saves.back();
}

// Counts missions whose reward is still waiting: with three passed, one of them already rewarded,
// the result is 2.
int PreludeSeasonManager::GetPassedMissionsCount() {
    const std::vector<Mission*> missions = ActiveMissions();
    return static_cast<int>(std::count_if(missions.begin(), missions.end(),
                                          [](const Mission* m) { return m->IsPassed() && !m->IsRewarded(); }));
}

int PreludeSeasonManager::GetRewardedMissionsCount() {
    const std::vector<Mission*> missions = ActiveMissions();
    return static_cast<int>(
        std::count_if(missions.begin(), missions.end(), [](const Mission* m) { return m->IsRewarded(); }));
}

// Takes unrewarded missions in chapter order, including passed ones. If the first of four is
// rewarded, a count of 2 gives the second and third. A count of 0 or less gives an empty list.
std::vector<const Mission*> PreludeSeasonManager::GetFirstMissions(int count) {
    std::vector<const Mission*> first;
    for (const Mission* mission : ActiveMissions()) {
        if (static_cast<int>(first.size()) >= count) break;
        if (!mission->IsRewarded()) first.push_back(mission);
    }
    return first;
}

bool PreludeSeasonManager::IsLastChapterAndCompleted() {
    // With 3 chapters, index 1 stops here, while index 2 and the finished index 3 go on to the
    // missions. Having no active missions then counts as completed.
    if (GetCurrentChapterIndex() + 1 < static_cast<int>(GetChapters().size())) return false;
    const std::vector<Mission*> missions = ActiveMissions();
    return std::all_of(missions.begin(), missions.end(), [](const Mission* m) { return m->IsRewarded(); });
}

// Missions outside the active chapter are ignored, so they cannot start listening to events
// through this call.
void PreludeSeasonManager::EnableMission(Mission* mission) {
    PreludeSeasonChapter* chapter = *g_activeChapter;
    if (chapter == nullptr || mission == nullptr) return;
    const std::vector<Mission*> missions = ActiveMissions();
    if (std::find(missions.begin(), missions.end(), mission) != missions.end()) mission->Enable();
}

void PreludeSeasonManager::DisableMission(Mission* mission) {
    PreludeSeasonChapter* chapter = *g_activeChapter;
    if (chapter == nullptr || mission == nullptr) return;
    const std::vector<Mission*> missions = ActiveMissions();
    if (std::find(missions.begin(), missions.end(), mission) != missions.end()) mission->Disable();
}

void PreludeSeasonManager::UpdateMissions() {
    // Within a battle scene this check is put off; a goal reached there is picked up by the next
    // call outside it.
    if (InBattleScene()) return;
    for (Mission* mission : ActiveMissions()) mission->UpdateStatus();
}

void PreludeSeasonManager::InitChapter(PreludeSeasonChapter* chapter) {
    // Must come before the loop, as both ActiveMissions and EnableMission read the active chapter.
    // A null chapter enables nothing.
    g_activeChapter = chapter;
    for (Mission* mission : ActiveMissions()) EnableMission(mission);
}

void PreludeSeasonManager::DeinitChapter() {
    if (*g_activeChapter == nullptr) return;
    for (Mission* mission : ActiveMissions()) DisableMission(mission);
    // Cleared last, since DisableMission ignores every mission once there is no active chapter. A
    // second call returns at the top.
    g_activeChapter = nullptr;
}

void PreludeSeasonManager::OnMissionRewarded() {
    const std::vector<Mission*> missions = ActiveMissions();
    // Needed because the test below is true for an empty list, so without an active chapter it
    // would advance the season.
    if (*g_activeChapter == nullptr) return;
    if (!std::all_of(missions.begin(), missions.end(), [](const Mission* m) { return m->IsRewarded(); })) return;
    MissionsStorage::MissionsStorageData& data = MissionsStorage::Data();
    // Past the last chapter the index has nowhere to go: a reward met there
    // (the last chapter stays active, all rewarded) must not push it on,
    // nor clear the counters again.
    if (data.CurrentChapterId >= static_cast<int>(GetChapters().size())) return;
    // Index and counters change together before the single save, so the stored state never pairs
    // the new chapter with the old counts. From the last of 3 chapters the index goes from 2 to 3,
    // and the guard above stops any later advance.
    data.CurrentChapterId += 1;
    data.ClearStatistics();
    Storages::Save<MissionsStorage>();
    DeinitChapter();
    // Reads the index just raised, so it has to follow the increment; the old chapter was shut
    // down while its missions could still be found.
    InitChapter(GetCurrentChapter());
    // Raised last, so that OnMenuInit checks the missions of the new chapter and not those of the
    // old.
    Raise(GameEvents::OnNewChapterReached);
}

// Removes the same four handlers that Init adds. A handler added there needs its removal here, or
// a repeated Init would leave it subscribed twice.
void PreludeSeasonManager::ResetForTests() {
    ServicesEvents::OnInit = ServicesEvents::OnInit - STATIC_HANDLER(OnMenuInit);
    GameEvents::OnNewChapterReached = GameEvents::OnNewChapterReached - STATIC_HANDLER(OnMenuInit);
    GameEvents::OnMissionRewarded = GameEvents::OnMissionRewarded - STATIC_HANDLER(PreludeSeasonManager::OnMissionRewarded);
    ServicesEvents::OnApplicationQuit =
        ServicesEvents::OnApplicationQuit - STATIC_HANDLER(PreludeSeasonManager::DeinitChapter);
    DeinitChapter();
}

}  // namespace Vantu::PreludeSeason
