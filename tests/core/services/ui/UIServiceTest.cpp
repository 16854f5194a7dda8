/*
 * Checks how two services attach to the game's static events: components are created on a fresh
 * world, events are raised by hand, and call and subscriber counts are read back. UIService reacts
 * to initialisation, while PhoneStorageService subscribes to game starts.
 */
#include "core/services/ui/PhoneStorageService.h"
#include "core/services/ui/UIService.h"

#include "core/events/EventsService.h"
#include "core/events/ServicesEvents.h"

#include "tests/core/app/SceneFakes.h"
#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

using namespace Vantu;

namespace {

class UIServiceTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetIsPlaying(true);
        EventsService::CollectEvents();
    }
};

TEST_F(UIServiceTest, EveryGameInitialisationHidesTheWholeUI) {
    auto* ui = GameObject::Create("UIController")->AddComponent<Testing::OverlayUIController>();
    GameObject::Create("UIService")->AddComponent<UIService>();
    // Instance hands out the controller, not the UIService component.
    ASSERT_EQ(UIService::Instance(), ui);

    // Two Init calls around a DeInit count as 2: a repeat hides the UI again and DeInit adds
    // nothing.
    ServicesEvents::Init();
    ServicesEvents::DeInit();
    ServicesEvents::Init();

    EXPECT_EQ(ui->hideAllCalls, 2);
}

TEST_F(UIServiceTest, WithoutAUIControllerAnInitialisationIsHarmless) {
    GameObject::Create("UIService")->AddComponent<UIService>();
    EXPECT_EQ(UIService::Instance(), nullptr);
    // No check follows: getting through the call without a controller is the whole expectation.
    ServicesEvents::Init();
}

TEST_F(UIServiceTest, ThePhoneStorageIsNeverFullAndListensToGameStarts) {
    EXPECT_EQ(PhoneStorageService::Instance(), nullptr);
    GameObject* object = GameObject::Create("PhoneStorageService");
    object->AddComponent<PhoneStorageService>();

    ASSERT_NE(PhoneStorageService::Instance(), nullptr);
    EXPECT_FALSE(PhoneStorageService::Instance()->IsDiskFull());
    EXPECT_EQ(ServicesEvents::OnStartGame->subscriberCount(), 1);
    ServicesEvents::StartGame(true);

    // Immediate destruction lets the unsubscription be read without stepping a frame.
    Object::DestroyImmediate(object);
    EXPECT_EQ(ServicesEvents::OnStartGame->subscriberCount(), 0);
    EXPECT_EQ(PhoneStorageService::Instance(), nullptr) << "a destroyed service is not handed out";
}

}  // namespace
