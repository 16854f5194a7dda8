/*
 * Draws canvases through the GL renderer and checks single pixels of the picture read back. The
 * fixture registers the engine's types, makes a temporary data folder for pictures and sprite
 * assets, and puts one root canvas on the screen; each test adds graphics to it, calls Draw and
 * samples points given in canvas units. A change to a graphic shows only after another Draw,
 * because the samples come from the last picture read back. Sample points lie well inside or
 * outside a shape where possible, so that edge pixels don't decide a result.
 */
#include "tests/engine/gl/GlFrameTest.h"

#include <algorithm>

#include <engine/core/GameObject.h>
#include <engine/render/Camera.h>
#include <engine/render/RenderTexture.h>
#include <engine/render/RenderTypes.h>
#include <engine/resources/Resources.h>
#include <engine/ui/CanvasGroup.h>
#include <engine/ui/Image.h>
#include <engine/ui/Mask.h>
#include <engine/ui/RawImage.h>
#include <engine/ui/RectMask2D.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/Fonts.h>
#include <engine/ui/Text.h>
#include <engine/ui/UITypes.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/TempDataRoot.h"

using namespace UIVisuals;

namespace {

// A root canvas over the 216 x 384 screen: canvas units are 5 screen pixels.
// No camera, so what no graphic covers stays black.
class GlUi : public GlFrameTest {
protected:
    // Multiplying a canvas coordinate by this gives the screen coordinate: at 0.2 the canvas point
    // (500, 600) is read at pixel (100, 120).
    static constexpr float PIXELS_PER_UNIT = static_cast<float>(HEIGHT) / Canvas::REFERENCE_HEIGHT;

    // The base comes first because it opens the GL context. The types are registered and the data
    // folder stands before a test loads an asset that names a class.
    void SetUp() override {
        GlFrameTest::SetUp();
        RegisterEngineRenderTypes();
        RegisterEngineUITypes();
        data = std::make_unique<TestSupport::TempDataRoot>("gl-ui");
        canvas = MakeRootCanvas();
    }

    // The box is x, y, width and height in canvas units, counted from the lower left corner of the
    // parent: a box at (0, 100) in a parent at (100, 100) starts at (100, 200) on the canvas.
    Image* MakeImage(Transform* parent, const char* name, Rect box, const Color& colour) {
        Image* image = MakeBox(parent, name, box)->gameObject()->AddComponent<Image>();
        image->SetColor(colour);
        return image;
    }

    /// The pixel under a point of the canvas (in canvas units).
    Pixel AtCanvas(float x, float y) const { return At(x * PIXELS_PER_UNIT, y * PIXELS_PER_UNIT); }

    std::unique_ptr<TestSupport::TempDataRoot> data;
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(GlUi, ASlicedImageKeepsItsCornersAndStretchesItsMiddle) {
    // 8 x 8 pixels: 2-pixel corners red, edges blue, the middle green.
    WritePicture(data->path() / "resources/UI/FramePixels.png", 8, 8, [](int x, int y) {
        // Columns and rows 0, 1, 6 and 7 are border. A pixel that is border both ways is a corner,
        // one way an edge, neither way the middle.
        const bool edgeX = x < 2 || x >= 6, edgeY = y < 2 || y >= 6;
        if (edgeX && edgeY) return Color::red();
        return edgeX || edgeY ? Color::blue() : Color::green();
    });
    // The border of 2 pixels on each side matches the picture's colour bands, so each of the nine
    // slices has a single colour.
    data->WriteResource("UI/Frame", R"({"$class": "Sprite", "texture": "UI/FramePixels", "border": [2, 2, 2, 2]})");
    Sprite* sprite = Resources::Load<Sprite>("UI/Frame");
    ASSERT_NE(sprite, nullptr);
    Image* image = MakeImage(canvas->transform(), "Frame", {100, 100, 800, 1000}, Color::white());
    image->SetSprite(sprite);
    image->SetType(Image::Type::Sliced);
    // 2 pixels / 0.02 = 100 units, so the lower left corner covers 100 to 200 both ways and the
    // upper right one 800 to 900 by 1000 to 1100.
    image->SetPixelsPerUnitMultiplier(0.02f);  // borders of 100 units
    Draw();
    EXPECT_TRUE(Near(AtCanvas(150, 150), Color::red()));
    EXPECT_TRUE(Near(AtCanvas(850, 1050), Color::red()));
    EXPECT_TRUE(Near(AtCanvas(150, 600), Color::blue()));
    EXPECT_TRUE(Near(AtCanvas(500, 1050), Color::blue()));
    EXPECT_TRUE(Near(AtCanvas(500, 600), Color::green()));
    EXPECT_TRUE(Near(AtCanvas(50, 50), Color::black()));

    // Only the middle slice is dropped; the edges go on drawing.
    image->SetFillCenter(false);
    Draw();
    EXPECT_TRUE(Near(AtCanvas(500, 600), Color::black()));
    EXPECT_TRUE(Near(AtCanvas(150, 600), Color::blue()));
}

TEST_F(GlUi, AFilledImageDrawsItsFilledPartOnly) {
    // At half fill, one of the two points must be lit and the other must stay black.
    struct Case {
        Image::FillMethod method;
        int origin;
        Vector2 filled;
        Vector2 empty;
    };
    const Case cases[] = {
        {Image::FillMethod::Horizontal, 0, {300, 500}, {700, 500}},
        {Image::FillMethod::Horizontal, 1, {700, 500}, {300, 500}},
        {Image::FillMethod::Vertical, 0, {500, 300}, {500, 700}},
        {Image::FillMethod::Radial360, 0, {300, 300}, {700, 700}},  // from the bottom, clockwise: the left half
    };
    Image* image = MakeImage(canvas->transform(), "Bar", {0, 0, 1000, 1000}, Color::white());
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.5f);
    for (const Case& c : cases) {
        // The origins here are 0 or 1, so ten times the method plus the origin names each case
        // uniquely in a failure message.
        SCOPED_TRACE(static_cast<int>(c.method) * 10 + c.origin);
        image->SetFillMethod(c.method);
        image->SetFillOrigin(c.origin);
        Draw();
        EXPECT_TRUE(Near(AtCanvas(c.filled.x, c.filled.y), Color::white()));
        EXPECT_TRUE(Near(AtCanvas(c.empty.x, c.empty.y), Color::black()));
    }
}

TEST_F(GlUi, MasksHideWhatLiesOutsideThemAndNestedMasksGiveBackTheirStencil) {
    enum class Kind { Mask, HiddenMask, RectMask };
    // The viewport clips by stencil with its own picture shown, by stencil with it hidden, or by
    // rectangle. The expected colours differ only where the viewport's own red would show.
    for (Kind kind : {Kind::Mask, Kind::HiddenMask, Kind::RectMask}) {
        SCOPED_TRACE(static_cast<int>(kind));
        // A 400-unit viewport with a list row running out of it to the right.
        Image* viewport = MakeImage(canvas->transform(), "Viewport", {100, 100, 400, 400}, Color::red());
        Transform* list = viewport->transform();
        // On the canvas the row spans x 100 to 1100 and y 200 to 300, while the viewport ends at x
        // 500: x 300 is visible and x 700 is cut off.
        MakeImage(list, "Row", {0, 100, 1000, 100}, Color::green());
        if (kind == Kind::RectMask) {
            viewport->gameObject()->AddComponent<RectMask2D>();
        } else {
            viewport->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(kind == Kind::Mask);
        }
        // An inner mask, then a later sibling over the inner mask's place:
        // once the inner mask's subtree ends, the sibling sees the outer mask only.
        Image* inner = MakeImage(list, "Inner", {0, 250, 100, 100}, Color::white());
        inner->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
        // The inner mask covers x 100 to 200 and this child x 150 to 650, so blue is left only
        // between 150 and 200.
        MakeImage(inner->transform(), "InnerChild", {50, 0, 500, 100}, Color::blue());
        MakeImage(list, "Later", {50, 250, 100, 50}, {1.0f, 1.0f, 0.0f, 1.0f});
        Draw();

        EXPECT_TRUE(Near(AtCanvas(300, 250), Color::green()));  // the row inside the viewport
        EXPECT_TRUE(Near(AtCanvas(700, 250), Color::black()));  // the row outside it
        // This point lies below the row, where nothing but the viewport's own graphic can colour
        // it.
        EXPECT_TRUE(Near(AtCanvas(300, 150), kind == Kind::HiddenMask ? Color::black() : Color::red()));
        EXPECT_TRUE(Near(AtCanvas(175, 400), Color::blue()));  // the inner child inside the inner mask
        if (kind != Kind::RectMask) {
            EXPECT_TRUE(Near(AtCanvas(300, 400), kind == Kind::HiddenMask ? Color::black() : Color::red()));
        }
        EXPECT_TRUE(Near(AtCanvas(175, 370), {1.0f, 1.0f, 0.0f}));  // the later sibling
        // Removed at once, because no world step runs between the kinds and the next viewport must
        // start on an empty canvas.
        Object::DestroyImmediate(viewport->gameObject());
    }
}

TEST_F(GlUi, CanvasGroupsAndTheRendererAlphaFadeTheirGraphics) {
    Image* image = MakeImage(canvas->transform(), "Panel", {0, 0, 1000, 1000}, Color::white());
    CanvasGroup* group = image->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    Draw();
    EXPECT_TRUE(Near(AtCanvas(500, 500), {0.5f, 0.5f, 0.5f}, 3));
    // A duration of zero applies the fade at once. It multiplies with the group's alpha: 0.5 x 0.5
    // leaves white over black at 0.25.
    image->CrossFadeAlpha(0.5f, 0.0f, true);
    Draw();
    EXPECT_TRUE(Near(AtCanvas(500, 500), {0.25f, 0.25f, 0.25f}, 3));
    group->SetAlpha(0.0f);
    Draw();
    EXPECT_TRUE(Near(AtCanvas(500, 500), Color::black()));
}

TEST_F(GlUi, CanvasesDrawInSortingOrderThenCreation) {
    MakeImage(canvas->transform(), "Top", {0, 0, 1000, 1000}, Color::red());
    // The older canvas gets the higher order, so creation order alone would put blue on top and
    // fail the check.
    canvas->SetSortingOrder(2);
    Canvas* later = MakeRootCanvas("Later");
    MakeImage(later->transform(), "Below", {0, 0, 1000, 1000}, Color::blue());
    Draw();
    EXPECT_TRUE(Near(AtCanvas(500, 500), Color::red()));
    // With equal orders the canvas created later is drawn over the earlier one.
    later->SetSortingOrder(2);
    Draw();
    EXPECT_TRUE(Near(AtCanvas(500, 500), Color::blue()));
}

TEST_F(GlUi, ARawImageShowsWhatACameraRenderedIntoItsTexture) {
    RenderTexture texture(32, 32, 24);
    GameObject* eye = GameObject::Create("Eye");
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetClearFlags(CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.0f, 1.0f, 0.0f, 1.0f});
    camera->SetTargetTexture(&texture);
    RawImage* picture = MakeBox(canvas->transform(), "Picture", {100, 100, 400, 400})->gameObject()->AddComponent<RawImage>();
    picture->SetTexture(&texture);
    // One Draw is enough, which requires the camera to fill its texture before the canvas that
    // samples it is drawn.
    Draw();
    EXPECT_TRUE(Near(AtCanvas(300, 300), Color::green()));
    EXPECT_TRUE(texture.IsCreated());

    // A disabled camera its owner renders on request draws on the frames it was asked to.
    camera->SetEnabled(false);
    // The new background would turn the picture blue if the disabled camera still drew by itself.
    camera->SetBackgroundColor({0.0f, 0.0f, 1.0f, 1.0f});
    Draw();
    EXPECT_TRUE(Near(AtCanvas(300, 300), Color::green()));  // kept
    camera->Render();
    Draw();
    EXPECT_TRUE(Near(AtCanvas(300, 300), Color::blue()));
}

TEST_F(GlUi, AnImageShowsItsSpritesPixelsAndASpriteWithoutPixelsDrawsWhite) {
    // Left half yellow, right half cyan, as the file lists them.
    WritePicture(data->path() / "resources/Icons/Half.png", 4, 4,
                 [](int x, int) { return x < 2 ? Color(1.0f, 1.0f, 0.0f) : Color::cyan(); });
    Image* icon = MakeImage(canvas->transform(), "Icon", {0, 0, 400, 400}, Color::white());
    icon->SetSprite(Resources::Load<Sprite>("Icons/Half"));
    // The test owns this sprite and the image gets a plain pointer, so it has to stay alive
    // through Draw.
    std::unique_ptr<Sprite> bare = Sprite::Create("Bare", 10, 10);
    Image* plain = MakeImage(canvas->transform(), "Plain", {500, 0, 400, 400}, {1.0f, 0.0f, 1.0f, 1.0f});
    plain->SetSprite(bare.get());
    Draw();
    EXPECT_TRUE(Near(AtCanvas(80, 200), {1.0f, 1.0f, 0.0f}));
    EXPECT_TRUE(Near(AtCanvas(320, 200), Color::cyan()));
    EXPECT_TRUE(Near(AtCanvas(700, 200), {1.0f, 0.0f, 1.0f}));  // white × the image's colour
}

TEST_F(GlUi, ATextDrawsTheRealFontsGlyphWhereItsQuadStandsAndNothingUnderTheWidthModel) {
    Text* text = MakeBox(canvas->transform(), "Label", {100, 800, 1000, 600})->gameObject()->AddComponent<Text>();
    text->SetFontSize(400);
    text->SetColor(Color::white());
    text->SetText("H");
    // Finds the bounding box of the pixels whose red is at least 128, sampled at pixel centres,
    // and returns false when there are none.
    auto litBox = [this](int& minX, int& minY, int& maxX, int& maxY) {
        // The minimum starts beyond the screen and the maximum below it, so the first lit pixel
        // sets both; a maximum still at -1 means nothing was lit.
        minX = minY = 1 << 20;
        maxX = maxY = -1;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                if (At(x + 0.5f, y + 0.5f).r < 128) continue;
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
        }
        return maxX >= 0;
    };
    int minX, minY, maxX, maxY;
    Draw();
    EXPECT_FALSE(litBox(minX, minY, maxX, maxY)) << "the width model has no glyph pictures";

    std::string reason;
    ASSERT_TRUE(Fonts::UseDefaultTrueType(reason)) << reason;
    text->SetText("H ");  // a change, so the mesh is laid out with the new face
    Draw();
    const std::vector<TextGlyphQuad>& quads = text->glyphQuads();
    // The trailing space yields no quad, so the only one belongs to the H.
    ASSERT_EQ(quads.size(), 1u);
    const Vector3 pen = text->transform()->TransformPoint({quads[0].pen.x, quads[0].pen.y, 0.0f});
    // The pen goes through the transform, but the size is a plain length in canvas units and is
    // scaled here: 400 units make an em of 80 pixels, and the H must then be between 48 and 80
    // pixels high.
    const float em = quads[0].size * PIXELS_PER_UNIT;
    ASSERT_TRUE(litBox(minX, minY, maxX, maxY));
    // The capital stands on the baseline inside its advance, most of an em high.
    EXPECT_NEAR(minY, pen.y, 1.5f);
    EXPECT_GE(minX, pen.x - 1.0f);
    EXPECT_LE(maxX, pen.x + quads[0].advance * PIXELS_PER_UNIT + 1.0f);
    EXPECT_GT(maxY - minY, 0.6f * em);
    EXPECT_LT(maxY - minY, em);
    // An H, not a box: its bar is lit in the middle, the gaps above and below it are not.
    const float midX = (minX + maxX) / 2.0f + 0.5f;
    EXPECT_GE(At(midX, (minY + maxY) / 2.0f + 0.5f).r, 128);
    // At 85 and 15 percent of the height the middle column passes between the two stems, clear of
    // the bar.
    EXPECT_LT(At(midX, minY + 0.85f * (maxY - minY)).r, 128);
    EXPECT_LT(At(midX, minY + 0.15f * (maxY - minY)).r, 128);
}
