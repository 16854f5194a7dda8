#include "ui/widgets/UIHelper.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Screen.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/layout/VerticalLayoutGroup.h>

#include <gtest/gtest.h>

using Vantu::UI::UIHelper;

namespace {

class UIHelperTest : public WorldTest {};

TEST_F(UIHelperTest, TheReferenceWidthFollowsTheScreensAspectAt1920High) {
    struct Case {
        int width, height;
        float referenceWidth;
    };
    for (const Case& c : {Case{1080, 1920, 1080.0f}, Case{1440, 2560, 1080.0f}, Case{1536, 2048, 1440.0f},
                          Case{900, 1920, 900.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        Screen::SetResolution(c.width, c.height);
        EXPECT_FLOAT_EQ(UIHelper::GetScreenWidth(), c.referenceWidth);
    }
    EXPECT_FLOAT_EQ(UIHelper::GetScreenHeight(), 1920.0f);
}

TEST_F(UIHelperTest, AForcedLayoutPlacesTheChildrenInTheSameFrame) {
    GameObject* root = GameObject::Create<RectTransform>("Root");
    static_cast<RectTransform*>(root->transform())->SetSizeDelta({300, 600});
    auto* group = root->AddComponent<VerticalLayoutGroup>();
    group->SetChildControlHeight(false);
    group->SetChildForceExpandHeight(false);
    group->SetSpacing(10);
    RectTransform* rows[2];
    for (RectTransform*& row : rows) {
        row = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Row", root->transform())->transform());
        row->SetSizeDelta({100, 50});
    }

    UIHelper::ForceUpdateLayout(group);

    EXPECT_FLOAT_EQ(group->minHeight(), 110.0f);
    EXPECT_FLOAT_EQ(rows[1]->anchoredPosition().y - rows[0]->anchoredPosition().y, -60.0f);
    UIHelper::ForceUpdateLayout(static_cast<LayoutGroup*>(nullptr));  // nothing to lay out
}

}  // namespace
