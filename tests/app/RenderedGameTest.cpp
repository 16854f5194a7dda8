// What the window shows of the shipped game, drawn off screen and read back
// by pixel colours: the splash screen's backdrop and loading bar, and a first
// battle's towers and drawn units where the battle camera projects them.

#include "core/events/GameEvents.h"
#include "core/services/ui/IUIController.h"
#include "entities/mortal/Tower.h"
#include "ui/widgets/fills/UIFillImage.h"
#include "ui/popups/SplashUI.h"

#include "tests/support/DrawingLevelHelpers.h"
#include "tests/support/OffscreenFrame.h"
#include "tests/support/StoryLevelTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/gl/ImageFile.h>
#include <engine/input/ScriptedInput.h>
#include <engine/loop/World.h>
#include <engine/platform/Screen.h>
#include <engine/render/Camera.h>
#include <engine/resources/Resources.h>
#include <engine/scene/SceneManager.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Sprite.h>

#include <gtest/gtest.h>

#include <vector>

using namespace Vantu;
using TestSupport::OffscreenFrame;

namespace {

// A quarter of the canvases' reference size: small enough to draw quickly.
constexpr int WIDTH = 270;
constexpr int HEIGHT = 480;

class RenderedGameTest : public StoryLevelTest {
protected:
    void SetUp() override {
        StoryLevelTest::SetUp();
        Screen::SetResolution(WIDTH, HEIGHT);
        ASSERT_TRUE(frame.Open(WIDTH, HEIGHT));
    }
    void TearDown() override {
        frame.Close();
        StoryLevelTest::TearDown();
    }

    /// Blue well above red (the player's side), or the other way round (the enemy's).
    static bool OfSide(const OffscreenFrame::Pixel& pixel, ArmyType side) {
        return side == ArmyType::Player ? pixel.b > pixel.r + 40 : pixel.r > pixel.b + 40;
    }

    OffscreenFrame frame;
};

TEST_F(RenderedGameTest, TheSplashShowsItsBackdropAndALoadingBarFilledToItsValue) {
    ASSERT_TRUE(Startup::Run(App::GameEntryPoints()));
    auto* splash = Services::UI()->GetScreen<UI::SplashUI>();
    World::Step();
    ASSERT_TRUE(splash->IsShowed());
    // The UI has its own camera, which clears only depth: what the scene cameras drew stays.
    ASSERT_NE(Services::UI()->Camera(), nullptr);
    EXPECT_EQ(Services::UI()->Camera()->clearFlags(), CameraClearFlags::Depth);
    EXPECT_NE(Services::UI()->Camera(), Camera::main());
    splash->UpdateBarValue(0.5f);
    ASSERT_TRUE(frame.Draw());

    // The backdrop covers the screen: its top corner is the picture's.
    const Image* backdrop = splash->transform()->Find("Background")->GetComponent<Image>();
    ASSERT_NE(backdrop->sprite(), nullptr);
    std::vector<std::uint8_t> picture;
    int pw = 0, ph = 0;
    std::string error;
    ASSERT_TRUE(ImageFile::ReadPng(backdrop->sprite()->texture()->sourceFile(), picture, pw, ph, error)) << error;
    const std::uint8_t* corner = picture.data() + (static_cast<std::size_t>(ph / 50) * pw + pw / 50) * 4;
    EXPECT_TRUE(OffscreenFrame::Near(frame.At(WIDTH / 50.0f, HEIGHT - HEIGHT / 50.0f),
                                     Color(corner[0] / 255.0f, corner[1] / 255.0f, corner[2] / 255.0f), 10));

    // Half the bar is filled, the rest shows its track: each in its image's colour
    // (shaded a little by the bar's sprite), and the track's place takes the fill's
    // colour once the bar is full.
    const Image* fill = splash->GetComponentInChildren<UI::UIFillImage>(true)->GetComponent<Image>();
    const Image* track = fill->transform()->parent()->GetComponent<Image>();
    // Under the screen-space canvas world x/y are screen pixels.
    const Rect bar = fill->rectTransform()->worldRect();
    const float middleY = bar.center().y;
    const OffscreenFrame::Pixel filled = frame.At(bar.x + bar.width * 0.25f, middleY);
    const OffscreenFrame::Pixel empty = frame.At(bar.x + bar.width * 0.75f, middleY);
    EXPECT_TRUE(OffscreenFrame::Near(filled, fill->color(), 32));
    EXPECT_TRUE(OffscreenFrame::Near(empty, track->color(), 32));

    splash->UpdateBarValue(1.0f);
    ASSERT_TRUE(frame.Draw());
    const OffscreenFrame::Pixel full = frame.At(bar.x + bar.width * 0.75f, middleY);
    EXPECT_TRUE(OffscreenFrame::Near(full, Color(filled.r / 255.0f, filled.g / 255.0f, filled.b / 255.0f)));
}

TEST_F(RenderedGameTest, ABattleShowsEachTowerAndEachDrawnUnitInItsSidesColourWhereTheCameraProjectsIt) {
    StartStoryLevel(1, "Forest_01");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(frame.Draw());
    Camera* camera = Camera::main();
    ASSERT_NE(camera, nullptr);
    auto pixelOver = [&](const Entities::MortalEntity* entity, float height) {
        const Vector3 screen = camera->WorldToScreenPoint(entity->transform()->position() + Vector3(0, height, 0));
        return frame.At(screen.x, screen.y);
    };

    int towers = 0;
    for (GameObject* root : SceneManager::GetActiveScene().GetRootGameObjects()) {
        for (Entities::Tower* tower : root->GetComponentsInChildren<Entities::Tower>()) {
            ArmyType side = ArmyType::Neutral;
            ASSERT_TRUE(tower->TryGetArmyType(side));
            EXPECT_TRUE(OfSide(pixelOver(tower, 1.0f), side)) << tower->gameObject()->name();
            ++towers;
        }
    }
    EXPECT_GE(towers, 2);

    // A stroke of knights on the player's ground, drawn with a scripted finger.
    std::vector<Entities::MortalEntity*> drawn;
    GameEvents::OnMortalEntityDrawnByPlayer = GameEvents::OnMortalEntityDrawnByPlayer +
        Handler<Entities::MortalEntity*>::Closure(1, [&](Entities::MortalEntity* unit) { drawn.push_back(unit); },
                                                   "test");
    ScriptedInput input;
    UI::UnitCard* knights = TestSupport::HandKnightCard();
    ASSERT_NE(knights, nullptr);
    ASSERT_TRUE(input.TapElement(TestSupport::PathOf(knights->transform())));
    const Vector3 from(-7.0f, 0.0f, -21.0f);
    input.Press(0, TestSupport::OnScreen(from));
    World::Step();
    for (int i = 1; i <= 20; ++i) {
        input.Move(0, TestSupport::OnScreen(from + Vector3(0.25f * static_cast<float>(i), 0, 0)));
        World::Step();
    }
    input.Release(0);
    World::StepFrames(2);
    ASSERT_EQ(drawn.size(), 3u);
    ASSERT_TRUE(frame.Draw());
    for (const Entities::MortalEntity* unit : drawn) {
        const OffscreenFrame::Pixel pixel = pixelOver(unit, 1.0f);
        EXPECT_TRUE(OfSide(pixel, ArmyType::Player)) << int(pixel.r) << " " << int(pixel.g) << " " << int(pixel.b);
    }
}

}  // namespace
