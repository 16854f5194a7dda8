/*
 * Checks which enemy tower the HUD's badge hangs over and where it sits on the screen. Towers are
 * listed with the fake battle, and the level type is set, before ShowHud, since the badge has its
 * owner by the time that returns. Later changes of owner come through the capture event, and
 * position checks step frames first.
 */
#include "tests/battle/screens/hud/HudFixture.h"

#include "battle/screens/hud/CompasItem.h"
#include "core/events/GameEvents.h"

#include <engine/ui/Image.h>

#include <gtest/gtest.h>

using namespace HudTests;

namespace {

class CompasBadgeTest : public HudFixture {
protected:
    // The side changes before the event, because the fake battle picks towers by their current
    // side: a handler asking for enemy towers must no longer find this one.
    static void Capture(Tower* tower) {
        tower->ArmyType = ArmyType::Player;
        Raise(GameEvents::OnTowerCaptured, tower);
    }
};

TEST_F(CompasBadgeTest, TheBadgeHangsOverTheNearestLivingEnemyTowerAndMovesOnWhenItIsCaptured) {
    // Lowest z of the three but not alive, so it must be passed over. The far tower is listed
    // before the near one, so list order cannot give the answer.
    Tower* fallen = EnemyTower(Vector3(0.0f, -4.0f, 10.0f));
    fallen->EntityData.IsAlive = false;
    Tower* far = EnemyTower(Vector3(4.0f, -6.0f, 40.0f));
    Tower* near = EnemyTower(Vector3(0.0f, -4.0f, 30.0f));
    UI::BattleUI* hud = ShowHud();
    UI::CompasItem* badge = hud->CompasItemAvatar();
    ASSERT_TRUE(badge->gameObject()->activeInHierarchy());
    EXPECT_EQ(badge->Owner(), near);
    World::Step();
    // Five units over the tower: y = 1.
    EXPECT_NEAR(Rect(badge)->anchoredPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(Rect(badge)->anchoredPosition().y, HudPoint(0.5f, 0.55f).y, 0.01f);

    Capture(near);
    EXPECT_EQ(badge->Owner(), far);
    Capture(fallen);
    Capture(far);
    EXPECT_EQ(badge->Owner(), far);  // no enemy tower left: it keeps the last
}

TEST_F(CompasBadgeTest, ATowerFarAboveTheZonePinsTheBadgeToTheTopEdgeWithItsArrowUp) {
    // Five units over the tower is y = 65, or 0.5 + 65 / 20 = 3.75 in the viewport, far past the
    // top at 1.
    EnemyTower(Vector3(0.0f, 60.0f, 30.0f));
    UI::BattleUI* hud = ShowHud();
    UI::CompasItem* badge = hud->CompasItemAvatar();
    const float top = static_cast<RectTransform*>(badge->transform()->parent())->anchorMax().y;
    World::Step();
    EXPECT_NEAR(Rect(badge)->anchoredPosition().y, HudPoint(0.5f, top).y, 0.01f);
    // The arrow glides up by 6 % of the way a frame.
    const float first = badge->_arrowImage->transform()->localPosition().y;
    EXPECT_NEAR(first, 65.0f * 0.06f, 0.01f);
    // Each frame leaves 94 % of the gap. After 120 frames about 0.04 of 65 remains, and 0.08 of
    // the 130 on the way down, both under the 0.1 allowed.
    World::StepFrames(120);
    EXPECT_NEAR(badge->_arrowImage->transform()->localPosition().y, 65.0f, 0.1f);

    // Back below the edge, it points down.
    badge->Owner()->transform()->SetPosition(Vector3(0.0f, -4.0f, 30.0f));
    World::StepFrames(120);
    EXPECT_NEAR(badge->_arrowImage->transform()->localPosition().y, -65.0f, 0.1f);
    EXPECT_NEAR(Rect(badge)->anchoredPosition().y, HudPoint(0.5f, 0.55f).y, 0.01f);
}

TEST_F(CompasBadgeTest, OnlyDefaultAndPvPLevelsShowTheBadge) {
    Tower* tower = EnemyTower(Vector3(0.0f, -4.0f, 30.0f));
    Managers::LevelsManager::SetLoadedSceneType(LevelType::Bonus);
    UI::BattleUI* hud = ShowHud();
    UI::CompasItem* badge = hud->CompasItemAvatar();
    EXPECT_FALSE(badge->gameObject()->activeSelf());
    Capture(tower);
    EXPECT_EQ(badge->Owner(), nullptr);
}

}  // namespace
