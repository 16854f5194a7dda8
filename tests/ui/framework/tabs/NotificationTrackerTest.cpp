/*
 * Checks when a badge is visible and what number it carries. The first test uses a bare tracker,
 * whose visibility comes from a function given to Init and is read again when a subscribed event
 * fires. The second fills a season config and the mission saves, initialises the season manager
 * from them, and compares both the static count and the text on an instantiated badge. Events,
 * saves and configs are global, so the second test clears the season state at its end.
 */
#include "tests/ui/framework/buttons/WidgetFixture.h"

#include "core/events/GameEvents.h"
#include "core/events/VEventException.h"
#include "core/config/Configs.h"
#include "core/storage/MissionsStorage.h"
#include "core/storage/StorageTypes.h"
#include "meta/progress/CounterMissions.h"
#include "meta/progress/PreludeSeasonConfig.h"
#include "meta/progress/PreludeSeasonManager.h"
#include "screens/menu/MissionNotificationTracker.h"
#include "ui/framework/tabs/NotificationTracker.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Vantu;
using namespace Vantu::Testing;
using UI::MissionNotificationTracker;
using UI::NotificationTracker;

namespace {

class NotificationTrackerTest : public WidgetFixture {};

TEST_F(NotificationTrackerTest, ABadgeFollowsItsFunctionOnItsEventsAndIsHiddenWithoutOne) {
    auto* tracker = GameObject::Create("Badge")->AddComponent<NotificationTracker>();
    // Without a function there is nothing to ask, so the badge object switches itself off.
    tracker->Init(nullptr);
    EXPECT_FALSE(tracker->gameObject()->activeSelf());

    bool show = true;
    // The lambda holds `show` by reference, so later assignments change its answer without another
    // Init. It also means that the function must not be called after this test body returns.
    tracker->Init([&show] { return show; });
    EXPECT_TRUE(tracker->gameObject()->activeSelf());
    tracker->SetUpdateEvent(GameEvents::OnDailyOffersRefreshed);
    show = false;
    GameEvents::OnDailyOffersRefreshed->Invoke();
    EXPECT_FALSE(tracker->gameObject()->activeSelf());
    show = true;
    GameEvents::OnDailyOffersRefreshed->Invoke();  // a hidden badge still hears its events
    EXPECT_TRUE(tracker->gameObject()->activeSelf());

    // Subscribing to an event the tracker already listens to is an error that throws, not a silent
    // second subscription.
    EXPECT_THROW(tracker->SetUpdateEvent(GameEvents::OnDailyOffersRefreshed), VEventException);
    tracker->SetUpdateEvent(nullptr);
}

TEST_F(NotificationTrackerTest, TheSeasonBadgeCountsThePassedAmongTheFirstThreeUnrewardedMissions) {
    struct MissionState {
        bool passed, rewarded;
    };
    RegisterStorageTypes();
    auto config = ScriptableObject::CreateInstance<PreludeSeasonConfig>();
    auto chapter = ScriptableObject::CreateInstance<PreludeSeason::PreludeSeasonChapter>();
    std::vector<std::unique_ptr<PreludeSeason::KillEnemies>> missions;
    int id = 0;
    // Mission 1 is already rewarded and drops out. The first three of the rest are 2, 3 and 4, of
    // which 2 and 4 are passed, giving 2. Mission 5 is passed as well but lies beyond those three;
    // without the limit the count would be 3.
    for (MissionState state : {MissionState{true, true}, MissionState{true, false}, MissionState{false, false}, MissionState{true, false}, MissionState{true, false}}) {
        missions.push_back(ScriptableObject::CreateInstance<PreludeSeason::KillEnemies>());
        missions.back()->SetMissionID(++id);
        // The chapter gets a bare pointer, and the `missions` vector stays the owner, so it has to
        // live as long as the chapter is in use.
        chapter->Missions.emplace_back(missions.back().get());
        PreludeSeason::PreludeSeasonManager::GetMissionSave(id).IsPassed = state.passed;
        PreludeSeason::PreludeSeasonManager::GetMissionSave(id).IsRewarded = state.rewarded;
    }
    config->Chapters.emplace_back(chapter.get());
    Configs::Set<PreludeSeasonConfig>(config.get());
    // Runs after the config is registered and the saves are written, so the manager starts from
    // the complete season.
    PreludeSeason::PreludeSeasonManager::Init();
    EXPECT_EQ(MissionNotificationTracker::GetCompletedMissionsCount(), 2);

    TypeRegistry::RegisterComponent<MissionNotificationTracker>("MissionNotificationTracker");
    WriteResource("UI/SeasonBadge", R"({"name": "Badge", "components": [{"type": "RectTransform"},
        {"type": "MissionNotificationTracker", "_countText": {"ref": "Count", "type": "Text"}}],
        "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    GameObject* badge = Instantiate(Resources::Load<GameObject>("UI/SeasonBadge"), canvas->transform());
    // The function only decides that the badge shows; the number in the text comes from the
    // mission count.
    badge->GetComponent<MissionNotificationTracker>()->Init([] { return true; });
    EXPECT_EQ(badge->transform()->Find("Count")->gameObject()->GetComponent<Text>()->text(), "2");
    // The config, chapter and missions are locals about to be destroyed, while the manager and the
    // registry are static. Both are cleared here so that neither keeps pointing at them. The
    // checks above are non-fatal, so a mismatch still reaches this cleanup.
    PreludeSeason::PreludeSeasonManager::ResetForTests();
    Configs::Set<PreludeSeasonConfig>(nullptr);
}

}  // namespace
