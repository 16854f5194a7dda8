#include "tests/ui/framework/buttons/WidgetFixture.h"

#include "core/events/GameEvents.h"
#include "core/events/VEventException.h"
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
    tracker->Init(nullptr);
    EXPECT_FALSE(tracker->gameObject()->activeSelf());

    bool show = true;
    tracker->Init([&show] { return show; });
    EXPECT_TRUE(tracker->gameObject()->activeSelf());
    tracker->SetUpdateEvent(GameEvents::OnDailyOffersRefreshed);
    show = false;
    GameEvents::OnDailyOffersRefreshed->Invoke();
    EXPECT_FALSE(tracker->gameObject()->activeSelf());
    show = true;
    GameEvents::OnDailyOffersRefreshed->Invoke();  // a hidden badge still hears its events
    EXPECT_TRUE(tracker->gameObject()->activeSelf());

    EXPECT_THROW(tracker->SetUpdateEvent(GameEvents::OnDailyOffersRefreshed), VEventException);
    tracker->SetUpdateEvent(nullptr);
}

TEST_F(NotificationTrackerTest, TheSeasonBadgeCountsThePassedAmongTheFirstThreeUnrewardedMissions) {
    struct MissionState {
        bool passed, rewarded;
    };
    std::vector<std::shared_ptr<PreludeSeason::Mission>> chapter;
    for (MissionState state : {MissionState{true, true}, MissionState{true, false}, MissionState{false, false}, MissionState{true, false}, MissionState{true, false}}) {
        auto mission = std::make_shared<PreludeSeason::Mission>();
        mission->SetPassedState(state.passed);
        mission->SetRewardedState(state.rewarded);
        chapter.push_back(mission);
    }
    PreludeSeason::PreludeSeasonManager::SetCurrentChapterMissions(chapter);
    EXPECT_EQ(MissionNotificationTracker::GetCompletedMissionsCount(), 2);

    TypeRegistry::RegisterComponent<MissionNotificationTracker>("MissionNotificationTracker");
    WriteResource("UI/SeasonBadge", R"({"name": "Badge", "components": [{"type": "RectTransform"},
        {"type": "MissionNotificationTracker", "_countText": {"ref": "Count", "type": "Text"}}],
        "children": [{"name": "Count", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
    GameObject* badge = Instantiate(Resources::Load<GameObject>("UI/SeasonBadge"), canvas->transform());
    badge->GetComponent<MissionNotificationTracker>()->Init([] { return true; });
    EXPECT_EQ(badge->transform()->Find("Count")->gameObject()->GetComponent<Text>()->text(), "2");
}

}  // namespace
