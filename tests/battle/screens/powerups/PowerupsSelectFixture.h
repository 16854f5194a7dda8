#pragma once
// The shipped powerup popup and card templates on a raycast canvas over the
// shipped data, with the test's own powerup unlocks, a game service that
// records each start, scripted ads, skip tokens and texts, and a UI
// controller whose current screen is a pre-game screen.

#include "tests/battle/screens/BattleScreensFixture.h"
#include "tests/engine/ui/events/UITestScene.h"
#include "tests/support/UIControllerFake.h"
#include "tests/ui/framework/buttons/VAdsButtonFixture.h"

#include "battle/powerups/PowerupCard.h"
#include "battle/powerups/DoubleEnergyPowerup.h"
#include "battle/powerups/MeteorShowerPowerup.h"
#include "battle/powerups/PowerupsManager.h"
#include "battle/screens/PreGameUI.h"
#include "battle/screens/powerups/PowerupTutorialState.h"
#include "battle/screens/powerups/PowerupsList.h"
#include "battle/screens/powerups/PowerupsSelectUI.h"
#include "core/events/GameEvents.h"
#include "meta/config/MetaConfig.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/RectTransform.h>

#include <string>
#include <vector>

namespace PowerupsSelectTests {

using namespace Vantu;

/// Records every start of the game and which powerups were on at that moment.
class StartRecordingGame : public BattleScreensTests::CountingGame {
public:
    void StartGame() override {
        ++starts;
        startedAt = Time::time();
        activeAtStart = Managers::PowerupsManager::GetActivePlayerPowerups().size();
    }

    int starts = 0;
    float startedAt = -1.0f;
    std::size_t activeAtStart = 0;
};

/// Answers a pre-game screen as the current screen.
class PreGameUIController : public TestSupport::UIControllerFake {
public:
    UI::ScreenUI* GetCurrentScreen() override { return current; }
    UI::ScreenUI* current = nullptr;
};

class PowerupsSelectTest : public BattleScreensTests::BattleScreensTest {
protected:
    void SetUp() override {
        BattleScreensTest::SetUp();
        game.level = 10;
        Services::Provide<IGameService>(&game);
        Services::Provide<IAdsService>(&ads);
        Services::Provide<IWalletService>(&wallet);
        Services::Provide<ILocalisationService>(&localisation);
        Services::Provide<IUIController>(&ui);
        ads.limits = {{AdsConfig::RvLimitType::Powerups, 5}};
        localisation.texts = {{"Powerup_MeteorShower_Name", "Meteors"}, {"Powerup_DoubleEnergy_Name", "Energy"}};

        // Two powerups are unlocked by level 10; the third comes later.
        Configs::Get<MetaConfig>()->PowerupUnlockDatas = {
            {"MeteorShowerPowerup", 2}, {"DoubleEnergyPowerup", 10}, {"StrongX2Powerup", 11}};

        UITestScene::MakeEventSystem();
        canvas = UITestScene::MakeCanvas("Canvas");
        GameObject* screen = GameObject::Create<RectTransform>("PreGame");
        screen->transform()->SetParent(canvas->transform(), false);
        preGame = screen->AddComponent<UI::PreGameUI>();
        ui.current = preGame;

        GameObject* copy = Instantiate(Resources::Load<GameObject>("UI/Popups/PowerupsSelectUI"), canvas->transform());
        copy->SetName("PowerupsSelectUI");
        copy->SetActive(false);
        popup = copy->GetComponent<UI::PowerupsSelectUI>();
        popup->Init();

        GameEvents::OnPowerupEnabled = GameEvents::OnPowerupEnabled +
            Handler<ArmyType, BasePowerup*, CurrencyFlowReason>::Closure(
                1, [this](ArmyType side, BasePowerup* powerup, CurrencyFlowReason reason) {
                    enabled.push_back(std::string(ToString(side)) + " " + powerup->Name() + " " + ToString(reason));
                },
                "record enabled");
        GameEvents::OnPowerupCardSelected = GameEvents::OnPowerupCardSelected +
            Handler<PowerupCard*>::Closure(2, [this](PowerupCard*) { selectedAt = Time::time(); }, "record selected");
    }

    void TearDown() override {
        UI::PowerupTutorialState::SetActive(false, false);
        BattleScreensTest::TearDown();
    }

    /// Shows the popup as the UI controller does and steps until its show has finished.
    void Show() {
        popup->Show(true);
        StepUntil([this] { return Child("Opponent")->activeSelf(); }, 120);
        ASSERT_TRUE(Child("Opponent")->activeSelf());
    }

    GameObject* Child(const std::string& path) const {
        Transform* found = popup->transform()->Find(path);
        return found != nullptr ? found->gameObject() : nullptr;
    }
    std::vector<PowerupCard*> Cards() const {
        return Child("Screen/Cards")->GetComponent<UI::PowerupsList>()->GetItems();
    }
    static UI::VAdsButton* ButtonOf(PowerupCard* card) {
        return card->transform()->Find("Button")->GetComponent<UI::VAdsButton>();
    }

    /// A real tap at the centre of the card's button, and the frame after
    /// it, in which a spent skip token reports.
    void TapCard(PowerupCard* card) {
        Vector3 corners[4];
        static_cast<RectTransform*>(ButtonOf(card)->transform())->GetWorldCorners(corners);
        input.Tap(Vector2((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f));
        World::StepFrames(3);
    }
    /// A real tap near the bottom-left corner, on the background, away from every card.
    void TapOutside() {
        input.Tap(Vector2(40.0f, 40.0f));
        World::StepFrames(2);
    }
    static void StepSeconds(float seconds) {
        const float until = Time::time() + seconds;
        StepUntil([until] { return Time::time() >= until; }, 100000);
    }

    float PreGameAlpha() const { return preGame->gameObject()->GetComponent<CanvasGroup>()->alpha(); }

    StartRecordingGame game;
    Testing::FakeAds ads;
    Testing::FakeWallet wallet;
    Testing::FakeLocalisation localisation;
    PreGameUIController ui;
    ScriptedInput input;
    Canvas* canvas = nullptr;
    UI::PreGameUI* preGame = nullptr;
    UI::PowerupsSelectUI* popup = nullptr;
    /// "Player MeteorShowerPowerup RewardedAd" and so on, in the order enabled.
    std::vector<std::string> enabled;
    float selectedAt = -1.0f;
};

}  // namespace PowerupsSelectTests
