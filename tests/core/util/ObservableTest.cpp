/*
 * Pins down which events Observable and ObservableList raise, in what order and with what
 * arguments. The tests attach closures that turn events into text or count them, change the value,
 * and compare the result with the expected sequence. Order matters as much as content here, since
 * listeners may rely on the value being up to date when they are called.
 */
#include "core/util/Observable.h"
#include "core/util/ObservableList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vantu::Utils::Observable;
using Vantu::Utils::ObservableList;

namespace {

/// Records the events of an observable list as "Event(item)" texts.
struct ListRecorder {
    std::vector<std::string> events;

    // The handlers capture this, so the recorder must stay alive and at the same address for as
    // long as the list can raise events.
    explicit ListRecorder(ObservableList<int>& list) {
        list.OnAddedEvent.Add(Handler<int>::Closure(
            1, [this](int item) { events.push_back("Added(" + std::to_string(item) + ")"); }, "added"));
        list.OnRemovedEvent.Add(Handler<int>::Closure(
            1, [this](int item) { events.push_back("Removed(" + std::to_string(item) + ")"); }, "removed"));
        // Updated carries the whole list rather than one item, so its size is recorded, which
        // shows whether the change had already been made when the event was raised.
        list.OnUpdatedEvent.Add(Handler<std::vector<int>>::Closure(
            1, [this](const std::vector<int>& all) { events.push_back("Updated(" + std::to_string(all.size()) + ")"); },
            "updated"));
    }
};

}  // namespace

TEST(Observable, AChangeRaisesUpdatedThenChangedWithNewAndOld) {
    Observable<int> value(3);
    std::vector<std::string> events;
    value.OnUpdatedEvent.Add(Handler<int>::Closure(
        1, [&events](int v) { events.push_back("Updated(" + std::to_string(v) + ")"); }, "updated"));
    value.OnChangedEvent.Add(Handler<int, int>::Closure(
        1,
        [&events](int now, int old) {
            events.push_back("Changed(" + std::to_string(now) + "," + std::to_string(old) + ")");
        },
        "changed"));

    // Writing the value already held raises neither event.
    value.SetValue(3);
    EXPECT_TRUE(events.empty());

    value.SetValue(4);
    EXPECT_EQ(events, (std::vector<std::string>{"Updated(4)", "Changed(4,3)"}));

    // SetSilent stores the value without raising anything: the two events from before remain the
    // only ones, while the value reads 9.
    value.SetSilent(9);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(static_cast<int>(value), 9);
}

TEST(Observable, TwoEmptyValuesCountAsEqual) {
    // A null pointer is the "no value" case: writing null over null must count as no change.
    Observable<const char*> value(nullptr);
    int raised = 0;
    value.OnUpdatedEvent.Add(Handler<const char*>::Closure(1, [&raised](const char*) { ++raised; }, "updated"));
    value.SetValue(nullptr);
    EXPECT_EQ(raised, 0);
}

TEST(ObservableList, AddAndRemoveRaiseUpdatedFirst) {
    ObservableList<int> list;
    ListRecorder recorder(list);

    list.Add(5);
    list.Add(6);
    EXPECT_TRUE(list.Remove(5));
    // With 5 gone, 6 has moved to index 0, so this empties the list and reports the item that was
    // removed, not its index.
    list.RemoveAt(0);

    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Updated(1)", "Added(5)", "Updated(2)", "Added(6)",
                                                         "Updated(1)", "Removed(5)", "Updated(0)", "Removed(6)"}));
}

TEST(ObservableList, RemovingAnAbsentItemReturnsFalseAndRaisesNothing) {
    ObservableList<int> list(std::vector<int>{1, 2});
    ListRecorder recorder(list);
    EXPECT_FALSE(list.Remove(7));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(list.Count(), 2);
}

TEST(ObservableList, InsertAndAddRangeRaiseOnlyUpdated) {
    ObservableList<int> list(std::vector<int>{1});
    ListRecorder recorder(list);
    list.Insert(0, 0);
    // Two items go in with one Updated, the count going from 2 straight to 4, and no Added for
    // either of them.
    list.AddRange({2, 3});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Updated(2)", "Updated(4)"}));
    EXPECT_EQ(list.Value(), (std::vector<int>{0, 1, 2, 3}));
}

TEST(ObservableList, ClearRaisesRemovedForEachItemInOrderAndNoUpdate) {
    ObservableList<int> list(std::vector<int>{4, 5, 6});
    ListRecorder recorder(list);
    list.Clear();
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Removed(4)", "Removed(5)", "Removed(6)"}));
    EXPECT_EQ(list.Count(), 0);
}

TEST(ObservableList, IndexerWritesSilentlyAndAnEqualListChangesNothing) {
    ObservableList<int> list(std::vector<int>{1, 2});
    ListRecorder recorder(list);

    // The indexer turns the list into {1, 9} without an event. The SetValue that follows compares
    // contents, finds them equal and stays silent too.
    list[1] = 9;
    list.SetValue({1, 9});
    EXPECT_TRUE(recorder.events.empty());

    list.SetValue({7});
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"Updated(1)"}));
    EXPECT_EQ(list.IndexOf(7), 0);
    EXPECT_EQ(list.IndexOf(1), -1);
    EXPECT_EQ(list.Find([](int v) { return v > 5; }), 7);
    // With no match, Find gives 0 for int, so a caller cannot tell that from a stored 0 that
    // matched.
    EXPECT_EQ(list.Find([](int v) { return v > 50; }), 0);
}
