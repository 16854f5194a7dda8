#pragma once
#include "core/storage/MissionsStorage.h"
#include "meta/progress/Mission.h"
#include "meta/progress/PreludeSeasonChapter.h"

#include <engine/core/Ref.h>

#include <vector>

namespace Vantu::PreludeSeason {

/// The season's static manager: the active chapter, whose missions it
/// enables, re-checks at the menu and advances from once all are rewarded.
/// The chapters come from the season config; the current chapter's index
/// and every mission's state live in the missions record.
class PreludeSeasonManager {
public:
    /// The managers' bootstrap calls it once per run: the current chapter
    /// becomes active and the manager subscribes to the menu's start, the
    /// chapter change, the rewards and the application's quit.
    static void Init();

    /// The chapter the record's index names, clamped to the chapters (null
    /// without any).
    static PreludeSeasonChapter* GetCurrentChapter();
    /// The record's index; it passes the last chapter once that is completed.
    static int GetCurrentChapterIndex();
    static std::vector<PreludeSeasonChapter*> GetChapters();

    /// The save of the mission with the id; one is made and listed when
    /// there is none (written with the record's next save).
    static MissionsStorage::MissionSave& GetMissionSave(int missionIndex);

    /// Missions of the active chapter passed and not yet rewarded.
    static int GetPassedMissionsCount();
    static int GetRewardedMissionsCount();
    /// The first `count` missions of the active chapter that are not yet
    /// rewarded, in chapter order (fewer when there are fewer).
    static std::vector<const Mission*> GetFirstMissions(int count);
    /// Whether the last chapter is reached and all its missions are rewarded.
    static bool IsLastChapterAndCompleted();

    /// Enables or disables a mission of the active chapter; others are left alone.
    static void EnableMission(Mission* mission);
    static void DisableMission(Mission* mission);

    /// Re-checks every mission of the active chapter, except in a battle
    /// scene: what was reached in battle is passed at the menu.
    static void UpdateMissions();

    /// Takes the subscriptions off, disables the active chapter and forgets it.
    static void ResetForTests();

private:
    static void InitChapter(PreludeSeasonChapter* chapter);
    static void DeinitChapter();
    static void OnMissionRewarded();
};

}  // namespace Vantu::PreludeSeason
