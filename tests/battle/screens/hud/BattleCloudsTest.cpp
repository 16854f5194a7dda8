#include "tests/battle/screens/hud/HudFixture.h"

#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

#include <string>

using namespace HudTests;

namespace {

class BattleCloudsTest : public HudFixture {};

TEST_F(BattleCloudsTest, AnEnergyCloudShowsTheWholeGainOfOneOrMoreWhileTheHudIsShown) {
    struct Case {
        float gain;
        const char* shown;  // null for no cloud
    };
    UI::BattleUI* hud = ShowHud();
    EXPECT_EQ(Vantu::BattleUI::Instance(), static_cast<IBattleUI*>(hud));
    MortalEntity* killed = Unit(ArmyType::Enemy, Vector3(0.0f, 0.0f, 0.0f));
    for (const Case& c : {Case{0.9f, nullptr}, Case{1.0f, "1"}, Case{7.8f, "7"}}) {
        SCOPED_TRACE(c.gain);
        Vantu::BattleUI::SpawnEnergyCloud(killed, c.gain);
        const auto clouds = Out<UI::EnergyCloud>(hud);
        ASSERT_EQ(clouds.size(), c.shown != nullptr ? 1u : 0u);
        if (c.shown == nullptr) continue;
        EXPECT_EQ(clouds[0]->energyText->text(), c.shown);
        clouds[0]->ReturnToPool();
    }

    hud->Hide(false);
    Vantu::BattleUI::SpawnEnergyCloud(killed, 5.0f);
    EXPECT_EQ(Taken<UI::EnergyCloud>(), 0);
}

TEST_F(BattleCloudsTest, AnEnergyCloudFadesInStaysFadesOutAndStaysWhereItWasPlaced) {
    UI::BattleUI* hud = ShowHud();
    MortalEntity* killed = Unit(ArmyType::Enemy, Vector3(0.0f, -3.0f, 0.0f));
    Vantu::BattleUI::SpawnEnergyCloud(killed, 3.0f);
    UI::EnergyCloud* cloud = Out<UI::EnergyCloud>(hud).at(0);
    // Over the health bar (2 up) and half a unit more: y = -0.5.
    const Vector2 placed = HudPoint(0.5f, 0.5f - 0.5f / 20.0f);
    EXPECT_NEAR(Rect(cloud)->anchoredPosition().x, placed.x, 0.01f);
    EXPECT_NEAR(Rect(cloud)->anchoredPosition().y, placed.y, 0.01f);

    StepSeconds(0.1f);
    EXPECT_GT(cloud->Alpha(), 0.3f);
    EXPECT_LT(cloud->Alpha(), 0.7f);
    killed->transform()->SetPosition(Vector3(5.0f, 5.0f, 0.0f));
    StepSeconds(0.3f);
    // The fade's last step is the one before its end: 11 of 12 frames in.
    EXPECT_NEAR(cloud->Alpha(), 11.0f / 12.0f, 1e-4f);
    EXPECT_NEAR(Rect(cloud)->anchoredPosition().y, placed.y, 0.01f);  // it does not follow
    StepSeconds(0.3f);
    EXPECT_LT(cloud->Alpha(), 0.9f);
    EXPECT_EQ(Taken<UI::EnergyCloud>(), 1);
    StepSeconds(0.3f);
    EXPECT_EQ(Taken<UI::EnergyCloud>(), 0);
}

TEST_F(BattleCloudsTest, TargetCloudsComeAtMostOnceInTwoSecondsOfTheHudsActivity) {
    UI::BattleUI* hud = ShowHud();
    MortalEntity* unit = Unit(ArmyType::Player, Vector3(0.0f, 0.0f, 0.0f));
    MortalEntity* knight = Place<Knight>(ArmyType::Enemy, Vector3(2.0f, 0.0f, 0.0f));

    // In the HUD's first two seconds nothing is shown.
    Vantu::BattleUI::SpawnTargetCloud(unit, knight);
    EXPECT_EQ(Taken<UI::TargetCloud>(), 0);
    StepSeconds(2.05f);
    Vantu::BattleUI::SpawnTargetCloud(unit, knight);
    EXPECT_EQ(Taken<UI::TargetCloud>(), 1);
    StepSeconds(1.0f);
    Vantu::BattleUI::SpawnTargetCloud(unit, knight);
    EXPECT_EQ(Taken<UI::TargetCloud>(), 0);  // the one made has gone back; the second was never made

    // Hidden, the HUD neither shows one nor counts the time.
    hud->Hide(false);
    StepSeconds(3.0f);
    Vantu::BattleUI::SpawnTargetCloud(unit, knight);
    EXPECT_EQ(Taken<UI::TargetCloud>(), 0);
    hud->Show(false);
    StepSeconds(1.05f);
    Vantu::BattleUI::SpawnTargetCloud(unit, knight);
    EXPECT_EQ(Taken<UI::TargetCloud>(), 1);
}

TEST_F(BattleCloudsTest, ATargetCloudShowsTheTargetsPictureForItsSideAndFollowsItsUnit) {
    UI::BattleUI* hud = ShowHud();
    StepSeconds(2.05f);
    MortalEntity* unit = Unit(ArmyType::Enemy, Vector3(0.0f, 0.0f, 0.0f));
    MortalEntity* knight = Place<Knight>(ArmyType::Player, Vector3(1.0f, 0.0f, 0.0f));
    Vantu::BattleUI::SpawnTargetCloud(unit, knight);
    UI::TargetCloud* cloud = Out<UI::TargetCloud>(hud).at(0);
    ASSERT_NE(cloud->targetImage->sprite(), nullptr);
    EXPECT_EQ(cloud->targetImage->sprite(), Resources::Load<Sprite>("Targets/KnightPlayer"));
    EXPECT_FLOAT_EQ(cloud->Alpha(), 1.0f);

    unit->transform()->SetPosition(Vector3(0.0f, 4.0f, 0.0f));
    World::Step();
    EXPECT_NEAR(Rect(cloud)->anchoredPosition().y, HudPoint(0.5f, 0.5f + 6.5f / 20.0f).y, 0.01f);
    StepSeconds(0.7f);
    EXPECT_EQ(Taken<UI::TargetCloud>(), 0);

    // A card without a picture for the target's side shows nothing, and
    // still counts as the cloud of the last two seconds.
    StepSeconds(2.05f);
    MortalEntity* archer = Place<Archer>(ArmyType::Player, Vector3(1.0f, 0.0f, 0.0f));
    Vantu::BattleUI::SpawnTargetCloud(unit, archer);
    EXPECT_EQ(Taken<UI::TargetCloud>(), 0);
    EXPECT_FLOAT_EQ(hud->TargetTimer(), 0.0f);
}

TEST_F(BattleCloudsTest, AOneShotCloudIsMadeEvenUnderAHiddenHudAndThenGoesStraightBack) {
    UI::BattleUI* hud = ShowHud();
    MortalEntity* target = Unit(ArmyType::Enemy, Vector3(0.0f, 0.0f, 0.0f));
    Vantu::BattleUI::SpawnOneShotCloud(target);
    EXPECT_EQ(Taken<UI::OneShotCloud>(), 1);
    StepSeconds(0.4f);
    EXPECT_EQ(Taken<UI::OneShotCloud>(), 1);
    StepSeconds(0.3f);
    EXPECT_EQ(Taken<UI::OneShotCloud>(), 0);

    // Under the hidden HUD it could not live out its life: it would wait
    // there to show up stale the next time the HUD shows.
    hud->Hide(false);
    Vantu::BattleUI::SpawnOneShotCloud(target);
    EXPECT_EQ(pools.PoolOf<UI::OneShotCloud>()->ElementsCount(), 1);
    EXPECT_EQ(Taken<UI::OneShotCloud>(), 0);
    hud->Show(false);
    EXPECT_TRUE(Out<UI::OneShotCloud>(hud).empty());
}

}  // namespace
