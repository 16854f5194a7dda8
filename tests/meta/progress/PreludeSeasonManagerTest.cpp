/*
 * Drives a small two-chapter season through counters, menu starts and rewards, and checks how
 * missions pass and chapters advance. The tests write saved counters directly, then start the
 * menu, which makes the manager compare them with the goals. Rewarding a mission raises an event
 * that lets the manager move to the next chapter once the current one has nothing left to reward.
 * Static recorders note the passed ids and chapter changes, so a test can tell one announcement
 * from two. The fixture must have storage, configs and recorders in place before the manager is
 * initialised.
 */
#include "meta/progress/PreludeSeasonManager.h"

#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/remote/RemoteVersionConfigs.h"
#include "core/events/EventsService.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/StatisticStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/storage/Storages.h"
#include "meta/progress/CardMissions.h"
#include "meta/progress/CounterMissions.h"
#include "meta/progress/PreludeSeasonConfig.h"

#include "tests/support/BattleSceneFake.h"
#include "tests/support/ScenarioTest.h"

#include <engine/core/Delegate.h>
#include <engine/platform/Application.h>
#include <engine/resources/ScriptableObject.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vantu;
using namespace Vantu::PreludeSeason;

namespace {

// The event handlers are free functions and cannot reach the fixture, so their records live in
// function statics. These outlast a test, which is why SetUp empties them.
std::vector<int>& PassedIds() {
    static std::vector<int> ids;
    return ids;
}
void OnPassed(int id) { PassedIds().push_back(id); }
int& ChapterChanges() {
    static int changes = 0;
    return changes;
}
void OnChapterChanged() { ++ChapterChanges(); }

/// A season of two chapters: kill 50 units and battle 3 players, then spend
/// 500 coins on upgrades (a counter never cleared) and kill 10 units.
class PreludeSeasonManagerTest : public ScenarioTest {
protected:
    // Missions are created before the chapters that refer to them, and the manager's Init comes
    // last, when the config it works on and the recorders are registered.
    void SetUp() override {
        ScenarioTest::SetUp();
        Application::SetIsPlaying(true);
        RegisterStorageTypes();
        EventsService::CollectEvents();
        Services::Provide<ISceneService>(&_scene);
        Configs::Set<Remote::RemoteVersionConfigs>(_versions.get());
        _kill50 = Counter<KillEnemies>(1, 50);
        _fight3 = Counter<FightPlayers>(2, 3);
        _spend500 = Counter<SpendCoinsForUpgrade>(3, 500);
        _kill10 = Counter<KillEnemies>(4, 10);
        _config->Chapters = {Chapter({_kill50, _fight3}), Chapter({_spend500, _kill10})};
        Configs::Set<PreludeSeasonConfig>(_config.get());
        PassedIds().clear();
        ChapterChanges() = 0;
        GameEvents::OnMissionPassed = GameEvents::OnMissionPassed + STATIC_HANDLER(OnPassed);
        GameEvents::OnNewChapterReached = GameEvents::OnNewChapterReached + STATIC_HANDLER(OnChapterChanged);
        PreludeSeasonManager::Init();
    }

    // The manager is reset first, then both recorders are taken off the static events, so they do
    // not stay subscribed after the test.
    void TearDown() override {
        PreludeSeasonManager::ResetForTests();
        GameEvents::OnMissionPassed = GameEvents::OnMissionPassed - STATIC_HANDLER(OnPassed);
        GameEvents::OnNewChapterReached = GameEvents::OnNewChapterReached - STATIC_HANDLER(OnChapterChanged);
        ScenarioTest::TearDown();
    }

    // Ownership goes to the fixture's list. The raw pointer has to be taken before the move, which
    // leaves the local owner empty; it stays valid when the list grows, because only the owning
    // pointers move, not the missions.
    template <class T>
    T* Counter(int id, int count) {
        auto mission = ScriptableObject::CreateInstance<T>();
        mission->SetMissionID(id);
        mission->Count = count;
        T* raw = mission.get();
        _missions.push_back(std::move(mission));
        return raw;
    }
    // The reference is built before the move for the same reason. The chapter only refers to its
    // missions; the fixture's two lists own both kinds.
    Ref<PreludeSeasonChapter> Chapter(std::vector<Mission*> missions) {
        auto chapter = ScriptableObject::CreateInstance<PreludeSeasonChapter>();
        for (Mission* mission : missions) chapter->Missions.emplace_back(mission);
        Ref<PreludeSeasonChapter> ref(chapter.get());
        _chapters.push_back(std::move(chapter));
        return ref;
    }
    // These are the missions' own counters, separate from the overall statistic, which the upgrade
    // spending is read from.
    static MissionsStorage::MissionsStatistic& Statistic() { return MissionsStorage::Data().Statistic; }
    /// The menu starts: the game's initialisation in the menu scene.
    void MenuStarts() {
        _scene.gameScene = false;
        ServicesEvents::Init();
    }
    // Marks each mission as passed, then as rewarded, without using the counters. Rewarding the
    // last one of the current chapter already advances the chapter inside this loop.
    void RewardAllOf(std::initializer_list<Mission*> missions) {
        for (Mission* mission : missions) {
            mission->SetPassed();
            mission->SetRewarded();
        }
    }

    TestSupport::BattleSceneFake _scene{false};
    std::unique_ptr<Remote::RemoteVersionConfigs> _versions =
        ScriptableObject::CreateInstance<Remote::RemoteVersionConfigs>();
    std::unique_ptr<PreludeSeasonConfig> _config = ScriptableObject::CreateInstance<PreludeSeasonConfig>();
    std::vector<std::unique_ptr<Mission>> _missions;
    std::vector<std::unique_ptr<PreludeSeasonChapter>> _chapters;
    KillEnemies* _kill50 = nullptr;
    FightPlayers* _fight3 = nullptr;
    SpendCoinsForUpgrade* _spend500 = nullptr;
    KillEnemies* _kill10 = nullptr;
};

TEST_F(PreludeSeasonManagerTest, KillsInBattlePassTheMissionWhenTheMenuStartsNotDuringTheBattle) {
    // The goal of 50 is met before the battle scene initialises, so the unpassed mission below
    // shows that the scene, not the count, holds it back.
    Statistic().UserKilledEnemyUnits = 50;
    _scene.gameScene = true;
    ServicesEvents::Init();
    EXPECT_FALSE(_kill50->IsPassed());

    MenuStarts();
    EXPECT_TRUE(_kill50->IsPassed());
    EXPECT_FALSE(_fight3->IsPassed());
    EXPECT_EQ(PassedIds(), std::vector<int>{1});
    EXPECT_TRUE(Storages::IsQueued<MissionsStorage>());
    EXPECT_EQ(PreludeSeasonManager::GetPassedMissionsCount(), 1);

    // Passed once: fewer kills later, or the menu again, change nothing.
    Statistic().UserKilledEnemyUnits = 0;
    MenuStarts();
    EXPECT_TRUE(_kill50->IsPassed());
    EXPECT_EQ(PassedIds(), std::vector<int>{1});
}

TEST_F(PreludeSeasonManagerTest, RewardingTheLastOpenMissionAdvancesTheChapterOnceAndRechecksItAtOnce) {
    Statistic().UserKilledEnemyUnits = 60;
    Statistic().UserFights = 3;
    StatisticStorage::Statistic().UserSpendedCoinsForUpgradeCard = 800;
    // One menu start passes both missions of the first chapter, since 60 kills and 3 fights meet
    // the goals of 50 and 3. They can then be rewarded directly.
    MenuStarts();

    _kill50->SetRewarded();
    EXPECT_EQ(PreludeSeasonManager::GetCurrentChapterIndex(), 0);
    EXPECT_EQ(PreludeSeasonManager::GetRewardedMissionsCount(), 1);
    _fight3->SetRewarded();
    EXPECT_EQ(PreludeSeasonManager::GetCurrentChapterIndex(), 1);
    EXPECT_EQ(ChapterChanges(), 1);
    EXPECT_EQ(PreludeSeasonManager::GetCurrentChapter(), _chapters[1].get());
    // The battle counters start again; the upgrade spending is kept and
    // passes its mission with the chapter's start.
    EXPECT_EQ(Statistic().UserKilledEnemyUnits, 0);
    EXPECT_EQ(Statistic().UserFights, 0);
    EXPECT_TRUE(_spend500->IsPassed());
    // The counters must be cleared before the new chapter is checked: the 60 old kills would
    // otherwise meet its goal of 10 at once.
    EXPECT_FALSE(_kill10->IsPassed());
    EXPECT_FALSE(PreludeSeasonManager::IsLastChapterAndCompleted());

    // Rewarding an old mission again moves nothing.
    _fight3->SetRewarded();
    EXPECT_EQ(PreludeSeasonManager::GetCurrentChapterIndex(), 1);
}

TEST_F(PreludeSeasonManagerTest, AfterTheLastChapterTheIndexPassesTheEndOnceAndTheLastChapterStays) {
    RewardAllOf({_kill50, _fight3});
    RewardAllOf({_spend500, _kill10});
    // The index equals the number of chapters after the end, so it cannot be used as a chapter
    // index there. The current chapter is still the last one.
    EXPECT_EQ(PreludeSeasonManager::GetCurrentChapterIndex(), 2);
    EXPECT_EQ(PreludeSeasonManager::GetCurrentChapter(), _chapters[1].get());
    EXPECT_TRUE(PreludeSeasonManager::IsLastChapterAndCompleted());
    EXPECT_TRUE(PreludeSeasonManager::GetFirstMissions(3).empty());

    // A later reward announcement (any mission) finds nowhere to go.
    Statistic().UserFights = 7;
    // The 7 fights act as a marker: another advance would clear them to 0. The two chapter changes
    // are the step into the second chapter and the step past the end.
    Raise(GameEvents::OnMissionRewarded, 99);
    EXPECT_EQ(PreludeSeasonManager::GetCurrentChapterIndex(), 2);
    EXPECT_EQ(Statistic().UserFights, 7);
    EXPECT_EQ(ChapterChanges(), 2);
}

TEST_F(PreludeSeasonManagerTest, TheFirstUnrewardedMissionsAndTheSavesMadeOnFirstLookup) {
    _kill50->SetPassed();
    _kill50->SetRewarded();
    // Three missions are asked for and one comes back, because the list does not fill up from the
    // next chapter.
    const std::vector<const Mission*> first = PreludeSeasonManager::GetFirstMissions(3);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first.front(), _fight3);

    // Passing and rewarding left saved states behind. Clearing them makes the next lookup create
    // its entry anew.
    MissionsStorage::Data().MissionsStatus.clear();
    MissionsStorage::MissionSave& made = PreludeSeasonManager::GetMissionSave(2);
    EXPECT_EQ(made.MissionId, 2);
    EXPECT_EQ(made.MissionTitle, "Battle 3 Players");
    EXPECT_FALSE(made.IsPassed);
    ASSERT_EQ(MissionsStorage::Data().MissionsStatus.size(), 1u);
    // Equal addresses show that the second lookup finds the stored entry instead of adding or
    // copying one.
    EXPECT_EQ(&PreludeSeasonManager::GetMissionSave(2), &MissionsStorage::Data().MissionsStatus.front());
    // An id no chapter holds still gets a save, without a title.
    EXPECT_TRUE(PreludeSeasonManager::GetMissionSave(77).MissionTitle.empty());
    EXPECT_EQ(MissionsStorage::Data().MissionsStatus.size(), 2u);
}

TEST_F(PreludeSeasonManagerTest, ACounterMissionsFillIsClampedAndAGoalOfZeroIsMetAtOnce) {
    // 25 of 50 fills half, 80 of 50 would be 1.6 and stops at 1, and a negative count stops at 0.
    // Goals of 0 or less must be handled before dividing and count as full.
    const struct {
        int count;
        int kills;
        float fill;
    } cases[] = {{50, 25, 0.5f}, {50, 80, 1.0f}, {50, -5, 0.0f}, {0, 0, 1.0f}, {-3, 0, 1.0f}};
    for (const auto& c : cases) {
        _kill50->Count = c.count;
        Statistic().UserKilledEnemyUnits = c.kills;
        EXPECT_FLOAT_EQ(_kill50->GetProgress01(), c.fill) << c.count << " / " << c.kills;
    }
}

// The goal is put into the text, so 50 appears in the kill title. The profile mission has no
// number in its title and brings a description as well.
TEST_F(PreludeSeasonManagerTest, TitlesFallBackToTheirEnglishTextsFilledWithTheGoal) {
    EXPECT_EQ(_kill50->GetMissionTitle(), "Kill 50 Units");
    EXPECT_EQ(_spend500->GetMissionTitle(), "Spend 500 Coins\non upgrading cards");
    auto profile = ScriptableObject::CreateInstance<SetupUserProfile>();
    EXPECT_EQ(profile->GetMissionTitle(), "Set up Your Profile");
    EXPECT_EQ(profile->GetUserDescription(), "Tap on your profile icon to edit");
}

}  // namespace
