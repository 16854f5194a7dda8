/*
 * Tests that EventTrigger runs the callbacks whose event type matches the pointer event. The first
 * half loads entries from a template and checks how their event types are read; the second builds
 * entries in code on a live graphic and taps it. TriggerLog records the calls as strings, so one
 * list shows which callbacks ran and in what order.
 */
#include "WidgetTest.h"

#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/widgets/EventTrigger.h>

using namespace UITestScene;

namespace {

class TriggerLog : public Behaviour {
public:
    std::vector<std::string> calls;
    // Keeps the pointer id in the text, which proves that the event data reached the method.
    void OnUp(PointerEventData& data) { calls.push_back("up " + std::to_string(data.pointerId)); }
    void OnAny() { calls.push_back("any"); }
};

using EventTriggerTest = WidgetTest;

TEST_F(EventTriggerTest, EntriesAnswerTheirEventTypeInListOrder) {
    // The names used by the template, and by AddPersistentListener below, need these registrations
    // first.
    TypeRegistry::RegisterComponent<TriggerLog>("TriggerLog");
    UIMethods::Register<TriggerLog>("OnUp", &TriggerLog::OnUp);
    UIMethods::Register<TriggerLog>("OnAny", &TriggerLog::OnAny);
    // eventID 3 is PointerUp, "PointerDown" by name.
    std::optional<JsonValue> json = JsonValue::Parse(R"({
      "name": "Trigger",
      "components": [{"type": "TriggerLog"}, {"type": "EventTrigger", "triggers": [
        {"eventID": 3, "callback": [{"target": {"ref": "", "type": "TriggerLog"}, "method": "OnUp"}]},
        {"eventID": "PointerDown", "callback": [{"target": {"ref": "", "type": "TriggerLog"}, "method": "OnAny"}]}]}]
    })");
    ASSERT_TRUE(json.has_value());
    std::string error;
    GameObject* loaded = TemplateLoader::Load(*json, "Test/Trigger", "Trigger.json", "Trigger", error);
    ASSERT_NE(loaded, nullptr) << error;
    auto* trigger = loaded->GetComponent<EventTrigger>();
    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(trigger->triggers[0].eventID, EventTriggerType::PointerUp);

    // Live, on the canvas: the same entries plus a run-time one.
    GameObject* live = MakeGraphic(canvas->transform(), "Live", {0, 0, 100, 100})->gameObject();
    auto* record = live->AddComponent<TriggerLog>();
    auto* liveTrigger = live->AddComponent<EventTrigger>();
    EventTrigger::Entry up;
    up.eventID = EventTriggerType::PointerUp;
    // Bound by method name, whereas the other entry uses a closure.
    up.callback.AddPersistentListener(record, "OnUp");
    EventTrigger::Entry down;
    down.eventID = EventTriggerType::PointerDown;
    down.callback.AddListener(Handler<PointerEventData&>::Closure(1, [record](PointerEventData&) { record->calls.push_back("down"); }, "d"));
    liveTrigger->triggers = {up, down};
    ASSERT_TRUE(input.TapElement("Canvas/Live", 4));
    // The up entry stands first in the list, yet down is recorded first because a tap presses
    // before it releases. The 4 is the pointer id given to TapElement.
    EXPECT_EQ(record->calls, (std::vector<std::string>{"down", "up 4"}));
}

}  // namespace
