/*
 * Checks the grid mesh that a helper component supplies to an image. The static grid functions are
 * tested alone first, then an image and its helper are enabled together and the mesh is read from
 * the image. In both enabled cases the grid has two points a side, the smallest that still forms a
 * cell.
 */
#include "ui/framework/layout/FlexImageHelperUI.h"
#include "ui/framework/layout/FlexImageUI.h"

#include "LayoutFixture.h"

#include "core/util/Debug.h"

#include <engine/core/LogCapture.h>
#include <engine/ui/Sprite.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Vantu::UI {
namespace {

using FlexImageUITest = Testing::LayoutFixture;

TEST_F(FlexImageUITest, TheGridHasTwoTrianglesPerCellFromEachLowerLeftPoint) {
    // With n points a side, the cell at lower-left point p gives p, p+1, p+n and p+n, p+1, p+n+1.
    // For n = 3 and p = 4 that is 4 5 7 and 7 5 8, the last six indices below.
    EXPECT_EQ(FlexImageHelperUI::GridTriangles(2), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    // Three a side: cells at lower-left points 0, 1, 3 and 4.
    EXPECT_EQ(FlexImageHelperUI::GridTriangles(3),
              (std::vector<int>{0, 1, 3, 3, 1, 4, 1, 2, 4, 4, 2, 5, 3, 4, 6, 6, 4, 7, 4, 5, 7, 7, 5, 8}));
    EXPECT_EQ(FlexImageHelperUI::GridUv(3)[5], Vector2(1.0f, 0.5f));  // row 1, column 2
}

TEST_F(FlexImageUITest, AtRestTheMeshCoversTheRectangleWithTheSpritesInnerArea) {
    // A sprite of 100 x 100 with 25 px borders: its inner UVs are 0.25..0.75.
    std::unique_ptr<Sprite> sprite = Sprite::Create("Blob", 100, 100, Vector4(25, 25, 25, 25));
    // The image sits on its parent's pivot: the grid is then centred on it.
    GameObject* parent = MakeElement("Parent", {100, 100, 400, 400});
    Rect(parent)->SetPivot({0.5f, 0.5f});
    GameObject* go = GameObject::Create<RectTransform>("Flex", parent->transform());
    // Kept inactive until both components are present, so that the image can find its helper when
    // it is enabled.
    go->SetActive(false);
    Rect(go)->SetSizeDelta({100, 50});
    auto* image = go->AddComponent<FlexImageUI>();
    image->SetSprite(sprite.get());
    auto* helper = go->AddComponent<FlexImageHelperUI>();
    go->SetActive(true);
    ASSERT_EQ(image->Helper.Get(), helper);
    // A few frames with nothing moving must leave the grid undistorted.
    World::StepFrames(5);

    const VertexHelper& mesh = image->mesh();
    ASSERT_EQ(mesh.currentVertCount(), 4);
    EXPECT_EQ(mesh.indices(), (std::vector<int>{0, 1, 2, 2, 1, 3}));
    // Points run along the bottom row first, then the top one; the 100 x 50 size gives half
    // extents of 50 and 25.
    const Vector3 corners[] = {{-50, -25, 0}, {50, -25, 0}, {-50, 25, 0}, {50, 25, 0}};
    const Vector2 uvs[] = {{0.25f, 0.25f}, {0.75f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR((mesh.GetVertex(k).position - corners[k]).magnitude(), 0.0f, 1e-3f);
        EXPECT_NEAR((mesh.GetVertex(k).uv0 - uvs[k]).magnitude(), 0.0f, 1e-5f);
    }
}

TEST_F(FlexImageUITest, AGridBelowTwoPointsASideIsRaisedToTwo) {
    LogCapture logs;
    Debug::SetDebugMode(true);
    GameObject* go = MakeElement("Flex", {0, 0, 100, 100}, nullptr, false);
    auto* image = go->AddComponent<FlexImageUI>();
    auto* helper = go->AddComponent<FlexImageHelperUI>();
    // One point a side would make no cell. Raised to two, the grid has 2 x 2 points and one cell
    // of two triangles, hence 4 points and 6 indices.
    ReadFields(*helper, R"({"_quality": 1})");
    go->SetActive(true);
    EXPECT_EQ(helper->CurrentPoints().size(), 4u);
    EXPECT_EQ(image->mesh().currentIndexCount(), 6);
    EXPECT_TRUE(logs.Contains("quality below 2"));
}

}  // namespace
}  // namespace Vantu::UI
