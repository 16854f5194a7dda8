/*
 * Exercises events whose listeners are either persistent, meaning a target component plus a method
 * name, or closures added at run time. Persistent ones come from a JSON template or from code, and
 * their method names resolve through the registrations made in SetUp. Template tests run text
 * through the JSON parser and the template loader, and one then instantiates the result. Effects
 * are read from a counter component and the captured log.
 */
#include <gtest/gtest.h>

#include "../../../support/WorldTest.h"

#include <engine/core/Behaviour.h>
#include <engine/core/LogCapture.h>
#include <engine/core/Transform.h>
#include <engine/serialization/Instantiate.h>
#include <engine/serialization/JsonValue.h>
#include <engine/serialization/TemplateLoader.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/events/UIEvent.h>

#include <stdexcept>

namespace {

// Target for the listeners. Count takes no argument, Add takes the event's int and Fail throws,
// which covers matching, mismatched and failing calls.
class EventCounter : public Behaviour {
public:
    int count = 0;
    int sum = 0;
    void Count() { ++count; }
    void Add(int value) { sum += value; }
    void Fail() { throw std::runtime_error("listener failed"); }
    const char* TypeName() const override { return "EventCounter"; }
};

class EventHolder : public Behaviour {
public:
    UIEvent<> onFire;
    UIEvent<int> onNumber;
    // Listing the events as fields is what lets a template fill them; the JSON keys "onFire" and
    // "onNumber" are these names.
    VANTU_FIELDS(Behaviour, onFire, onNumber)
};

class UIEventTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // Both names must be registered before a template is loaded, since it refers to components
        // and methods only by string.
        TypeRegistry::RegisterComponent<EventCounter>("EventCounter");
        TypeRegistry::RegisterComponent<EventHolder>("EventHolder");
        UIMethods::Register<EventCounter>("Count", &EventCounter::Count);
        UIMethods::Register<EventCounter>("Add", &EventCounter::Add);
        UIMethods::Register<EventCounter>("Fail", &EventCounter::Fail);
    }

    // Returns null both for text that does not parse and for a template the loader rejects; the
    // reason is left in error.
    GameObject* LoadTemplate(const std::string& text, std::string& error) {
        std::optional<JsonValue> json = JsonValue::Parse(text, &error);
        if (!json) return nullptr;
        return TemplateLoader::Load(*json, "Test/Holder", "Holder.json", "Holder", error);
    }
};

// Each target names a child object and the component type on it. Count is used on both events, Add
// only on the one carrying an int.
const char* HOLDER = R"({
  "name": "Holder",
  "components": [{"type": "EventHolder",
                  "onFire": [{"target": {"ref": "Receiver", "type": "EventCounter"}, "method": "Count"}],
                  "onNumber": [{"target": {"ref": "Receiver", "type": "EventCounter"}, "method": "Add"},
                               {"target": {"ref": "Receiver", "type": "EventCounter"}, "method": "Count"}]}],
  "children": [{"name": "Receiver", "components": [{"type": "EventCounter"}]}]
})";

TEST_F(UIEventTest, TemplateListenersCallTheCopysMethodsAndSurviveRemoveAllListeners) {
    std::string error;
    GameObject* original = LoadTemplate(HOLDER, error);
    ASSERT_NE(original, nullptr) << error;
    GameObject* copy = Instantiate(original);
    auto* holder = copy->GetComponent<EventHolder>();
    auto* receiver = copy->transform()->Find("Receiver")->GetComponent<EventCounter>();
    auto* templateReceiver = original->transform()->Find("Receiver")->GetComponent<EventCounter>();

    int runtimeCalls = 0;
    holder->onFire.AddListener(Handler<>::Closure(1, [&] { ++runtimeCalls; }, "test"));
    // Removes the closure just added but not the listener from the template, so the next Invoke
    // still reaches Count.
    holder->onFire.RemoveAllListeners();
    holder->onFire.Invoke();
    holder->onNumber.Invoke(5);

    EXPECT_EQ(runtimeCalls, 0);
    // One call comes from onFire and one from onNumber, which also passes its 5 to Add.
    EXPECT_EQ(receiver->count, 2);  // Count on both events: parameterless methods serve any event
    EXPECT_EQ(receiver->sum, 5);
    EXPECT_EQ(templateReceiver->count, 0);  // the copy's listener was remapped into the copy
    EXPECT_EQ(holder->onFire.GetPersistentEventCount(), 1);
}

TEST_F(UIEventTest, AnUnknownMethodFailsTheLoad) {
    std::string text = HOLDER;
    // The search includes the quotes, 7 characters in all, so it cannot match inside
    // "EventCounter". Only the first use is changed; a single bad name is enough to reject the
    // whole template.
    text.replace(text.find("\"Count\""), 7, "\"Cuont\"");
    std::string error;
    EXPECT_EQ(LoadTemplate(text, error), nullptr);
    EXPECT_NE(error.find("Cuont"), std::string::npos) << error;
}

TEST_F(UIEventTest, ListenersRunInOrderAndAFailureDoesNotStopTheRest) {
    LogCapture log;
    GameObject* go = GameObject::Create("Go");
    auto* holder = go->AddComponent<EventHolder>();
    auto* counter = go->AddComponent<EventCounter>();
    std::vector<std::string> order;
    // Fail is added first so that the listeners after it show that the exception was contained.
    holder->onFire.AddPersistentListener(counter, "Fail");
    holder->onFire.AddPersistentListener(counter, "Count");
    holder->onFire.AddListener(Handler<>::Closure(1, [&] { order.push_back("runtime"); }, "first"));
    // Both closures are made with the same first argument, 1, so this one counts as a duplicate
    // and is refused, despite its different body and label. That is why "again" is missing from
    // the order.
    EXPECT_FALSE(holder->onFire.AddListener(Handler<>::Closure(1, [&] { order.push_back("again"); }, "dup")));
    holder->onFire.Invoke();
    EXPECT_TRUE(log.Contains("listener failed"));
    EXPECT_EQ(counter->count, 1);
    EXPECT_EQ(order, std::vector<std::string>{"runtime"});
}

TEST_F(UIEventTest, AListenerWithoutAMatchingMethodIsLoggedAndAGoneTargetSkipped) {
    LogCapture log;
    GameObject* go = GameObject::Create("Go");
    auto* holder = go->AddComponent<EventHolder>();
    // The target sits on its own object so that it can be destroyed while the holder and its
    // listener remain.
    auto* counter = GameObject::Create("Target")->AddComponent<EventCounter>();
    holder->onFire.AddPersistentListener(counter, "Add");  // needs an int the event does not carry
    holder->onFire.Invoke();
    EXPECT_TRUE(log.Contains("no method \"Add\""));
    EXPECT_EQ(counter->sum, 0);

    // Drops the message about the missing method, so the last check sees only what the call on a
    // destroyed target logs.
    log.Clear();
    Object::DestroyImmediate(counter->gameObject());
    holder->onFire.Invoke();
    EXPECT_TRUE(log.errors().empty());
}

}  // namespace
