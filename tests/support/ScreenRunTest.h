#pragma once
// A scenario played through the shipped game's screens as a finger would:
// taps on what is shown and tappable, the pre-game's picks, knights drawn at
// the enemy until the battle is won, the menu's battle button.

#include "app/EntryPoints.h"
#include "battle/drawing/HandCardsUI.h"
#include "battle/screens/BattleStartUI.h"
#include "battle/screens/GameUI.h"
#include "battle/screens/MatchMakingUI.h"
#include "battle/screens/CardsSelectUI.h"
#include "battle/screens/PreGameUI.h"
#include "battle/screens/VictoryUI.h"
#include "battle/screens/finish/FinishUI.h"
#include "battle/screens/finish/RewardsContainer.h"
#include "battle/screens/finish/RewardsItem.h"
#include "core/app/BattleSequence.h"
#include "core/app/IBattleSequence.h"
#include "core/app/IGameService.h"
#include "core/app/ISceneService.h"
#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"
#include "core/storage/GameStorage.h"
#include "entities/mortal/Tower.h"
#include "meta/castle/BuildingSequence.h"
#include "ui/framework/buttons/VButton.h"
#include "ui/widgets/cards/UnitCard.h"

#include "tests/support/DrawingLevelHelpers.h"
#include "tests/support/ShippedGameTest.h"

#include <engine/boot/Startup.h>
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/scene/SceneManager.h>
#include <engine/ui/events/EventSystem.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

using namespace Vantu;


/// The first object named `name` under `root` that is active in the scene.
inline Transform* FindActive(Transform* root, const std::string& name) {
    if (root == nullptr || !root->gameObject()->activeInHierarchy()) return nullptr;
    if (root->gameObject()->name() == name) return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (Transform* found = FindActive(root->GetChild(i), name)) return found;
    return nullptr;
}

/// Nothing lies over the element's centre (a fading transition does until it ends).
inline bool IsTappable(Transform* element) {
    auto* rect = dynamic_cast<RectTransform*>(element);
    EventSystem* events = EventSystem::current();
    if (rect == nullptr || events == nullptr) return false;
    GameObject* hit = events->RaycastTop(rect->worldRect().center()).gameObject.Get();
    return hit != nullptr && hit->transform()->IsChildOf(rect);
}

class ScreenRunTest : public ShippedGameTest {
protected:
    static IGameService* Game() { return Services::Game(); }
    static IUIController* Ui() { return Services::UI(); }

    template <typename Screen>
    static bool IsCurrent() {
        return Ui() != nullptr && dynamic_cast<Screen*>(Ui()->GetCurrentScreen()) != nullptr;
    }

    /// Taps the active object `name` under `root` once it can be found.
    void TapWhenShown(Transform* root, const std::string& name, int maxFrames) {
        Transform* target = nullptr;
        ASSERT_TRUE(StepUntil([&] { return (target = FindActive(root, name)) != nullptr && IsTappable(target); },
                              maxFrames))
            << "no active " << name << " under " << (root != nullptr ? PathOf(root) : "nothing");
        World::StepFrames(2);
        ASSERT_TRUE(input.TapElement(PathOf(target))) << PathOf(target);
        World::StepFrames(2);
    }

    /// The pre-game's picks (the preferred unit when it is offered, else the
    /// first offered card), then the preferred unit's card (knights without
    /// it) taken in the battle's hand.
    void StartTheBattle() {
        ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::PreGameUI>() || IsCurrent<UI::GameUI>(); }, 900));
        coinsBefore = GameStorage::Data().Coins;
        // The selection starts the battle itself once the hand is full; the
        // first offered card is picked whenever there is a choice.
        for (int picks = 0; picks < 4 && !IsCurrent<UI::GameUI>(); ++picks) {
            auto* selection = Ui()->GetPart<UI::CardsSelectUI>();
            ASSERT_NE(selection, nullptr);
            if (!StepUntil([&] { return IsCurrent<UI::GameUI>() || !selection->GetCards().empty(); }, 120)) break;
            if (IsCurrent<UI::GameUI>()) break;
            UI::UnitCard* pick = selection->GetCards().front();
            for (UI::UnitCard* offered : selection->GetCards())
                if (offered->GetEntityType() == preferredUnit) pick = offered;
            picked.push_back(pick->GetEntityType());
            TapWhenShown(pick->transform(), pick->gameObject()->name(), 120);
        }
        ASSERT_TRUE(StepUntil([] { return IsCurrent<UI::GameUI>() && Game()->IsLevelStarted(); }, 120));
        ASSERT_TRUE(StepUntil([] { return UI::HandCardsUI::Instance() != nullptr && HandKnightCard() != nullptr; }, 60));
        Transform* card = HandKnightCard()->transform();
        for (UI::UnitCard* inHand : UI::HandCardsUI::Instance()->GetCards())
            if (inHand->GetEntityType() == preferredUnit) card = inHand->transform();
        ASSERT_TRUE(StepUntil([&] { return IsTappable(card); }, 120));
        ASSERT_TRUE(input.TapElement(PathOf(card)));
        World::StepFrames(2);
    }

    /// Rows of the taken card drawn before the player's tower, one a second,
    /// until `done` or the battle is over (at most 150 s).
    void DrawRowsUntil(const std::function<bool()>& done) {
        const auto towers = BattleSequence::Instance()->GetTowersByArmy(ArmyType::Player);
        ASSERT_FALSE(towers.empty());
        const Vector3 base = towers.front()->Position() + Vector3(-2.5f, 0.0f, 3.0f);
        for (int frame = 0; frame < 60 * 150 && !Game()->IsGameOver() && !done(); frame += 60) {
            input.Press(0, OnScreen(base));
            World::Step();
            for (int i = 1; i <= 10; ++i) {
                input.Move(0, OnScreen(base + Vector3(0.5f * static_cast<float>(i), 0.0f, 0.0f)));
                World::Step();
            }
            input.Release(0);
            World::StepFrames(49);
        }
    }

    void StartAndWinTheBattle() {
        StartTheBattle();
        if (::testing::Test::HasFatalFailure()) return;
        DrawRowsUntil([] { return false; });
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_TRUE(Game()->IsGameOver());
        ASSERT_TRUE(Game()->IsVictory());
    }

    static bool InTheMenu() { return Services::Scene()->IsMenuScene() && Game()->IsGameLoaded(); }

    /// Touches the menu castle until its build run has had the first touch
    /// (the bricks then fly on alone); false when no run took one.
    bool StartTheCastleBuild() {
        for (int tries = 0; tries < 30 && !BuildingMeta::BuildingSequence::IsInBuildingProcess(); ++tries) {
            input.Press(0, TestSupport::OnScreen({0, 3, 0}));
            World::StepFrames(10);
            input.Release(0);
            World::StepFrames(10);
        }
        return BuildingMeta::BuildingSequence::IsInBuildingProcess();
    }

    void PlayFromTheMenu() {
        auto* start = Ui()->GetPart<UI::BattleStartUI>();
        ASSERT_NE(start, nullptr);
        TapWhenShown(start->transform(), "StartButton", 300);
        auto* matchMaking = Ui()->GetPopup<UI::MatchMakingUI>();
        ASSERT_NE(matchMaking, nullptr);
        EXPECT_TRUE(matchMaking->gameObject()->activeSelf());
        ASSERT_TRUE(StepUntil([] { return Services::Scene()->IsGameScene(); }, 60 * 10));
    }

    /// The victory screen's coins line (0 without one), once its list is filled.
    int ShownCoins() {
        auto* finish = Ui()->GetPart<UI::FinishUI>();
        if (finish == nullptr) return -1;
        World::StepFrames(90);  // the list fills a second after the part shows
        int coins = 0;
        for (UI::RewardsContainer* container : finish->GetComponentsInChildren<UI::RewardsContainer>())
            for (UI::RewardsItem* item : container->GetItems())
                if (item->GetRewardType() == RewardType::Coins) coins += item->Count;
        return coins;
    }

    ScriptedInput input;
    MortalEntityType preferredUnit = MortalEntityType::Knight;
    std::vector<MortalEntityType> picked;
    int coinsBefore = 0;
    int fromTheMenu = 0;
};

}  // namespace TestSupport
