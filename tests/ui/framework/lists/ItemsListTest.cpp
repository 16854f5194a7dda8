/*
 * Drives a list of pooled rows and headers inside a small UI scene: taking rows, giving them back
 * on disable or on DeInit, and scrolling to a row. Rows come from JSON templates through a real
 * PoolService, so a test can compare the list's own counts with what the pool reports as taken.
 * SetListSizeLikeContent has to run after the rows are added and before a scroll, since the scroll
 * limits depend on the content's height.
 */
#include "tests/ui/framework/buttons/WidgetFixture.h"

#include "core/events/ServicesEvents.h"
#include "core/services/pools/PoolService.h"
#include "ui/framework/lists/ItemsList.h"
#include "ui/framework/lists/ListHeader.h"
#include "ui/framework/panels/UIElement.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/ui/Text.h>
#include <engine/ui/layout/VerticalLayoutGroup.h>

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

using namespace Vantu;
using namespace Vantu::Testing;

namespace {

class TestRow : public UI::UIElement {};

// Opens up what the tests must control: the content parent, normally a protected matter of the
// list, and whether disabling clears it.
class TestList : public UI::ItemsList<TestRow> {
public:
    // Static, so a value set by one test would carry over to the next; SetUp puts it back to true.
    static inline bool autoClear = true;
    bool AutoClearOnDisable() const override { return autoClear; }
    void SetContent(::RectTransform* content) { _contentParent = content; }
};

/// A list 600 high whose content hangs from its top edge and stacks rows
/// 100 high downwards, with the rows and headers taken from real pools.
class ItemsListTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        TestList::autoClear = true;
        TypeRegistry::RegisterComponent<TestRow>("TestRow");
        WriteResource("Poolable/TestRow", R"({"name": "TestRow", "components": [
            {"type": "RectTransform", "sizeDelta": [500, 100]}, {"type": "TestRow"}]})");
        WriteResource("Poolable/ListHeader", R"({"name": "ListHeader", "components": [
            {"type": "RectTransform", "sizeDelta": [500, 100]},
            {"type": "ListHeader", "_headerText": {"ref": "Label", "type": "Text"}}],
            "children": [{"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]})");
        // The pool service exists before the list is built, and the templates before either, so
        // the first row can be taken at once.
        pools = GameObject::Create("Services")->AddComponent<PoolService>();

        GameObject* object = UITestScene::MakeElement(canvas->transform(), "List", {0, 0, 500, 600});
        // The list is switched off while it is put together, so that its content parent is already
        // set when it is enabled.
        object->SetActive(false);
        list = object->AddComponent<TestList>();
        GameObject* content = UITestScene::MakeElement(object->transform(), "Content", {0, 0, 500, 0});
        auto* rect = static_cast<RectTransform*>(content->transform());
        // With anchors and pivot at the top-left corner, anchored y is 0 at the start and grows as
        // the content moves up, so ContentY() reads directly as the distance scrolled.
        rect->SetAnchorMin({0, 1});
        rect->SetAnchorMax({0, 1});
        rect->SetPivot({0, 1});
        rect->SetAnchoredPosition({0, 0});
        auto* layout = content->AddComponent<VerticalLayoutGroup>();
        // The layout leaves row heights alone, so each keeps the 100 of its template and the
        // expected positions stay multiples of 100.
        layout->SetChildControlHeight(false);
        layout->SetChildForceExpandHeight(false);
        list->SetContent(rect);
        object->SetActive(true);
    }

    // A failed assertion in here leaves just this helper; the calling test carries on.
    void AddRows(int count) {
        for (int i = 0; i < count; ++i) ASSERT_NE(list->InstantiateItem(), nullptr);
    }
    int Taken(std::type_index type) const { return pools->GetPool(type)->TakenCount(); }
    float ContentY() const { return list->GetContentParent()->anchoredPosition().y; }

    PoolService* pools = nullptr;
    TestList* list = nullptr;
};

TEST_F(ItemsListTest, RowsAndHeadersComeFromThePoolsInTakeOrderAtScaleOne) {
    TestRow* first = list->InstantiateItem();
    UI::ListHeader* header = list->InstantiateHeader("Rare");
    TestRow* second = list->InstantiateItem();

    Transform* content = list->GetContentParent();
    ASSERT_EQ(content->childCount(), 3);
    EXPECT_EQ(content->GetChild(0), first->transform());
    EXPECT_EQ(content->GetChild(1), header->transform());
    EXPECT_EQ(content->GetChild(2), second->transform());
    EXPECT_EQ(header->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text(), "Rare");
    EXPECT_EQ(second->transform()->localScale(), Vector3::one());
    // Item indices leave headers out: the second row is child 2 of the content but item 1, and
    // index 2 is already past the end.
    EXPECT_EQ(list->GetItem(1), second);
    EXPECT_EQ(list->GetItem(2), nullptr);
    EXPECT_EQ(list->GetItem(-1), nullptr);
}

TEST_F(ItemsListTest, DisablingGivesEverythingBackUnlessTheListKeepsItsRows) {
    for (bool autoClear : {true, false}) {
        SCOPED_TRACE(autoClear ? "auto clear" : "keeps rows");
        TestList::autoClear = autoClear;
        AddRows(3);
        list->InstantiateHeader("Epic");

        list->gameObject()->SetActive(false);

        EXPECT_EQ(list->ItemsCount(), autoClear ? 0 : 3);
        EXPECT_EQ(list->HeadersCount(), autoClear ? 0 : 1);
        EXPECT_EQ(Taken(typeid(TestRow)), autoClear ? 0 : 3);
        EXPECT_EQ(Taken(typeid(UI::ListHeader)), autoClear ? 0 : 1);
        // Brings the list back and drops the rows that the keeping pass left in it, after its
        // counts have been compared.
        list->gameObject()->SetActive(true);
        list->ClearItems();
    }
}

TEST_F(ItemsListTest, DeInitLeavesTheReturnToThePoolsAndForgetsTheRows) {
    AddRows(2);
    list->InstantiateHeader("Epic");
    ServicesEvents::DeInit();  // the pool service takes every copy back itself
    EXPECT_EQ(list->ItemsCount(), 0);
    EXPECT_EQ(list->HeadersCount(), 0);
    EXPECT_EQ(Taken(typeid(TestRow)), 0);

    // One new row gives exactly one child, so the copies taken back by the service no longer hang
    // under the content.
    AddRows(1);
    EXPECT_EQ(list->GetContentParent()->childCount(), 1);
}

TEST_F(ItemsListTest, ScrollingCentresTheRowWithinTheContent) {
    AddRows(10);
    list->SetListSizeLikeContent();
    ASSERT_FLOAT_EQ(list->GetContentParent()->rect().height, 1000.0f);

    // Row i is centred 100 i + 50 below the content's top; the list is 600 high.
    struct Case {
        int row;
        float y;
    };
    // The target is the row's centre minus half the list, held between 0 and 1000 - 600 = 400. Row
    // 5 gives 550 - 300 = 250, row 0 gives -250 and stops at 0, row 9 gives 650 and stops at 400.
    // Row 4 comes last and leaves 150, which the calls below must not change.
    for (const Case& c : {Case{0, 0.0f}, Case{5, 250.0f}, Case{9, 400.0f}, Case{4, 150.0f}}) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        list->ScrollToItem(c.row, 0.0f);
        EXPECT_FLOAT_EQ(ContentY(), c.y);
    }
    // Past the end, or a row of no list: nothing moves.
    list->ScrollToItem(10, 0.0f);
    list->ScrollToItem(nullptr, 0.0f);
    EXPECT_FLOAT_EQ(ContentY(), 150.0f);
}

TEST_F(ItemsListTest, ContentShorterThanTheListStaysAtItsStart) {
    AddRows(3);
    list->SetListSizeLikeContent();
    // Row 2 would ask for 250 - 300 = -50, and 300 of content in a list of 600 leaves no room to
    // scroll.
    list->ScrollToItem(2, 0.0f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

TEST_F(ItemsListTest, AnAnimatedScrollEasesThereInRealTime) {
    AddRows(10);
    list->SetListSizeLikeContent();
    // With the time scale at zero, a scroll that ran on game time would never move.
    Time::SetTimeScale(0.0f);

    list->ScrollToItem(5, 0.5f);
    EXPECT_FLOAT_EQ(ContentY(), 0.0f);
    World::StepSeconds(0.25f);
    // Halfway through the 0.5 s the bounds are wide, so the test holds for different easing
    // curves; the next step brings the total to 0.6 s, past the end.
    EXPECT_GT(ContentY(), 50.0f);
    EXPECT_LT(ContentY(), 200.0f);
    World::StepSeconds(0.35f);
    EXPECT_FLOAT_EQ(ContentY(), 250.0f);
}

TEST_F(ItemsListTest, TheViewportCanTakeTheContentsHeight) {
    AddRows(4);
    // Four rows of 100 shrink the list itself from 600 to 400.
    list->SetVieportSizeLikeContent();
    EXPECT_FLOAT_EQ(list->RectTransform()->rect().height, 400.0f);
}

}  // namespace
