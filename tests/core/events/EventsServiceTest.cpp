/*
 * Follows the event service from collection to reset. Collecting creates the events, stores them
 * in the hubs' static pointers and makes them findable by name; a reset undoes both. A service
 * component then answers by name and subscribes the listener assets when it is created, so the
 * tests create it after collecting, when the names can be found.
 */
#include "core/events/EventsService.h"
#include "core/events/EventsTypes.h"
#include "core/events/GameEvents.h"
#include "core/events/ServicesEvents.h"
#include "core/events/SoundsListener.h"
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/resources/Resources.h>

#include <gtest/gtest.h>
#include "tests/support/WorldTest.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace Vantu {
namespace {

/// A third container whose middle field repeats a name of ServicesEvents.
struct ClashingHub {
    static VEvent<>* OwnEvent;
    // Takes an int while the field of the same name in ServicesEvents takes nothing, so the clash
    // rests on the name alone.
    static VEvent<int>* OnInit;
    // Placed behind the clash to show whether collection goes on past the failing field.
    static VEvent<>* LaterEvent;
};
VEvent<>* ClashingHub::OwnEvent = nullptr;
VEvent<int>* ClashingHub::OnInit = nullptr;
VEvent<>* ClashingHub::LaterEvent = nullptr;

// The order of these rows is the order of collection, so OnInit has to stay between the other two.
constexpr EventFieldInfo CLASHING_FIELDS[] = {
    EventFieldInfo::Of<&ClashingHub::OwnEvent>("OwnEvent"),
    EventFieldInfo::Of<&ClashingHub::OnInit>("OnInit"),
    EventFieldInfo::Of<&ClashingHub::LaterEvent>("LaterEvent"),
};
constexpr EventsContainerInfo CLASHING_HUB{"ClashingHub", CLASHING_FIELDS, {}};

class EventsServiceTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Application::SetIsPlaying(true);
    }
};

TEST_F(EventsServiceTest, CollectedEventsAreTheHubFieldsObjects) {
    EventsService::CollectEvents();
    // Compares addresses, not contents: a handler subscribed through the lookup is reached by a
    // raise through the hub field.
    EXPECT_EQ(EventsService::FindEvent("OnTowerCaptured"), GameEvents::OnTowerCaptured);
    EXPECT_EQ(EventsService::FindEvent("OnStartGame"), ServicesEvents::OnStartGame);
    EXPECT_EQ(EventsService::FindEvent("OnSkipitUsed"), GameEvents::OnSkipitUsed);
    EXPECT_EQ(EventsService::FindEvent("OnNoSuchEvent"), nullptr);
    // Lookup is exact in letter case, unlike the name search in EventsExtension.
    EXPECT_EQ(EventsService::FindEvent("ontowercaptured"), nullptr);
    // Without this check, the first comparison would also hold if both sides were null.
    EXPECT_NE(GameEvents::OnTowerCaptured, nullptr);
}

TEST_F(EventsServiceTest, RepeatedNameEndsTheCollectionBeforeAnySubscribeOperation) {
    // The clashing hub stands in the middle, which gives one hub collected in full, one cut short
    // and one never reached.
    const std::vector<const EventsContainerInfo*> containers{&ServicesEvents::ContainerInfo(), &CLASHING_HUB,
                                                             &GameEvents::ContainerInfo()};
    EXPECT_THROW(EventsService::CollectEvents(containers), std::invalid_argument);
    // The exception rolls nothing back: events created before the clash stay, while the clashing
    // field and what follows remain null.
    EXPECT_NE(ServicesEvents::OnInit, nullptr);
    EXPECT_NE(ClashingHub::OwnEvent, nullptr);
    EXPECT_EQ(ClashingHub::OnInit, nullptr);
    EXPECT_EQ(ClashingHub::LaterEvent, nullptr);
    EXPECT_EQ(GameEvents::OnScreenChanged, nullptr);
    // The first event to claim a name keeps it.
    EXPECT_EQ(EventsService::FindEvent("OnInit"), ServicesEvents::OnInit);
}

TEST_F(EventsServiceTest, ResetFreesTheEventsAndClearsTheFields) {
    EventsService::CollectEvents();
    World::Reset();
    EXPECT_EQ(GameEvents::OnTowerCaptured, nullptr);
    EXPECT_EQ(ServicesEvents::OnInit, nullptr);
    EXPECT_EQ(EventsService::FindEvent("OnTowerCaptured"), nullptr);

    EventsService::CollectEvents();  // a later run starts over
    EXPECT_EQ(EventsService::FindEvent("OnTowerCaptured"), GameEvents::OnTowerCaptured);
    // The one subscriber is the hub's own handler; 2 would mean that the first run's subscription
    // survived or that it was attached twice.
    EXPECT_EQ(GameEvents::OnScreenChanged->subscriberCount(), 1);
}

TEST_F(EventsServiceTest, ServiceObjectIsTheInstanceAndAnswersByName) {
    EventsService::CollectEvents();
    // Collection and lookup work through static calls, so no instance exists until a component is
    // created.
    EXPECT_EQ(EventsService::Instance(), nullptr);
    auto* service = GameObject::Create("EventsService")->AddComponent<EventsService>();
    ASSERT_EQ(EventsService::Instance(), service);
    EXPECT_EQ(EventsService::Instance()->GetEventByName("OnTowerCaptured"), GameEvents::OnTowerCaptured);
    EXPECT_EQ(EventsService::Instance()->GetEventByName("OnNoSuchEvent"), nullptr);
    Object::DestroyImmediate(service->gameObject());
    EXPECT_EQ(EventsService::Instance(), nullptr);
}

class ListenerAssetsTest : public EventsServiceTest {
protected:
    void SetUp() override {
        EventsServiceTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        _root = std::filesystem::temp_directory_path() / ("vantu-events-" + std::to_string(::getpid()));
        std::filesystem::create_directories(_root / "resources" / "EventListeners");
        RegisterEventsTypes();
        Resources::SetDataRoot(_root.string());
    }
    void TearDown() override {
        EventsServiceTest::TearDown();
        std::filesystem::remove_all(_root);
    }
    // The path is relative to resources and has no extension, as Resources::Load expects. Its
    // directory must exist already, since ofstream does not create one.
    void WriteAsset(const std::string& path, const std::string& json) {
        std::ofstream(_root / "resources" / (path + ".json")) << json;
    }

    std::filesystem::path _root;
};

TEST_F(ListenerAssetsTest, ServiceSubscribesTheListenerAssetsWhenCreated) {
    WriteAsset("EventListeners/UISounds", R"({"$class": "SoundsListener", "ListenDatas": [
        {"EventDatas": [{"EventName": "OnChestOpened"}, {"EventName": "OnDayChanged"}], "SourceType": 3},
        {"EventDatas": []}]})");
    WriteAsset("EventListeners/Haptics", R"({"$class": "VibrationListener", "ListenDatas": [
        {"EventDatas": [{"EventName": "OnChestOpened"}]}]})");
    EventsService::CollectEvents();
    GameObject::Create("EventsService")->AddComponent<EventsService>();

    // One subscriber from the sounds asset and one from the haptics asset; OnDayChanged is named
    // only by the first.
    EXPECT_EQ(GameEvents::OnChestOpened->subscriberCount(), 2);
    EXPECT_EQ(GameEvents::OnDayChanged->subscriberCount(), 1);
    auto* sounds = Resources::Load<SoundsListener>("EventListeners/UISounds");
    ASSERT_NE(sounds, nullptr);
    ASSERT_EQ(sounds->ListenDatas.size(), 2u);
    // An entry is labelled after the first event it lists, and an entry without events gets a
    // fixed label.
    EXPECT_EQ(sounds->ListenDatas[0].name, "OnChestOpened");
    EXPECT_EQ(sounds->ListenDatas[1].name, "New Event");
    GameEvents::OnChestOpened->Invoke(nullptr);  // no audio or haptics service yet: quietly nothing
}

}  // namespace
}  // namespace Vantu
