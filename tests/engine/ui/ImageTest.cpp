/*
 * Checks the meshes that Image builds for its filled, sliced and aspect-preserving forms. Each
 * test changes settings on one 200 by 100 image and reads the mesh again, which must reflect the
 * latest settings. Area, vertex count and the extremes found by MinOf and MaxOf stand in for
 * comparing whole meshes. Settings carry over from step to step within a test, so the order of the
 * steps matters.
 */
#include <engine/ui/Image.h>

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

using namespace UIVisuals;

namespace {

class Images : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Canvas* canvas = MakeRootCanvas();
        // 200 x 100 with the pivot at the lower-left: mesh positions read as rect positions.
        image = MakeBox(canvas->transform(), "Image", {0, 0, 200, 100})->gameObject()->AddComponent<Image>();
    }
    Image* image = nullptr;
};

// Axis 0 is x and any other value is y. A mesh without vertices gives 1e9 here, and -1e9 from
// MaxOf.
float MinOf(const VertexHelper& vh, int axis) {
    float m = 1e9f;
    for (const UIVertex& v : vh.vertices()) m = std::min(m, axis == 0 ? v.position.x : v.position.y);
    return m;
}

float MaxOf(const VertexHelper& vh, int axis) {
    float m = -1e9f;
    for (const UIVertex& v : vh.vertices()) m = std::max(m, axis == 0 ? v.position.x : v.position.y);
    return m;
}

}  // namespace

TEST_F(Images, FilledImagesCoverTheirFillAmountOfTheRect) {
    image->SetType(Image::Type::Filled);
    const Image::FillMethod methods[] = {Image::FillMethod::Horizontal, Image::FillMethod::Vertical,
                                         Image::FillMethod::Radial90, Image::FillMethod::Radial180,
                                         Image::FillMethod::Radial360};
    for (Image::FillMethod method : methods) {
        for (int origin = 0; origin < 4; ++origin) {
            for (bool clockwise : {true, false}) {
                for (float amount : {0.0f, 0.5f, 1.0f}) {
                    SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(method) << " origin " << origin
                                                    << " clockwise " << clockwise << " amount " << amount);
                    image->SetFillMethod(method);
                    image->SetFillOrigin(origin);
                    image->SetFillClockwise(clockwise);
                    image->SetFillAmount(amount);
                    const VertexHelper& mesh = image->mesh();
                    // The full rectangle is 200 * 100 = 20000. For half of it, Radial90 has to cut
                    // along the rectangle's diagonal. A true 45 degree cut from a corner would
                    // give 5000 or 15000, so the sweep must follow the rectangle's proportions.
                    EXPECT_NEAR(mesh.TriangleArea(), 20000.0f * amount, 1.0f);
                    if (amount == 0.0f) {
                        EXPECT_EQ(mesh.currentVertCount(), 0);
                    }
                    // An empty mesh would pass these bounds without proving anything, because of
                    // the starting values in MinOf and MaxOf.
                    if (amount > 0.0f) {
                        EXPECT_GE(MinOf(mesh, 0), -1e-3f);
                        EXPECT_LE(MaxOf(mesh, 0), 200.001f);
                        EXPECT_GE(MinOf(mesh, 1), -1e-3f);
                        EXPECT_LE(MaxOf(mesh, 1), 100.001f);
                    }
                }
            }
        }
    }
}

TEST_F(Images, FillsStartFromTheirOriginAndTurnTheAskedWay) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillOrigin(1);  // from the right
    image->SetFillAmount(0.25f);
    // A quarter of 200 is 50, so the fill covers 150 to 200. The texture is cut and not squeezed:
    // the left edge starts at 150 / 200 = 0.75.
    EXPECT_FLOAT_EQ(MinOf(image->mesh(), 0), 150.0f);
    EXPECT_FLOAT_EQ(image->mesh().GetVertex(0).uv0.x, 0.75f);

    // A quarter of a full turn from the bottom: clockwise on screen is the
    // lower-left quarter, anticlockwise the lower-right one.
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(0);
    image->SetFillClockwise(true);
    // The amount is still 0.25 from the horizontal fill, so one quarter of the rectangle, 100 by
    // 50, is covered.
    EXPECT_NEAR(MaxOf(image->mesh(), 0), 100.0f, 1e-3f);
    EXPECT_NEAR(MaxOf(image->mesh(), 1), 50.0f, 1e-3f);
    image->SetFillClockwise(false);
    EXPECT_NEAR(MinOf(image->mesh(), 0), 100.0f, 1e-3f);
    EXPECT_NEAR(MaxOf(image->mesh(), 1), 50.0f, 1e-3f);

    // Amounts outside 0 to 1 are clamped when set.
    image->SetFillAmount(7.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    image->SetFillAmount(-1.0f);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.0f);
}

TEST_F(Images, SlicedImagesKeepTheirBordersAndMayDropTheCentre) {
    // The image is given the bare pointer, so this owner has to stay in scope while the meshes are
    // built.
    auto sprite = Sprite::Create("Frame", 30, 30, {10, 10, 10, 10});
    image->SetSprite(sprite.get());
    image->SetType(Image::Type::Sliced);
    // Nine quads with four vertices each. Neighbouring quads do not share vertices.
    EXPECT_EQ(image->mesh().currentVertCount(), 36);
    EXPECT_NEAR(image->mesh().TriangleArea(), 20000.0f, 1e-2f);
    // The first quad is the lower-left corner, exactly the border's size.
    EXPECT_EQ(image->mesh().GetVertex(2).position, Vector3(10, 10, 0));
    // Texture borders follow the sprite and not the rect: 10 of 30 pixels.
    EXPECT_FLOAT_EQ(image->mesh().GetVertex(2).uv0.x, 1.0f / 3.0f);
    // The minimum is the left and right borders together, 10 + 10, while the preferred size is the
    // sprite's own.
    EXPECT_FLOAT_EQ(image->minWidth(), 20.0f);
    EXPECT_FLOAT_EQ(image->preferredHeight(), 30.0f);

    image->SetFillCenter(false);
    EXPECT_EQ(image->mesh().currentVertCount(), 32);
    // The centre measures 200 - 20 by 100 - 20, so dropping that quad takes away 180 * 80 = 14400
    // and leaves 5600.
    EXPECT_NEAR(image->mesh().TriangleArea(), 20000.0f - 180.0f * 80.0f, 1e-2f);

    // Too small for both borders: they shrink so the corners meet.
    RectOf(image->gameObject())->SetSizeDelta({10, 10});
    EXPECT_EQ(image->mesh().GetVertex(2).position, Vector3(5, 5, 0));
}

TEST_F(Images, PreserveAspectShrinksTheQuadTowardThePivot) {
    auto sprite = Sprite::Create("Wide", 100, 50);
    image->SetSprite(sprite.get());
    // A 2:1 sprite in a square of 100 gets the full width and half the height, 100 by 50.
    RectOf(image->gameObject())->SetSizeDelta({100, 100});
    image->SetPreserveAspect(true);
    EXPECT_FLOAT_EQ(MinOf(image->mesh(), 1), 0.0f);  // pivot at the bottom: the quad sits there
    EXPECT_FLOAT_EQ(MaxOf(image->mesh(), 1), 50.0f);
    RectOf(image->gameObject())->SetPivot({0.5f, 0.5f});
    // Positions are relative to the pivot. With it in the centre, the 50 high quad runs from -25
    // to 25 and the 100 wide one from -50 to 50.
    EXPECT_FLOAT_EQ(MinOf(image->mesh(), 1), -25.0f);
    EXPECT_FLOAT_EQ(MaxOf(image->mesh(), 0), 50.0f);

    // Replaces the 100 by 100 rect with the sprite's own size.
    image->SetNativeSize();
    EXPECT_EQ(RectOf(image->gameObject())->rect().size(), Vector2(100, 50));
}
