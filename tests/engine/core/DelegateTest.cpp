/*
 * Raises delegates with recording and lambda handlers, and checks which handlers run, in what
 * order, and which two count as equal. Handlers append to one list of strings that the fixture
 * empties before each test, so an expectation spells out the whole call sequence. Two members of
 * the recording class edit the delegate while it is being raised. Further tests cover owners that
 * die, owners reached through several bases, exceptions and copies.
 */
#include <engine/core/Delegate.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Grows over all raises of a test; a test that wants the calls of one raise alone clears it in
// between.
std::vector<std::string> calls;

/// An owner whose members record their calls by name.
class Recorder : public Object {
public:
    explicit Recorder(std::string tag) : tag(std::move(tag)) {}
    void OnValue(int value) { calls.push_back(tag + ":" + std::to_string(value)); }
    void OnOther(int value) { calls.push_back(tag + ".other:" + std::to_string(value)); }
    void OnPing() { calls.push_back(tag + ":ping"); }
    void OnText(const std::string& text) const { calls.push_back(tag + ":" + text); }

    std::string tag;
    // Not owned. RemoveSelf and AddOther dereference it unchecked, so a test must set it before
    // the raise.
    Delegate<int>* source = nullptr;
    Handler<int> added;

    // Builds a new handler equal to the registered one, because removal goes by identity and needs
    // no kept handler object.
    void RemoveSelf(int) {
        calls.push_back(tag + ":remove-self");
        source->Remove(HANDLER(this, Recorder::RemoveSelf));
    }
    void AddOther(int) {
        calls.push_back(tag + ":add");
        source->Add(added);
    }
};

void StaticValue(int value) { calls.push_back("static:" + std::to_string(value)); }
void StaticPing() { calls.push_back("static:ping"); }

class DelegateTest : public ::testing::Test {
protected:
    // The list outlives each fixture object, so without this the calls of an earlier test in the
    // same process would be compared too.
    void SetUp() override { calls.clear(); }
};

TEST_F(DelegateTest, InvokesHandlersInTheOrderAdded) {
    Recorder a("A"), b("B"), c("C");
    Delegate<int> d;
    d += HANDLER(&a, Recorder::OnValue);
    d += HANDLER(&b, Recorder::OnValue);
    d += HANDLER(&c, Recorder::OnValue);
    d.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:7", "B:7", "C:7"}));
}

TEST_F(DelegateTest, IdentityIsOwnerAndMemberOrFunctionOrToken) {
    Recorder a("A"), b("B");
    using H = Handler<int>;
    H aValue = HANDLER(&a, Recorder::OnValue);
    struct Case {
        const char* what;
        H other;
        bool equal;
    };
    // Each row is compared with a's OnValue handler. Only the row that changes nothing but the
    // text is equal, so the text is no part of the identity.
    const Case cases[] = {
        {"same owner and member, other text", H::Member(&a, &Recorder::OnValue, "Renamed"), true},
        {"same member, other owner", HANDLER(&b, Recorder::OnValue), false},
        {"same owner, other member", HANDLER(&a, Recorder::OnOther), false},
        {"static function", STATIC_HANDLER(StaticValue), false},
        {"parameterless member of the same owner", H::FromParameterless(HANDLER(&a, Recorder::OnPing)), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(aValue == c.other, c.equal);
    }
    EXPECT_TRUE(H(STATIC_HANDLER(StaticValue)) == H::Static(&StaticValue, "x"));
    auto noop = [](int) {};
    // Lambdas have no equality of their own, so the token stands in for it: 5 equals 5 under
    // different texts, 5 and 6 differ with the same lambda and text, and the same 5 under two
    // owners differs again.
    EXPECT_TRUE(H::Closure(5, noop, "a") == H::Closure(5, noop, "b"));
    EXPECT_FALSE(H::Closure(5, noop, "a") == H::Closure(6, noop, "a"));
    EXPECT_FALSE(H::Closure(&a, 5, noop, "a") == H::Closure(&b, 5, noop, "a"));
    EXPECT_EQ(aValue.text(), "Recorder::OnValue");
}

TEST_F(DelegateTest, AddRefusesAnEqualHandlerAndRemoveTakesTheFirstEqualOne) {
    Recorder a("A"), b("B");
    Delegate<int> d;
    EXPECT_TRUE(d.Add(HANDLER(&a, Recorder::OnValue)));
    // Refused although the text differs, since owner and member are already listed. Three calls to
    // Add therefore leave a count of 2.
    EXPECT_FALSE(d.Add(Handler<int>::Member(&a, &Recorder::OnValue, "again")));
    EXPECT_TRUE(d.Add(HANDLER(&b, Recorder::OnValue)));
    EXPECT_EQ(d.count(), 2);

    EXPECT_FALSE(d.Remove(STATIC_HANDLER(StaticValue)));
    EXPECT_TRUE(d.Remove(HANDLER(&a, Recorder::OnValue)));
    EXPECT_FALSE(d.Contains(HANDLER(&a, Recorder::OnValue)));
    EXPECT_EQ(d.count(), 1);
    d.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:1"}));
    // A default handler and one with a null owner are turned away by Add, so neither takes a place
    // in the list.
    EXPECT_FALSE(d.Add(Handler<int>()));
    EXPECT_FALSE(d.Add(HANDLER(static_cast<Recorder*>(nullptr), Recorder::OnValue)));
}

TEST_F(DelegateTest, ParameterlessHandlerListensToADelegateWithArguments) {
    Recorder a("A");
    Delegate<int> d;
    // OnPing takes no argument yet joins a list of int handlers. The 3 of the raise is dropped for
    // it and passed on to OnValue.
    d += HANDLER(&a, Recorder::OnPing);
    d += STATIC_HANDLER(StaticPing);
    d += HANDLER(&a, Recorder::OnValue);
    EXPECT_FALSE(d.Add(HANDLER(&a, Recorder::OnPing)));
    d.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:ping", "static:ping", "A:3"}));

    // The adapted entry keeps the parameterless identity and text.
    EXPECT_EQ(d.handlers()[0].text(), "Recorder::OnPing");
    // The parameterless handler given here still matches the adapted entry, so both pings go and
    // only OnValue is left.
    d -= HANDLER(&a, Recorder::OnPing);
    d -= STATIC_HANDLER(StaticPing);
    EXPECT_EQ(d.count(), 1);
}

TEST_F(DelegateTest, HandlerAddedDuringInvokeRunsInTheSameRaise) {
    Recorder a("A"), b("B"), late("D");
    Delegate<int> d;
    a.source = &d;
    a.added = HANDLER(&late, Recorder::OnValue);
    d += HANDLER(&a, Recorder::AddOther);
    d += HANDLER(&b, Recorder::OnValue);
    // The list grows from two entries to three while its first handler runs. D stands behind B and
    // is still reached, with the same argument 2, so a raise does not stop at the length it began
    // with.
    d.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:add", "B:2", "D:2"}));
}

TEST_F(DelegateTest, HandlerRemovingItselfMakesTheNextOneSkipThisRaise) {
    Recorder a("A"), b("B"), c("C");
    Delegate<int> d;
    a.source = &d;
    d += HANDLER(&a, Recorder::RemoveSelf);
    d += HANDLER(&b, Recorder::OnValue);
    d += HANDLER(&c, Recorder::OnValue);
    // The result is that of an index walk over a shrinking list: A removes itself from place 0, B
    // moves there, and the walk goes on to place 1, which now holds C. B misses this raise only,
    // as the second one shows.
    d.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:remove-self", "C:1"}));
    calls.clear();
    d.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"B:2", "C:2"}));
}

TEST_F(DelegateTest, ClosureRemovingItselfStaysValidUntilItReturns) {
    Delegate<std::string> d;
    std::string captured(64, 'x');  // long enough to live on the heap
    const std::uintptr_t token = 1;
    // Clear drops the entry whose lambda is running, and the lambda reads its captured string
    // afterwards. The raise must keep the handler alive until the call returns, or that string
    // would already be destroyed. The first two of its 64 characters give "xx".
    d += Handler<std::string>::Closure(
        token,
        [&d, captured](const std::string& text) {
            d.Clear();
            calls.push_back(captured.substr(0, 2) + text);
        },
        "closure");
    d.Invoke("!");
    EXPECT_EQ(calls, (std::vector<std::string>{"xx!"}));
    EXPECT_EQ(d.count(), 0);
}

TEST_F(DelegateTest, HandlersOfAGoneOwnerAreSkippedNotRemoved) {
    Recorder a("A");
    auto gone = std::make_unique<Recorder>("G");
    Delegate<int> d;
    d += HANDLER(gone.get(), Recorder::OnValue);
    // This closure names an owner beside its token, so it is skipped along with that owner
    // although its body never uses it.
    d += Handler<int>::Closure(gone.get(), 9, [](int) { calls.push_back("closure"); }, "closure");
    d += HANDLER(gone.get(), Recorder::OnPing);
    d += HANDLER(&a, Recorder::OnValue);
    gone.reset();
    d.Invoke(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"A:4"}));
    // The three skipped entries stay listed and still count; a dead owner does not shorten the
    // list.
    EXPECT_EQ(d.count(), 4);
}

TEST_F(DelegateTest, AnOwnerDestroyedDuringTheRaiseIsSkippedForTheRestOfIt) {
    auto victim = std::make_unique<Recorder>("V");
    Delegate<int> d;
    // This closure has a token but no owner, so nothing makes the raise skip it. It destroys the
    // owner of the next entry, which means an owner has to be checked just before its own call and
    // not once at the start of the raise.
    d += Handler<int>::Closure(1, [&victim](int) { victim.reset(); }, "destroyer");
    d += HANDLER(victim.get(), Recorder::OnValue);
    d.Invoke(1);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(d.count(), 2);
}

/// A component-like class with an interface as its second base and data in
/// both, so that calling through either base needs the owner adjusted.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void OnHeard(int value) = 0;
    std::string heard = "listener";
};
// OnHeard reads one field from each base, so a call with a pointer to the wrong part of the object
// would not produce the expected string.
class Speaker : public Recorder, public Listener {
public:
    Speaker() : Recorder("S") {}
    void OnHeard(int value) override { calls.push_back(tag + "/" + heard + ":" + std::to_string(value)); }
};
// With a virtual base the language forbids a static_cast from Object back down to this class, so a
// handler cannot recover its owner that way.
class Shared : public virtual Object {
public:
    void OnShared(int value) { calls.push_back(name + ":" + std::to_string(value)); }
    std::string name = "shared";
};
// Object is named on both paths but virtual on each, so there is a single Object part and
// converting to it is not ambiguous.
class Diamond : public Shared, public virtual Object {};

TEST_F(DelegateTest, MembersOfAnyBaseCallTheOwnerThroughThatBase) {
    Speaker speaker;
    Diamond diamond;
    Delegate<int> d;
    // The member is pure in Listener; the call through it dispatches to Speaker's override.
    d += HANDLER(&speaker, Listener::OnHeard);
    d += HANDLER(&speaker, Recorder::OnValue);
    d += HANDLER(&diamond, Shared::OnShared);
    d.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"S/listener:5", "S:5", "shared:5"}));

    // Identity is the owner and the member as named: the same member bound
    // through a base-typed owner pointer is the same handler.
    Recorder* asBase = &speaker;
    EXPECT_FALSE(d.Add(HANDLER(asBase, Recorder::OnValue)));
    EXPECT_TRUE(d.Remove(HANDLER(&speaker, Listener::OnHeard)));
    EXPECT_EQ(d.count(), 2);
}

TEST_F(DelegateTest, AnExceptionFromAHandlerEndsTheRaise) {
    Recorder a("A");
    Delegate<> d;
    d += Handler<>::Closure(1, [] { throw std::runtime_error("boom"); }, "thrower");
    d += HANDLER(&a, Recorder::OnPing);
    // The exception leaves Invoke for the caller, and the handler listed behind the thrower is not
    // reached.
    EXPECT_THROW(d.Invoke(), std::runtime_error);
    EXPECT_TRUE(calls.empty());
}

TEST_F(DelegateTest, ConstMembersAndReferenceParametersBind) {
    Recorder a("A");
    const Recorder* constOwner = &a;
    Delegate<std::string> d;
    d += HANDLER(&a, Recorder::OnText);
    // A const owner pointer gives the same identity as a non-const one to the same object, so this
    // is a duplicate.
    EXPECT_FALSE(d.Add(HANDLER(constOwner, Recorder::OnText)));
    d.Invoke("hello");
    EXPECT_EQ(calls, (std::vector<std::string>{"A:hello"}));
}

}  // namespace

TEST_F(DelegateTest, ATextMadeAtRunTimeOutlivesTheStringItCameFrom) {
    Handler<int> handler;
    {
        std::string text = std::string("Made") + "::AtRunTime";
        handler = Handler<int>::Closure(7, [](int) {}, text);
        // A handler that merely pointed at this string's characters would show the new text here,
        // or read freed memory once the scope ends.
        text.assign("overwritten");
    }
    EXPECT_EQ(handler.text(), "Made::AtRunTime");
    EXPECT_EQ(Handler<int>::Closure(8, [](int) {}, std::string("Made::AtRunTime")).text(), handler.text());
}

TEST_F(DelegateTest, ACopyOfADelegateHasItsOwnList) {
    Recorder a("a"), b("b");
    Delegate<int> original;
    original.Add(HANDLER(&a, Recorder::OnValue));
    Delegate<int> copy = original;
    copy.Add(HANDLER(&b, Recorder::OnValue));
    Delegate<int> empty;
    Delegate<int> assigned = original;
    // Assignment replaces the list taken from original with an empty one, so the raise with 3
    // records nothing.
    assigned = empty;
    original.Invoke(1);
    copy.Invoke(2);
    assigned.Invoke(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "a:2", "b:2"}));
    EXPECT_EQ(assigned.count(), 0);
    EXPECT_TRUE(empty.handlers().empty());
}
