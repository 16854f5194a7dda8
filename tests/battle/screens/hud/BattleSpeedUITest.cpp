/*
 * Checks the battle-speed part of the HUD: a bar switched by the speed event, and a title that an
 * out-of-energy event hangs over a tower. Each test makes the part from its shipped template,
 * shows it, raises events and steps time. Towers have to be listed with the fake battle before the
 * energy event is raised, as a side without one gets no title.
 */
#include "tests/battle/screens/hud/HudFixture.h"

#include "battle/screens/hud/BattleSpeedUI.h"
#include "core/events/GameEvents.h"

#include <engine/animation/Animation.h>
#include <engine/animation/Animator.h>

#include <gtest/gtest.h>

using namespace HudTests;

namespace {

class BattleSpeedUITest : public HudFixture {
protected:
    UI::BattleSpeedUI* ShowSpeed() {
        UI::BattleSpeedUI* part = MakePanel<UI::BattleSpeedUI>("UI/Parts/BattleSpeedUI");
        part->Show(false);
        return part;
    }
    static GameObject* Child(Component* part, const char* path) { return part->transform()->Find(path)->gameObject(); }
};

TEST_F(BattleSpeedUITest, TheBarFollowsTheBattleSpeed) {
    UI::BattleSpeedUI* part = ShowSpeed();
    auto* bar = Child(part, "SpeedBar")->GetComponent<Animator>();
    Raise(GameEvents::OnBattleSpeedChanged, true);
    EXPECT_TRUE(bar->GetBool("Show"));
    StepSeconds(0.5f);
    EXPECT_GT(Child(part, "SpeedBar/View")->transform()->localScale().x, 0.9f);

    // Shown again (the next battle), the bar starts hidden.
    part->Hide(false);
    // The flag was true before the hide, so the false below comes from hiding and showing the
    // part, not from a fresh start.
    part->Show(false);
    EXPECT_FALSE(bar->GetBool("Show"));
}

TEST_F(BattleSpeedUITest, TheOutOfEnergyTitleHangsOverTheSidesFirstTowerForFiveSeconds) {
    Tower* first = EnemyTower(Vector3(0.0f, 2.0f, 30.0f));
    EnemyTower(Vector3(4.0f, 2.0f, 40.0f));
    UI::BattleSpeedUI* part = ShowSpeed();
    EXPECT_FALSE(part->IsTitleShown());

    Raise(GameEvents::OnEnergyOver, ArmyType::Enemy);
    EXPECT_TRUE(part->IsTitleShown());
    EXPECT_EQ(part->TowerTarget(), first);
    EXPECT_TRUE(Child(part, "Title/Enemy")->activeSelf());
    EXPECT_FALSE(Child(part, "Title/Player")->activeSelf());
    auto* animation = Child(part, "Title")->GetComponent<Animation>();
    EXPECT_TRUE(animation->IsPlaying("Show"));
    World::Step();
    // Seven units over the tower: y = 9.
    auto* title = static_cast<RectTransform*>(Child(part, "Title")->transform());
    // The camera shows 20 units of height around y = 0, so the anchor is 0.5 + 9 / 20 = 0.95.
    EXPECT_NEAR(title->anchorMin().y, 0.5f + 9.0f / 20.0f, 1e-4f);
    EXPECT_EQ(title->anchorMin(), title->anchorMax());

    // Just past five seconds the Hide clip is playing, but the title still counts as shown; 0.3 s
    // more sees it gone.
    StepSeconds(5.05f);
    EXPECT_TRUE(animation->IsPlaying("Hide"));
    EXPECT_TRUE(part->IsTitleShown());
    StepSeconds(0.3f);
    EXPECT_FALSE(part->IsTitleShown());

    // A side with no tower left has nothing to hang the title over.
    Raise(GameEvents::OnEnergyOver, ArmyType::Player);
    EXPECT_FALSE(part->IsTitleShown());
}

}  // namespace
