/*
 * Checks when layouts are rebuilt: which root a mark ends up on, when the pass runs within a
 * frame, in which order roots are served and what leaves a layout alone. Most tests build rows
 * with MakeRow, step the world once to settle the marks left by construction, change something and
 * step again. Positions show the result of a pass, while the input counters of SizedElement show
 * how many passes took place. The remaining tests cover roots that vanish while marked, elements
 * that throw and marks made during a pass.
 */
#include "LayoutTestSupport.h"
#include "../../../support/HookProbe.h"

#include <engine/core/LogCapture.h>
#include <engine/loop/World.h>
#include <engine/ui/layout/ContentSizeFitter.h>
#include <engine/ui/layout/HorizontalLayoutGroup.h>
#include <engine/ui/layout/LayoutRebuilder.h>
#include <engine/ui/layout/VerticalLayoutGroup.h>

#include <stdexcept>
#include <vector>

namespace {

// Expansion is off and no spacing or padding is set, so with the default alignment a child's left
// edge is simply the sum of the preferred widths before it.
HorizontalLayoutGroup* MakeRow(const std::string& name, Transform* parent, Vector2 size = {400, 100}) {
    RectTransform* rect = MakeRect(name, parent, size);
    auto* row = rect->gameObject()->AddComponent<HorizontalLayoutGroup>();
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    return row;
}

}  // namespace

TEST_F(LayoutTest, MarkedLayoutIsRebuiltAfterLateUpdateOfTheSameStep) {
    HorizontalLayoutGroup* row = MakeRow("Row", nullptr);
    SizedElement* a = MakeSized("A", row->rectTransform(), {50, 30});
    RectTransform* b = RectOf(MakeSized("B", row->rectTransform(), {60, 30}));
    // Serves the marks that building the row left behind, so that what follows starts from a
    // settled layout.
    World::Step();
    ASSERT_FLOAT_EQ(PlacedInParent(b).left, 50);

    auto* probe = GameObject::Create("Probe")->AddComponent<HookProbe>();
    // A value no placement here gives, so the check below also fails if the hook does not run.
    float seenInLateUpdate = -1;
    probe->onLateUpdate = [&](HookProbe&) { seenInLateUpdate = PlacedInParent(b).left; };
    // A bare field write, which the layout cannot notice; the mark on the next line is what brings
    // the rebuild.
    a->prefW = 80;
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(a));
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 50) << "nothing moves before the Layout phase";

    World::Step();
    EXPECT_FLOAT_EQ(seenInLateUpdate, 50);
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 80);
}

// A mark is stored on the topmost group of an unbroken chain of layout groups, because a leaf's
// new size may change each group above it. Plain ends the climb as it has no group.
TEST_F(LayoutTest, MarkClimbsToTheTopmostGroup) {
    RectTransform* plain = MakeRect("Plain", nullptr);
    HorizontalLayoutGroup* outer = MakeRow("Outer", plain);
    HorizontalLayoutGroup* inner = MakeRow("Inner", outer->rectTransform());
    RectTransform* leaf = RectOf(MakeSized("Leaf", inner->rectTransform(), {10, 10}));
    RectTransform* loose = MakeRect("Loose", plain);
    World::Step();
    ASSERT_EQ(LayoutRebuilder::pendingCount(), 0);

    LayoutRebuilder::MarkLayoutForRebuild(leaf);
    LayoutRebuilder::MarkLayoutForRebuild(inner->rectTransform());
    // Nothing controls these: no mark.
    LayoutRebuilder::MarkLayoutForRebuild(loose);
    LayoutRebuilder::MarkLayoutForRebuild(plain);
    LayoutRebuilder::MarkLayoutForRebuild(nullptr);

    // The marks on leaf and inner both reach outer and count once; the other three add nothing,
    // the null one included.
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 1);
    EXPECT_TRUE(LayoutRebuilder::IsPending(outer->rectTransform()));

    // A disabled outer group no longer takes the mark.
    outer->SetEnabled(false);
    // Serves the marks made so far, so that the one found on inner below comes from the new call.
    World::Step();
    LayoutRebuilder::MarkLayoutForRebuild(leaf);
    EXPECT_TRUE(LayoutRebuilder::IsPending(inner->rectTransform()));
}

// Guards against a layout that keeps itself busy: if its own resizing counted as a change, each
// frame would run a full pass again.
TEST_F(LayoutTest, AnUnchangedLayoutIsNotRebuiltAgain) {
    HorizontalLayoutGroup* row = MakeRow("Row", nullptr);
    SizedElement* a = MakeSized("A", row->rectTransform(), {50, 30});
    // A root without a group, resized by its own fitter, which is the second way a pass can change
    // a rectangle.
    RectTransform* fitted = RectOf(MakeSized("Fitted", nullptr, {70, 20}));
    fitted->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    auto* fittedElement = fitted->gameObject()->GetComponent<SizedElement>();

    World::StepFrames(3);

    // The passes resize rectangles, which must not mark their own layout again.
    EXPECT_EQ(a->horizontalInputs, 1);
    EXPECT_EQ(a->verticalInputs, 1);
    EXPECT_EQ(fittedElement->horizontalInputs, 1);
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 0);
}

TEST_F(LayoutTest, ChildrenAddedRemovedOrToggledAreNoticed) {
    HorizontalLayoutGroup* row = MakeRow("Row", nullptr);
    RectTransform* a = RectOf(MakeSized("A", row->rectTransform(), {50, 30}));
    RectTransform* b = RectOf(MakeSized("B", row->rectTransform(), {60, 30}));
    World::Step();

    RectTransform* c = RectOf(MakeSized("C", row->rectTransform(), {70, 30}));
    World::Step();
    // Behind A and B: 50 + 60.
    EXPECT_FLOAT_EQ(PlacedInParent(c).left, 110);

    a->gameObject()->SetActive(false);
    World::Step();
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 0);
    EXPECT_FLOAT_EQ(PlacedInParent(c).left, 60);

    a->gameObject()->SetActive(true);
    // The order is now A, C, B, so C starts at 50 and B at 50 + 70 = 120.
    b->SetAsLastSibling();
    World::Step();
    EXPECT_FLOAT_EQ(PlacedInParent(c).left, 50);
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 120);

    Object::Destroy(c->gameObject());
    World::Step();  // the child goes at the end of this frame
    World::Step();
    EXPECT_EQ(row->rectChildren(), (std::vector<RectTransform*>{a, b}));
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 50);
}

TEST_F(LayoutTest, DestroyedChildIsNeverHandedOut) {
    HorizontalLayoutGroup* row = MakeRow("Row", nullptr);
    RectTransform* a = RectOf(MakeSized("A", row->rectTransform(), {50, 30}));
    RectTransform* gone = RectOf(MakeSized("Gone", row->rectTransform(), {50, 30}));
    // Fills the group's child list with both children, so that there is an entry to go stale.
    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());

    Object::DestroyImmediate(gone->gameObject());

    // Before any new pass, a subclass reading the list sees only live children.
    EXPECT_EQ(row->rectChildren(), (std::vector<RectTransform*>{a}));
}

TEST_F(LayoutTest, MarkedRootDestroyedOrHiddenBeforeTheLayoutPhaseIsSkipped) {
    HorizontalLayoutGroup* doomed = MakeRow("Doomed", nullptr);
    MakeSized("A", doomed->rectTransform(), {50, 30});
    HorizontalLayoutGroup* hidden = MakeRow("Hidden", nullptr);
    SizedElement* h = MakeSized("H", hidden->rectTransform(), {50, 30});
    // Adding a group and its children marks it, without a call to MarkLayoutForRebuild.
    ASSERT_EQ(LayoutRebuilder::pendingCount(), 2);

    Object::DestroyImmediate(doomed->gameObject());
    hidden->gameObject()->SetActive(false);
    World::Step();

    // The pass skipped the hidden root, yet its mark was dropped too and does not linger until it
    // is shown again.
    EXPECT_EQ(h->horizontalInputs, 0);
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 0);

    // Woken again, it lays out.
    hidden->gameObject()->SetActive(true);
    World::Step();
    EXPECT_EQ(h->horizontalInputs, 1);
}

// Outer roots go first because their layout may resize what lies deeper. Among roots of equal
// depth, creation order keeps the result independent of the order of the marks.
TEST_F(LayoutTest, RootsAreRebuiltShallowestFirstThenInCreationOrder) {
    std::vector<std::string> journal;
    RectTransform* holder = MakeRect("Holder", nullptr);
    // Created before the other two but two levels down, so creation order alone would put it
    // first.
    HorizontalLayoutGroup* deep = MakeRow("Deep", MakeRect("Mid", holder));
    HorizontalLayoutGroup* first = MakeRow("First", nullptr);
    HorizontalLayoutGroup* second = MakeRow("Second", nullptr);
    for (HorizontalLayoutGroup* g : {deep, first, second}) {
        MakeSized(g->name() + "Item", g->rectTransform(), {10, 10})->journal = &journal;
    }

    World::Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"FirstItem", "SecondItem", "DeepItem"}));

    journal.clear();
    // Marked in the order second, deep, first, to show that the order of marking has no effect.
    second->SetSpacing(3);
    deep->SetSpacing(3);
    first->SetSpacing(3);
    World::Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"FirstItem", "SecondItem", "DeepItem"}));
}

TEST_F(LayoutTest, ForceRebuildLaysOutAtOnceAndClearsTheMark) {
    HorizontalLayoutGroup* row = MakeRow("Row", nullptr);
    SizedElement* a = MakeSized("A", row->rectTransform(), {50, 30});
    RectTransform* b = RectOf(MakeSized("B", row->rectTransform(), {60, 30}));
    // Still owed from construction, which gives the forced rebuild a mark to clear.
    ASSERT_TRUE(LayoutRebuilder::IsPending(row->rectTransform()));

    LayoutRebuilder::ForceRebuildLayoutImmediate(row->rectTransform());

    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 50);
    EXPECT_FALSE(LayoutRebuilder::IsPending(row->rectTransform()));
    World::Step();
    // The step found nothing left to do; a mark that survived would have raised the count to 2.
    EXPECT_EQ(a->horizontalInputs, 1);
    // Null is accepted and ignored.
    LayoutRebuilder::ForceRebuildLayoutImmediate(nullptr);
}

TEST_F(LayoutTest, ResizedRootGroupReflowsAndNestedGroupsWaitForTheirParent) {
    RectTransform* panel = MakeRect("Panel", nullptr, {400, 100});
    HorizontalLayoutGroup* row = MakeRow("Row", panel);
    // Stretched over the panel: the panel's size is the row's.
    row->rectTransform()->SetAnchorMin({0, 0});
    row->rectTransform()->SetAnchorMax({1, 1});
    // With anchors on opposite corners the size delta is added to the parent's size, so zero makes
    // the row exactly as large as the panel.
    row->rectTransform()->SetSizeDelta({0, 0});
    // Aligned to the right so that a change of width shows in the child's place: 400 - 50 = 350,
    // then 300 - 50 = 250. Aligned left, it would stay at 0 in both cases.
    row->SetChildAlignment(TextAnchor::UpperRight);
    RectTransform* a = RectOf(MakeSized("A", row->rectTransform(), {50, 30}));
    World::Step();
    ASSERT_FLOAT_EQ(PlacedInParent(a).left, 350);

    panel->SetSizeDelta({300, 100});
    World::Step();
    EXPECT_FLOAT_EQ(PlacedInParent(a).left, 250);

    // Moving the panel keeps the layout as it is.
    panel->SetAnchoredPosition({20, 0});
    // Checked without a step in between, since a step would serve a wrong mark and hide it.
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 0);
}

// A reset drops the marks, but rebuilding must work again for whatever is created afterwards.
TEST_F(LayoutTest, TheLayoutPhaseComesBackAfterAWorldReset) {
    MakeRow("Before", nullptr);
    ASSERT_EQ(LayoutRebuilder::pendingCount(), 1);
    World::Reset();
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 0);

    HorizontalLayoutGroup* row = MakeRow("After", nullptr);
    RectTransform* b = RectOf(MakeSized("B", row->rectTransform(), {60, 30}));
    MakeSized("A", row->rectTransform(), {50, 30});
    // Makes the order A, B against the order of creation. B at 50 can then come only from a pass
    // that read the new order.
    b->SetAsLastSibling();
    World::Step();
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 50);
}

// One faulty element must not stop the pass: the error goes to the log, and the children after it
// still get their places.
TEST_F(LayoutTest, AThrowingElementIsLoggedAndTheRestIsLaidOut) {
    // Created before the step so that it is listening when the element throws.
    LogCapture log;
    HorizontalLayoutGroup* row = MakeRow("Row", nullptr);
    SizedElement* bad = MakeSized("Bad", row->rectTransform(), {50, 30});
    bad->onHorizontalInput = [] { throw std::runtime_error("broken element"); };
    RectTransform* b = RectOf(MakeSized("B", row->rectTransform(), {60, 30}));

    World::Step();

    EXPECT_TRUE(log.Contains("broken element"));
    // The throw does not cost Bad its place: its preferred width of 50 still counts for the child
    // behind it.
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 50);
    // The layout still takes marks afterwards.
    bad->onHorizontalInput = nullptr;
    bad->prefW = 70;
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(bad));
    World::Step();
    EXPECT_FLOAT_EQ(PlacedInParent(b).left, 70);
}

TEST_F(LayoutTest, AMarkForAnotherRootDuringAPassIsServedInTheSameFrame) {
    HorizontalLayoutGroup* first = MakeRow("First", nullptr);
    SizedElement* trigger = MakeSized("Trigger", first->rectTransform(), {10, 10});
    HorizontalLayoutGroup* second = MakeRow("Second", nullptr);
    SizedElement* target = MakeSized("Target", second->rectTransform(), {10, 10});
    RectTransform* after = RectOf(MakeSized("After", second->rectTransform(), {10, 10}));
    World::Step();

    // Set after the first step, so the hook does not fire while the layouts are being settled.
    trigger->onHorizontalInput = [&] {
        target->prefW = 40;
        LayoutRebuilder::MarkLayoutForRebuild(RectOf(target));
    };
    // Marks first alone. Second is settled at this point and is marked from inside first's pass.
    LayoutRebuilder::MarkLayoutForRebuild(RectOf(trigger));
    World::Step();

    // Moved from 10 to 40 within one step, so the late mark was served before the frame ended.
    EXPECT_FLOAT_EQ(PlacedInParent(after).left, 40);
    EXPECT_EQ(LayoutRebuilder::pendingCount(), 0);
}
