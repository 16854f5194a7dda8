/*
 * Pins down how an event keeps and calls its subscribers: order, duplicates, removal, changes made
 * in the middle of a raise, errors, dead owners and null events. Tests subscribe through a pointer
 * that is reassigned from `+` and `-`, then raise with Invoke and compare the shared list `calls`,
 * which the Listener methods fill. SetUp empties that list and marks the app as playing, which
 * events without arguments need in order to work.
 */
#include "core/events/EventArgTypes.h"
#include "core/events/VEvent.h"
#include "core/events/VEventException.h"
#include <engine/platform/Application.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vantu {
namespace {

std::vector<std::string> calls;

class Listener : public Object {
public:
    explicit Listener(std::string tag) : tag(std::move(tag)) {}
    void OnValue(int value) { calls.push_back(tag + ":" + std::to_string(value)); }
    void OnPing() { calls.push_back(tag + ":ping"); }

    // Runs inside Invoke and changes the subscriber list that is being walked. The test must set
    // `event` before raising.
    void UnsubscribeSelf(int) {
        calls.push_back(tag + ":leaves");
        event = event - HANDLER(this, Listener::UnsubscribeSelf);
    }
    // Needs both `event` and `late` set by the test, since it adds another listener while the
    // raise is under way.
    void SubscribeLate(int) {
        calls.push_back(tag + ":adds");
        event = event + HANDLER(late, Listener::OnValue);
    }
    void Throw(int) { throw std::runtime_error("subscriber failed"); }

    std::string tag;
    VEvent<int>* event = nullptr;
    Listener* late = nullptr;
};

class VEventTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Application::SetIsPlaying(true);
    }
    // The playing flag is static, so it is put back for whichever test runs next.
    void TearDown() override { Application::SetIsPlaying(false); }

    VEvent<int> _event;
    VEvent<int>* _field = &_event;  // the way hubs hold their events
    Listener _a{"A"}, _b{"B"}, _c{"C"};
};

TEST_F(VEventTest, SubscribersRunInSubscriptionOrder) {
    _field = _field + HANDLER(&_a, Listener::OnValue);
    _field = _field + HANDLER(&_b, Listener::OnValue);
    _field = _field + HANDLER(&_c, Listener::OnValue);
    ASSERT_EQ(_field, &_event);
    _field->Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:5", "B:5", "C:5"}));
}

// A duplicate is refused by exception, and the entry made first stays. The message carries both
// the event's type text and the handler's name, so changing either format breaks this test.
TEST_F(VEventTest, SecondSubscriptionOfTheSameHandlerThrowsAndKeepsOneEntry) {
    _field = _field + HANDLER(&_a, Listener::OnValue);
    try {
        _field = _field + HANDLER(&_a, Listener::OnValue);
        FAIL() << "no exception";
    } catch (const VEventException& e) {
        EXPECT_STREQ(e.what(), "Event VEvent<int> already has subscriber Listener::OnValue");
    }
    EXPECT_EQ(_event.subscriberCount(), 1);

    // The untyped face refuses a repeated parameterless action the same way.
    VEventBase& base = _event;
    // OnPing goes into the same count as the typed OnValue entry, giving 1 + 1 = 2, and the
    // refused repeat leaves it there.
    base.Subscribe(HANDLER(&_a, Listener::OnPing));
    EXPECT_THROW(base.Subscribe(HANDLER(&_a, Listener::OnPing)), VEventException);
    EXPECT_EQ(_event.subscriberCount(), 2);
}

// The type text drops namespaces and the pointer star, writes std::string as "string", and leaves
// out the angle brackets when there are no arguments.
TEST_F(VEventTest, TypeTextNamesTheArgumentTypes) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {VEvent<>().ToString(), "VEvent"},
        {VEvent<bool>().ToString(), "VEvent<bool>"},
        {VEvent<int, float>().ToString(), "VEvent<int, float>"},
        {VEvent<std::string>().ToString(), "VEvent<string>"},
        {VEvent<ArmyType, MortalEntityType>().ToString(), "VEvent<ArmyType, MortalEntityType>"},
        {VEvent<Entities::MortalEntity*, float>().ToString(), "VEvent<MortalEntity, float>"},
        {VEvent<int, TutorialBase*, int>().ToString(), "VEvent<int, TutorialBase, int>"},
        {VEvent<::LeaderboardLeague*, ::LeaderboardLeague*>().ToString(), "VEvent<LeaderboardLeague, LeaderboardLeague>"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
}

// An event with an argument also accepts actions without one, whether added through `+` or through
// the base class. They keep their place in the order: A and C ignore the 42 while B, between them,
// receives it.
TEST_F(VEventTest, ParameterlessActionIsCalledWithoutArguments) {
    _field = _field + HANDLER(&_a, Listener::OnPing);
    _field = _field + HANDLER(&_b, Listener::OnValue);
    static_cast<VEventBase&>(_event).Subscribe(HANDLER(&_c, Listener::OnPing));
    _field->Invoke(42);
    _field->Invoke(-1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping", "B:42", "C:ping", "A:ping", "B:-1", "C:ping"}));

    // The handlers are built anew here, so removal has to match by owner and method rather than by
    // handler object. Three entries minus two leaves B.
    _field = _field - HANDLER(&_a, Listener::OnPing);
    static_cast<VEventBase&>(_event).Unsubscribe(HANDLER(&_c, Listener::OnPing));
    EXPECT_EQ(_event.subscriberCount(), 1);
}

// The raise walks the live list, not a snapshot of it. A at index 0 appends D at index 2, and the
// walk still reaches it after B.
TEST_F(VEventTest, SubscriberAddedDuringTheRaiseRunsInIt) {
    Listener late("D");
    _a.event = _field;
    _a.late = &late;
    _field = _field + HANDLER(&_a, Listener::SubscribeLate);
    _field = _field + HANDLER(&_b, Listener::OnValue);
    _field->Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:adds", "B:1", "D:1"}));
}

// A leaves from index 0, so B slides into 0 and C into 1. The walk goes on at index 1 and calls C,
// so B misses this raise but stays subscribed, which is why the count is 2.
TEST_F(VEventTest, SubscriberLeavingDuringTheRaiseMakesTheNextOneSkipIt) {
    _a.event = _field;
    _field = _field + HANDLER(&_a, Listener::UnsubscribeSelf);
    _field = _field + HANDLER(&_b, Listener::OnValue);
    _field = _field + HANDLER(&_c, Listener::OnValue);
    _field->Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:leaves", "C:1"}));
    EXPECT_EQ(_event.subscriberCount(), 2);
}

// Both halves of a handler must match: the first removal has the right method with another owner,
// the second the right owner with another method.
TEST_F(VEventTest, UnsubscribingAStrangerChangesNothing) {
    _field = _field + HANDLER(&_a, Listener::OnValue);
    _field = _field - HANDLER(&_b, Listener::OnValue);
    _field = _field - HANDLER(&_a, Listener::OnPing);
    EXPECT_EQ(_field, &_event);
    EXPECT_EQ(_event.subscriberCount(), 1);
}

// The exception passes out of Invoke unchanged, so B, which comes later, is not called.
TEST_F(VEventTest, SubscriberErrorLeavesTheRaiseAtOnce) {
    _field = _field + HANDLER(&_a, Listener::Throw);
    _field = _field + HANDLER(&_b, Listener::OnValue);
    EXPECT_THROW(_field->Invoke(1), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

// The handler outlives its listener here. Invoke has to notice that the owner was destroyed and go
// on to A instead of calling into freed memory.
TEST_F(VEventTest, SubscriberWhoseOwnerIsGoneIsSkipped) {
    auto gone = std::make_unique<Listener>("G");
    _field = _field + HANDLER(gone.get(), Listener::OnValue);
    _field = _field + HANDLER(&_a, Listener::OnValue);
    gone.reset();
    _field->Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:3"}));
}

// Adding to a null event neither creates one nor crashes; the result is null again, for typed and
// parameterless handlers alike.
TEST_F(VEventTest, NullFieldStaysNull) {
    VEvent<int>* missing = nullptr;
    missing = missing + HANDLER(&_a, Listener::OnValue);
    missing = missing + HANDLER(&_a, Listener::OnPing);
    EXPECT_EQ(missing, nullptr);
    VEvent<>* plain = nullptr;
    plain = plain + HANDLER(&_a, Listener::OnPing);
    EXPECT_EQ(plain, nullptr);
}

TEST_F(VEventTest, PlainEventDoesNothingWhileTheAppIsNotPlaying) {
    VEvent<> plain;
    VEvent<>* field = &plain;
    field = field + HANDLER(&_a, Listener::OnPing);
    ASSERT_EQ(field, &plain);

    Application::SetIsPlaying(false);
    // Separate pointers take the results because `+` and `-` return null while the app is not
    // playing. Assigning that to `field` would lose the event, although the event itself still
    // holds its one subscriber.
    VEvent<>* added = &plain;
    added = added + HANDLER(&_b, Listener::OnPing);
    VEvent<>* removed = &plain;
    removed = removed - HANDLER(&_a, Listener::OnPing);
    plain.Invoke();
    EXPECT_EQ(added, nullptr);
    EXPECT_EQ(removed, nullptr);
    EXPECT_EQ(plain.subscriberCount(), 1);
    EXPECT_TRUE(calls.empty());

    // The events with arguments have no such test.
    _field = _field + HANDLER(&_c, Listener::OnValue);
    _field->Invoke(9);
    EXPECT_EQ(calls, (std::vector<std::string>{"C:9"}));
}

}  // namespace
}  // namespace Vantu
