// The building panel the game ships: every piece the menu castle drives is
// wired, and the building layer waits hidden until bricks are spent.
#include "ui/widgets/building/MenuBuildingPanelUI.h"
#include "ui/widgets/building/UnitsRoadmapUI.h"

#include "tests/support/ShippedScenesTest.h"

#include <engine/core/Transform.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <gtest/gtest.h>

namespace Vantu::Testing {
namespace {

class MenuBuildingPanelShippedTest : public ShippedScenesTest {};

TEST_F(MenuBuildingPanelShippedTest, EveryPieceIsWiredAndOnlyTheBubbleAndRoadmapWaitForTheCastle) {
    GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
    canvas->AddComponent<Canvas>();
    // Both asserts below must stay fatal, since the rest of the test dereferences the object and
    // its panel component.
    GameObject* made = Instantiate(Resources::Load<GameObject>("UI/Parts/MenuBuildingPanelUI"), canvas->transform());
    ASSERT_NE(made, nullptr);
    auto* panel = made->GetComponent<UI::MenuBuildingPanelUI>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Kind(), PanelKind::MenuBuildingPanel);
    // Init comes before the hidden checks, so they describe the panel after its setup and not just
    // the states saved in the resource.
    panel->Init();
    Transform* root = panel->transform();
    EXPECT_FALSE(root->Find("BuildingBar")->gameObject()->activeSelf());
    EXPECT_FALSE(root->Find("TargetBubble")->gameObject()->activeSelf());
    EXPECT_FALSE(root->Find("UnitsRoadmap")->gameObject()->activeSelf());
    ASSERT_NE(panel->CurrentIconRect(), nullptr);
    // The icon is tested by ancestry and not by its exact path, so it may move around inside
    // BuildingBar but not out of it.
    EXPECT_TRUE(panel->CurrentIconRect()->IsChildOf(root->Find("BuildingBar")));
    ASSERT_NE(panel->TargetPartRect.Get(), nullptr);

    // The bar and the roadmap are still inactive at this call, so this also shows that the setter
    // reaches hidden objects.
    panel->SetCurrentBuildValue(420);
    EXPECT_EQ(root->Find("BuildingBar/Current/Count")->gameObject()->GetComponent<Text>()->text(), "420");
    EXPECT_EQ(root->Find("UnitsRoadmap")->gameObject()->GetComponent<UI::UnitsRoadmapUI>()->Progress(), 420);
    panel->SetTargetValue(75, true);
    // Both looks receive the 75, though passing true switches on BuildPhase alone, so the hidden
    // look holds the current value too.
    for (const char* look : {"TargetBubble/BuildPhase/Count", "TargetBubble/PreviewPhase/Count"}) {
        EXPECT_EQ(root->Find(look)->gameObject()->GetComponent<Text>()->text(), "75") << look;
    }
    EXPECT_TRUE(root->Find("TargetBubble/BuildPhase")->gameObject()->activeSelf());
    EXPECT_FALSE(root->Find("TargetBubble/PreviewPhase")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Vantu::Testing
