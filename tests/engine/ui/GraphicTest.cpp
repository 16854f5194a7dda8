#include <engine/ui/Graphic.h>

#include <gtest/gtest.h>

#include <engine/loop/Time.h>
#include <engine/loop/World.h>
#include <engine/ui/MeshGraphic.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/WorldTest.h"

using namespace UIVisuals;

namespace {

// A custom mesh made by overriding the populate step: a triangle in the
// rectangle's lower half, rebuilt only when asked.
class Wedge : public MeshGraphic {
public:
    int builds = 0;

protected:
    void OnPopulateMesh(VertexHelper& vh) override {
        ++builds;
        Rect r = GetPixelAdjustedRect();
        vh.AddVert({r.xMin(), r.yMin(), 0}, color(), {0, 0});
        vh.AddVert({r.xMax(), r.yMin(), 0}, color(), {1, 0});
        vh.AddVert({r.center().x, r.center().y, 0}, color(), {0.5f, 0.5f});
        vh.AddTriangle(0, 1, 2);
        vh.AddTriangle(0, 1, 7);  // names no vertex: dropped
    }
};

class Graphics : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        canvas = MakeRootCanvas();
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(Graphics, TheMeshIsRebuiltOnlyAfterSomethingMadeItDirty) {
    auto* wedge = MakeBox(canvas->transform(), "Wedge", {0, 0, 100, 40})->gameObject()->AddComponent<Wedge>();
    EXPECT_EQ(wedge->mesh().currentIndexCount(), 3);
    EXPECT_FLOAT_EQ(wedge->mesh().TriangleArea(), 1000.0f);
    wedge->mesh();
    EXPECT_EQ(wedge->builds, 1);

    wedge->SetColor(Color::red());
    EXPECT_EQ(wedge->mesh().GetVertex(0).color, Color::red());
    RectOf(wedge->gameObject())->SetSizeDelta({200, 40});  // a new rect rebuilds too
    EXPECT_FLOAT_EQ(wedge->mesh().TriangleArea(), 2000.0f);
    EXPECT_EQ(wedge->builds, 3);

    // A mesh handed over as data, without a subclass.
    auto* plain = MakeBox(canvas->transform(), "Plain", {0, 0, 10, 10})->gameObject()->AddComponent<MeshGraphic>();
    const Color white = Color::white();
    std::vector<UIVertex> vertices{
        {{0, 0, 0}, white, {0, 0}},
        {{4, 0, 0}, white, {1, 0}},
        {{0, 4, 0}, white, {0, 1}},
    };
    plain->SetMesh(vertices, {0, 1, 2, 2, 1, 9});
    EXPECT_EQ(plain->mesh().currentIndexCount(), 3);
    EXPECT_FLOAT_EQ(plain->mesh().TriangleArea(), 8.0f);
}

TEST_F(Graphics, CrossFadeAlphaMovesTheRendererAlphaOverTime) {
    auto* graphic = MakeBox(canvas->transform(), "Fader", {0, 0, 10, 10})->gameObject()->AddComponent<Graphic>();
    graphic->SetColor({1, 1, 1, 0.8f});
    graphic->CrossFadeAlpha(0.0f, 0.5f, false);
    World::StepFrames(15);  // a quarter second at the fixed 1/60 s
    EXPECT_NEAR(graphic->canvasRendererAlpha(), 0.5f, 0.02f);
    World::StepFrames(30);
    EXPECT_FLOAT_EQ(graphic->canvasRendererAlpha(), 0.0f);
    EXPECT_FLOAT_EQ(graphic->color().a, 0.8f);  // the authored colour is kept

    // Real time ignores the time scale; a new fade replaces the running one.
    Time::SetTimeScale(0.0f);
    graphic->CrossFadeAlpha(1.0f, 0.5f, false);
    graphic->CrossFadeAlpha(1.0f, 0.5f, true);
    World::StepFrames(45);
    EXPECT_FLOAT_EQ(graphic->canvasRendererAlpha(), 1.0f);
    graphic->CrossFadeAlpha(0.3f, 0.0f, true);
    EXPECT_FLOAT_EQ(graphic->canvasRendererAlpha(), 0.3f);
}
