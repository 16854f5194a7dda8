#include "LayoutTestSupport.h"

#include <engine/loop/World.h>
#include <engine/ui/Text.h>
#include <engine/ui/layout/ContentSizeFitter.h>
#include <engine/ui/layout/LayoutRebuilder.h>
#include <engine/ui/layout/VerticalLayoutGroup.h>

using FitMode = ContentSizeFitter::FitMode;

TEST_F(LayoutTest, FitterTakesThePreferredSizeOfItsContent) {
    SizedElement* label = MakeSized("Label", nullptr, {180, 40});
    label->minW = 60;
    RectTransform* rect = RectOf(label);
    rect->SetSizeDelta({10, 10});
    auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);

    World::Step();
    // An unconstrained axis is left alone.
    EXPECT_EQ(rect->sizeDelta(), Vector2(180, 10));

    fitter->SetHorizontalFit(FitMode::MinSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    World::Step();
    EXPECT_EQ(rect->sizeDelta(), Vector2(60, 40));
}

TEST_F(LayoutTest, FitterOnAGroupWrapsItsChildren) {
    RectTransform* root = MakeRect("List", nullptr, {300, 10});
    root->SetPivot({0.5f, 1.0f});
    auto* list = root->gameObject()->AddComponent<VerticalLayoutGroup>();
    list->SetPadding({0, 0, 10, 10});
    list->SetSpacing(5);
    list->SetChildForceExpandHeight(false);
    root->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) MakeSized("Row", root, {100, 40});
    const float top = root->position().y + root->rect().yMax();

    World::Step();

    // 10 + 3 x 40 + 2 x 5 + 10; the width is not fitted, the children fill it.
    EXPECT_EQ(root->rect().size(), Vector2(300, 150));
    // Grown about the pivot, here the top edge.
    EXPECT_FLOAT_EQ(root->position().y + root->rect().yMax(), top);
    EXPECT_EQ(PlacedInParent(dynamic_cast<RectTransform*>(root->GetChild(2))), (Placed{0, 100, 300, 40}));

    // One more row is noticed by the next frame's layout.
    MakeSized("Row", root, {100, 40});
    World::Step();
    EXPECT_FLOAT_EQ(root->rect().height, 195);
}

TEST_F(LayoutTest, FitterFollowsATextAsItsContentChanges) {
    RectTransform* rect = MakeRect("Label", nullptr, {100, 10});
    auto* text = rect->gameObject()->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Hi");
    auto* fitter = rect->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(FitMode::PreferredSize);
    fitter->SetVerticalFit(FitMode::PreferredSize);
    World::Step();
    const float shortWidth = rect->rect().width;
    EXPECT_FLOAT_EQ(shortWidth, text->preferredWidth());
    EXPECT_FLOAT_EQ(rect->rect().height, text->preferredHeight());

    // The text tells the layout itself; the fitter grows at the next frame.
    text->SetText("Hi <b>there</b>, a longer line");
    World::Step();
    EXPECT_GT(rect->rect().width, shortWidth);
    EXPECT_FLOAT_EQ(rect->rect().width, text->preferredWidth());

    // At a fixed width the height is that of the wrapped lines.
    fitter->SetHorizontalFit(FitMode::Unconstrained);
    rect->SetSizeDelta({shortWidth * 2, 10});
    World::Step();
    EXPECT_FLOAT_EQ(rect->rect().height, text->preferredHeight());
    EXPECT_GT(rect->rect().height, 40);
}
