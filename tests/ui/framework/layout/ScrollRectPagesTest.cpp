/*
 * Checks a scroll view that comes to rest on whole pages. The tests move it by a simulated
 * release, a scripted finger, a relative jump or an immediate reset, let it settle where it eases,
 * and compare the normalised position with the page ids. The last test ties a title label to the
 * same view and reads the name of the page shown.
 */
#include "ui/framework/layout/ScrollRectPages.h"
#include "ui/framework/layout/UIScrollPageTitle.h"

#include "LayoutFixture.h"

#include <engine/input/ScriptedInput.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/Text.h>
#include <engine/ui/events/EventData.h>

#include <gtest/gtest.h>

#include <vector>

namespace Vantu::UI {
namespace {

/// A 1000 x 400 view at (40, 100) over five 1000-wide pages side by side:
/// page i shows at normalised x i / 4.
class ScrollRectPagesTest : public Testing::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        GameObject* view = MakeElement("View", {40, 100, 1000, 400}, nullptr, false);
        view->AddComponent<Graphic>();
        pages = view->AddComponent<ScrollRectPages>();
        pages->SetVertical(false);
        GameObject* content = MakeElement("Content", {0, 0, 5000, 400}, view->transform());
        // The content is 5000 wide in a 1000 wide view, so it can travel 4000 units, and one page
        // is 1000 / 4000 = 0.25 of that.
        for (int i = 0; i < 5; ++i) MakeElement("Page" + std::to_string(i), {i * 1000.0f, 0, 1000, 400}, content->transform());
        pages->SetContent(Rect(content));
        pages->onValueChanged.AddListener(Handler<Vector2>::Closure(1, [this](Vector2 v) { values.push_back(v); }, "log"));
        view->SetActive(true);
        World::Step();
    }

    float Shown() const { return pages->normalizedPosition().x; }
    // Three seconds at 60 frames a second, ample time for the easing to end.
    void Settle() { World::StepFrames(180); }

    ScrollRectPages* pages = nullptr;
    std::vector<Vector2> values;
};

TEST_F(ScrollRectPagesTest, FivePagesAreAQuarterApart) {
    EXPECT_FLOAT_EQ(pages->ContentNormalizedStep(), 0.25f);
    EXPECT_EQ(pages->GetCurrentPageId(), 0);
}

TEST_F(ScrollRectPagesTest, AReleaseSettlesOnThePageNearestWhereItAims) {
    struct Case {
        float releasedAt;
        float velocityX;  // content units per second; the screen is 1080 wide
        float settlesAt;
    };
    // Half-way between pages 2 and 3 is 0.625, so at rest 0.60 falls back and 0.63 goes on. A
    // positive velocity moves the content right, toward lower pages.
    const Case cases[] = {
        {0.60f, 0.0f, 0.50f},      // a slow drag let go past page 2
        {0.63f, 0.0f, 0.75f},      // just past the half-way mark, at rest
        {0.63f, 10.0f, 0.50f},     // the same with a small speed back toward page 2
        {0.50f, -1.0e6f, 0.75f},   // a wild flick goes one page further, no more
        {0.95f, -5000.0f, 1.00f},  // and never past the last page
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.releasedAt);
        // Position and velocity are set by hand and only the end of a drag is sent, so each row
        // controls exactly what the release sees.
        pages->SetHorizontalNormalizedPosition(c.releasedAt);
        pages->SetVelocity({c.velocityX, 0});
        PointerEventData release;
        pages->OnEndDrag(release);
        Settle();
        EXPECT_NEAR(Shown(), c.settlesAt, 1e-3f);
        // The expected positions are multiples of 0.25, which a float holds exactly, so the cast
        // cannot round down to the page before.
        EXPECT_EQ(pages->GetCurrentPageId(), static_cast<int>(c.settlesAt * 4));
        EXPECT_EQ(pages->GetTargetPageEndPosition(), c.settlesAt);
    }
}

TEST_F(ScrollRectPagesTest, AFingerDragSnapsToAPageOnceReleased) {
    ScriptedInput input;
    // The finger covers 600 of a page's 1000 units, already more than half, so page 1 is the least
    // that can follow; speed at the release may carry it further.
    input.Drag({900, 300}, {300, 300}, 120);  // 5 px a frame to the left
    Settle();
    EXPECT_GE(pages->GetCurrentPageId(), 1);
    EXPECT_NEAR(Shown(), pages->GetCurrentPageEndPosition(), 1e-3f);
}

TEST_F(ScrollRectPagesTest, JumpingPastTheLastPageKeepsTheTargetThere) {
    pages->ResetPosition(4);
    // JumpTo takes a number of pages to move, while ResetPosition takes a page index.
    pages->JumpTo(1);
    EXPECT_EQ(pages->TargetPosition().x, 1.0f);
    EXPECT_EQ(pages->GetTargetPageId(), 4);
    // Ends on page 3, which shows that the jump past the end was dropped and not saved up: one
    // step back from 4, not from 5.
    pages->JumpTo(-1);
    Settle();
    EXPECT_EQ(pages->GetCurrentPageId(), 3);
    EXPECT_NEAR(Shown(), 0.75f, 1e-3f);
}

TEST_F(ScrollRectPagesTest, ResetShowsThePageAtOnceAndTellsTheListeners) {
    // Drops what was logged during set-up, so the first value left is the one sent by the reset.
    values.clear();
    pages->ResetPosition(2);
    EXPECT_NEAR(Shown(), 0.5f, 1e-4f);
    ASSERT_FALSE(values.empty());
    EXPECT_EQ(values.front(), Vector2(0.5f, 0.0f));
}

TEST_F(ScrollRectPagesTest, TheTitleFollowsThePageShown) {
    GameObject* label = MakeElement("Title", {0, 600, 400, 100}, nullptr, false);
    label->AddComponent<Text>();
    auto* title = label->AddComponent<UIScrollPageTitle>();
    label->SetActive(true);
    title->SetScrollRectPages(pages);
    title->Setup({"Castle", "Forest", "Desert", "Snow", "Sea"});
    pages->ResetPosition(2);
    // Read without a frame in between: the title has to change within the reset itself.
    EXPECT_EQ(label->GetComponent<Text>()->text(), "Desert");
    pages->JumpTo(1);
    Settle();
    EXPECT_EQ(label->GetComponent<Text>()->text(), "Snow");
}

}  // namespace
}  // namespace Vantu::UI
