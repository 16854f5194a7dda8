/*
 * Checks a half-transparent frame with a rectangular hole: the child objects it makes on enable
 * and the mesh it draws around the hole. The fixture configures the component on an inactive
 * object and then activates it, so each test starts from a frame that has been enabled once. One
 * test reads the children, the other moves the hole and reads the mesh back at once, without
 * stepping the world.
 */
#include "ui/framework/layout/BoxHoleUI.h"

#include "LayoutFixture.h"

#include <engine/ui/Mask.h>
#include <engine/ui/Shape.h>

#include <gtest/gtest.h>

#include <vector>

namespace Vantu::UI {
namespace {

/// A 400 x 300 frame, pivot at its centre (rect -200..200, -150..150).
class BoxHoleUITest : public Testing::LayoutFixture {
protected:
    void SetUp() override {
        LayoutFixture::SetUp();
        GameObject* go = MakeElement("Tutorial", {0, 0, 400, 300}, nullptr, false);
        Rect(go)->SetPivot({0.5f, 0.5f});
        frame = go->AddComponent<BoxHoleUI>();
        // Radius, blur and colour are set before the activation below, because the border made on
        // enable is expected to carry them.
        ReadFields(*frame, R"({"_radius": 20, "_blur": 3})");
        frame->SetColor(Color(0, 0, 0, 0.5f));
        go->SetActive(true);
    }

    BoxHoleUI* frame = nullptr;
};

TEST_F(BoxHoleUITest, EnableMakesTheHoleAndItsRoundedBorder) {
    RectTransform* target = frame->TargetBox();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name(), "target");
    EXPECT_EQ(target->parent(), frame->transform());
    ASSERT_NE(target->gameObject()->GetComponent<Mask>(), nullptr);
    EXPECT_FALSE(target->gameObject()->GetComponent<Mask>()->showMaskGraphic());
    EXPECT_EQ(target->anchoredPosition(), Vector2(0, 0));  // the rectangle's centre

    RoundedRectangle* border = frame->RoundedBox();
    ASSERT_NE(border, nullptr);
    EXPECT_EQ(border->transform()->parent(), target);
    EXPECT_EQ(border->color(), frame->color());
    EXPECT_EQ(border->blur(), 3.0f);
    EXPECT_EQ(border->radius(), 20.0f);
    EXPECT_EQ(border->thickness(), 10.0f);
    // The border reaches past the hole by its own thickness, 10 units on each side.
    EXPECT_EQ(border->rectTransform()->offsetMin(), Vector2(-10, -10));
    EXPECT_EQ(border->rectTransform()->offsetMax(), Vector2(10, 10));

    frame->UpdateFrame();  // nothing new is made the second time
    EXPECT_EQ(frame->transform()->childCount(), 1);
    EXPECT_EQ(target->childCount(), 1);
}

TEST_F(BoxHoleUITest, TheMeshIsTheBandBetweenTheRectangleAndTheHole) {
    // Vertices 0 to 3 are the hole's corners and 4 to 7 the rectangle's, both in the order lower
    // left, upper left, upper right, lower right. Each run of six indices fills one side of the
    // band: bottom, right, top, left. The first run, 0 7 4 and 0 7 3, joins hole edge 0-3 to outer
    // edge 4-7.
    const std::vector<int> triangles{0, 7, 4, 0, 7, 3, 6, 3, 7, 6, 3, 2, 5, 2, 6, 5, 2, 1, 5, 0, 1, 5, 0, 4};
    struct Case {
        Vector2 min, max;
    };
    // Inside, then wholly outside the rectangle: the band folds over but is built alike.
    for (const Case& c : {Case{{-50, -40}, {50, 60}}, Case{{300, 200}, {340, 260}}}) {
        SCOPED_TRACE(c.min.x);
        frame->SetTargetPosition(c.min, c.max);
        const VertexHelper& mesh = frame->mesh();
        ASSERT_EQ(mesh.currentVertCount(), 8);
        EXPECT_EQ(mesh.indices(), triangles);
        const Vector2 expected[] = {c.min, {c.min.x, c.max.y}, c.max, {c.max.x, c.min.y},
                                    {-200, -150}, {-200, 150}, {200, 150}, {200, -150}};
        for (int k = 0; k < 8; ++k) {
            EXPECT_EQ(mesh.GetVertex(k).position, Vector3(expected[k].x, expected[k].y, 0)) << k;
            EXPECT_EQ(mesh.GetVertex(k).color, frame->color()) << k;
        }
    }
}

}  // namespace
}  // namespace Vantu::UI
