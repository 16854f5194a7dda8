/*
 * Draws world objects through cameras with the GL renderer and checks the pixels read back:
 * shapes, culling, camera order, blending, particles, sprites, world-space canvases and material
 * properties. The fixture writes materials as assets into a temporary data folder, and shapes
 * refer to them by path. Most tests place objects, call Draw and turn world points into screen
 * points with the camera's own projection, so the drawn picture and the projection are checked
 * against each other. World::Step is called only where time has to pass, since Draw is called
 * separately. Several tests also compare the renderer's draw call count with an earlier frame to
 * show that objects were culled or batched.
 */
#include "tests/engine/gl/GlFrameTest.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/render/Camera.h>
#include <engine/render/Graphics.h>
#include <engine/render/Material.h>
#include <engine/render/MaterialPropertyBlock.h>
#include <engine/render/Mesh.h>
#include <engine/render/MeshFilter.h>
#include <engine/render/RenderTypes.h>
#include <engine/render/Renderer.h>
#include <engine/render/SkinnedMeshRenderer.h>
#include <engine/resources/Resources.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/UITypes.h>

#include "tests/engine/ui/UIVisualsSupport.h"
#include "tests/support/TempDataRoot.h"

#include <algorithm>
#include <optional>
#include <cstdio>

namespace {

// A camera at z = -10 looking along +z at the origin; materials written as
// data assets of the test's own data folder.
class GlWorld : public GlFrameTest {
protected:
    // The base opens the GL context first; the types and the data folder have to be ready before a
    // test writes and loads its materials.
    void SetUp() override {
        GlFrameTest::SetUp();
        RegisterEngineRenderTypes();
        RegisterEngineUITypes();
        data = std::make_unique<TestSupport::TempDataRoot>("gl-world");
    }

    // The camera keeps its default rotation, which looks along +z, so an object at the origin is
    // 10 units away and appears in the middle of the view.
    static Camera* MakeCamera(const Color& background, const char* name = "Camera") {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        Camera* camera = object->AddComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetBackgroundColor(background);
        return camera;
    }

    /// A material asset of that colour; unlit, so pixels show the colour as it is.
    std::string MakeMaterial(const char* name, const Color& c, const char* shader = "Unlit/Color") {
        // The whole JSON text has to fit into 255 characters plus the terminator; snprintf cuts
        // off anything longer, which would leave the asset incomplete.
        char json[256];
        std::snprintf(json, sizeof json, R"({"$class": "Material", "shader": "%s", "colors": {"_Color": [%g, %g, %g, %g]}})",
                      shader, c.r, c.g, c.b, c.a);
        const std::string path = std::string("Materials/") + name;
        data->WriteResource(path, json);
        // The returned path, such as Materials/Red, is what MakeShape and Resources::Load take.
        // Reusing a name within a test writes the same asset again.
        return path;
    }

    // The local renderer is the shape's component, not the fixture's GlRenderer of the same name.
    // The shape has no rotation and a scale of one unless the caller changes it.
    static MeshRenderer* MakeShape(PrimitiveType shape, const Vector3& position, const std::string& material) {
        GameObject* object = GameObject::Create("Shape");
        object->transform()->SetPosition(position);
        object->AddComponent<MeshFilter>()->SetPrimitive(shape);
        MeshRenderer* renderer = object->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterialPath(material);
        return renderer;
    }

    std::unique_ptr<TestSupport::TempDataRoot> data;
};

}  // namespace

TEST_F(GlWorld, ShapesLandWhereTheCameraProjectsThemAtTheirSizes) {
    struct Case {
        PrimitiveType shape;
        Vector3 position;
        // Half the shape's size across and up: inside a little within it, outside a little beyond.
        float halfWidth;
        // Capsule and cylinder have 1 here, being 2 units high but only 1 wide.
        float halfHeight;
    };
    const Case cases[] = {
        {PrimitiveType::Cube, {-1.5f, 2.0f, 0.0f}, 0.5f, 0.5f},
        {PrimitiveType::Sphere, {1.5f, 2.0f, 0.0f}, 0.5f, 0.5f},
        {PrimitiveType::Capsule, {-1.5f, -2.0f, 0.0f}, 0.5f, 1.0f},
        {PrimitiveType::Cylinder, {1.5f, -2.0f, 0.0f}, 0.5f, 1.0f},
        {PrimitiveType::Quad, {0.0f, 0.0f, 0.0f}, 0.5f, 0.5f},
    };
    // Orthographic, so that a shape's outline is its size whatever its depth.
    Camera* camera = MakeCamera(Color::black());
    camera->SetOrthographic(true);
    const std::string red = MakeMaterial("Red", Color::red());
    // All shapes stand in the same frame, far enough apart that the points sampled just outside
    // one don't land on another.
    for (const Case& c : cases) MakeShape(c.shape, c.position, red);
    Draw();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.shape));
        // Points at 80 percent of the half size must be covered: for the capsule that is 0.4 to
        // the right and 0.8 up and down.
        for (const Vector3 offset : {Vector3(0, 0, 0), Vector3(c.halfWidth * 0.8f, 0, 0),
                                     Vector3(0, c.halfHeight * 0.8f, 0), Vector3(0, -c.halfHeight * 0.8f, 0)}) {
            const Vector3 at = camera->WorldToScreenPoint(c.position + offset);
            EXPECT_TRUE(Near(At(at.x, at.y), Color::red()));
        }
        // Points at 120 percent must be background, 0.6 to the right of each shape. Together with
        // the inner points this bounds the drawn size from both sides.
        for (const Vector3 offset : {Vector3(c.halfWidth * 1.2f, 0, 0), Vector3(0, c.halfHeight * 1.2f, 0)}) {
            const Vector3 at = camera->WorldToScreenPoint(c.position + offset);
            EXPECT_TRUE(Near(At(at.x, at.y), Color::black()));
        }
    }
}

TEST_F(GlWorld, APlaneFacesUpAndAQuadShowsOnlyItsFront) {
    Camera* camera = MakeCamera(Color::black());
    MakeShape(PrimitiveType::Quad, {0.0f, 0.0f, 0.0f}, MakeMaterial("Red", Color::red()));
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::red()));

    // From behind the quad's back faces the camera and is culled.
    camera->transform()->SetPosition({0.0f, 0.0f, 10.0f});
    // Turned half way round y at z = 10, the camera looks along -z, so the quad is still in the
    // middle of the view and only its facing has changed.
    camera->transform()->SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::black()));

    // Looking down at a plane: it covers the view around its centre.
    camera->transform()->SetPosition({0.0f, 10.0f, 0.0f});
    // Pitched by 90 degrees the camera looks straight down. The red quad at the origin is then
    // seen edge on and doesn't cover the sampled corner.
    camera->transform()->SetRotation(Quaternion::Euler(90.0f, 0.0f, 0.0f));
    MakeShape(PrimitiveType::Plane, {0.0f, -1.0f, 0.0f}, MakeMaterial("Green", Color::green()));
    Draw();
    // The point lies 3 and 4.5 units from the plane's centre, so a plane only one unit wide like
    // the quad would miss it.
    const Vector3 corner = camera->WorldToScreenPoint({3.0f, -1.0f, 4.5f});
    EXPECT_TRUE(Near(At(corner.x, corner.y), Color::green()));
}

TEST_F(GlWorld, CamerasDrawInDepthOrderInsideTheirViewportsWithTheirClearFlags) {
    Camera* back = MakeCamera(Color::blue(), "Back");
    Camera* front = MakeCamera(Color::green(), "Front");
    front->SetDepth(1.0f);
    // The front camera gets the right half of the screen. Its clear must stay inside that half, or
    // the left half would lose the blue of the camera drawn before it.
    front->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    back->SetDepth(0.0f);
    Draw();
    EXPECT_TRUE(Near(At(WIDTH * 0.25f, HEIGHT / 2), Color::blue()));
    EXPECT_TRUE(Near(At(WIDTH * 0.75f, HEIGHT / 2), Color::green()));

    // Depth only: the front camera's half shows the back camera's picture
    // with the front camera's objects over it.
    front->SetClearFlags(CameraClearFlags::Depth);
    // Each camera sees a single layer, 5 for the front one and 0 for the back one, so the cubes on
    // layer 5 may appear in the front camera's picture only.
    front->SetCullingMask(1 << 5);
    back->SetCullingMask(1 << 0);
    const std::string red = MakeMaterial("Red", Color::red());
    for (const Vector3 place : {Vector3(0.0f, 0.0f, 0.0f), Vector3(-1.5f, 0.0f, 0.0f)}) {
        MakeShape(PrimitiveType::Cube, place, red)->gameObject()->SetLayer(5);
    }
    Draw();
    // The origin projects to the middle of the camera's own viewport, not of the screen: x is 0.75
    // x 216 = 162.
    const Vector3 inFront = front->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(Near(At(inFront.x, inFront.y), Color::red()));
    EXPECT_TRUE(Near(At(WIDTH * 0.95f, HEIGHT * 0.95f), Color::blue()));
    // The back camera's mask leaves layer 5 out.
    const Vector3 inBack = back->WorldToScreenPoint({-1.5f, 0.0f, 0.0f});
    // The point must fall into the left half, x below 108. Further right the front camera's
    // picture would be read instead.
    ASSERT_LT(inBack.x, WIDTH / 2);
    EXPECT_TRUE(Near(At(inBack.x, inBack.y), Color::blue()));

    // A skybox: the background colour at the bottom, lighter towards the top.
    back->SetClearFlags(CameraClearFlags::Skybox);
    Draw();
    // Both points are taken at x = 10, in the half that belongs to the back camera alone.
    const Pixel low = At(10, 1), high = At(10, HEIGHT - 2);
    EXPECT_TRUE(Near(low, Color::blue(), 10));
    // Pure blue has no red, so a rise in red shows that the sky gets lighter rather than a
    // brighter blue.
    EXPECT_GT(high.r, low.r + 40);
}

TEST_F(GlWorld, ThePropertyBlockColourBeatsTheMaterialsAndOffScreenObjectsCostNoDraw) {
    MakeCamera(Color::black());
    MeshRenderer* cube = MakeShape(PrimitiveType::Cube, {0.0f, 0.0f, 0.0f}, MakeMaterial("Red", Color::red()));
    Draw();
    // The count for a single visible cube, against which the frame with a second cube out of view
    // is compared.
    const int drawsOfOne = renderer->lastFrameStats().drawCalls;
    MaterialPropertyBlock block;
    block.SetColor("_Color", Color::green());
    cube->SetPropertyBlock(block);
    // 500 units to the side is far outside the view. The cube has a material of its own, so
    // drawing it would need another call and raise the count.
    MakeShape(PrimitiveType::Cube, {500.0f, 0.0f, 0.0f}, MakeMaterial("Blue", Color::blue()));
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::green()));
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, drawsOfOne);
    // Makes sure that the equal draw counts don't come from statistics that were never filled.
    EXPECT_GT(renderer->lastFrameStats().triangles, 0);
}

TEST_F(GlWorld, TransparentObjectsBlendOverWhatIsBehindThemFarthestFirst) {
    MakeCamera(Color::black());
    MakeShape(PrimitiveType::Quad, {0.0f, 0.0f, 2.0f}, MakeMaterial("Red", Color::red()));
    // Created near first: drawing in creation order would blend the far one over the near one.
    MakeShape(PrimitiveType::Quad, {0.0f, 0.0f, 0.0f}, MakeMaterial("Blue", {0.0f, 0.0f, 1.0f, 0.5f}));
    MakeShape(PrimitiveType::Quad, {0.0f, 0.0f, 1.0f}, MakeMaterial("Green", {0.0f, 1.0f, 0.0f, 0.5f}));
    // (1, 0, 0) becomes (0.5, 0.5, 0) under green and (0.25, 0.25, 0.5) under blue. Blending blue
    // before green would end at (0.25, 0.5, 0.25).
    Draw();
    // Red, then green over it by half, then blue over that by half.
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), {0.25f, 0.25f, 0.5f}));
}

TEST_F(GlWorld, DrawMeshDrawsWithVertexColoursForOneFrameAndForItsCameraOnly) {
    Camera* camera = MakeCamera(Color::black());
    Camera* other = MakeCamera(Color::black(), "Other");
    // Disabled, so it adds nothing to the screen and can serve as the wrong camera for a mesh
    // bound to one camera.
    other->SetEnabled(false);
    auto mesh = std::make_unique<Mesh>("Triangle");
    // Seen from the camera at -z the corners run clockwise, which is the side that is drawn.
    const Vector3 corners[] = {{-1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}};
    const Color colours[] = {Color::red(), Color::red(), Color::red()};
    mesh->SetVertices(corners);
    mesh->SetColors(colours);
    mesh->SetTriangles(std::vector<int>{0, 1, 2});
    Material* material = Resources::Load<Material>(MakeMaterial("Yellow", {1.0f, 1.0f, 0.0f, 1.0f}));
    ASSERT_NE(material, nullptr);

    // Only a request is made here and the pixels come with Draw. The mesh is passed as a plain
    // pointer, so the test has to keep it alive until then.
    Graphics::DrawMesh(mesh.get(), Vector3::zero(), Quaternion::identity(), material, 0);
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::red()));  // yellow × red
    // Once the world has moved on, the request is used up; without a new DrawMesh the triangle is
    // gone.
    World::Step();
    World::Step();
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::black()));

    // Bound to the other camera, the mesh must not appear in the picture of the enabled one.
    Graphics::DrawMesh(mesh.get(), Vector3::zero(), Quaternion::identity(), material, 0, other);
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::black()));
    Graphics::DrawMesh(mesh.get(), Vector3::zero(), Quaternion::identity(), material, 0, camera);
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::red()));
}

TEST_F(GlWorld, ASpriteRendererDrawsItsPictureAtItsSizeInTheWorld) {
    Camera* camera = MakeCamera(Color::black());
    camera->SetOrthographic(true);
    // 200 x 100 pixels at 100 pixels per unit: 2 x 1 units around the object.
    WritePicture(data->path() / "resources/Markers/Dot.png", 200, 100, [](int, int) { return Color::white(); });
    GameObject* marker = GameObject::Create("Marker");
    marker->transform()->SetPosition({1.0f, 1.0f, 0.0f});
    // The picture is centred on the object at (1, 1), so it covers x 0 to 2 and y 0.5 to 1.5. The
    // inside points lie 0.1 from its edges, the outside ones 0.2 beyond them.
    SpriteRenderer* sprite = marker->AddComponent<SpriteRenderer>();
    sprite->SetSpritePath("Markers/Dot");
    // The picture is white, so the colour seen is this tint.
    sprite->SetColor({0.0f, 1.0f, 1.0f, 1.0f});
    Draw();
    for (const Vector3 inside : {Vector3(0.1f, 1.0f, 0.0f), Vector3(1.9f, 1.4f, 0.0f)}) {
        const Vector3 at = camera->WorldToScreenPoint(inside);
        EXPECT_TRUE(Near(At(at.x, at.y), Color::cyan()));
    }
    for (const Vector3 outside : {Vector3(-0.2f, 1.0f, 0.0f), Vector3(1.0f, 1.7f, 0.0f)}) {
        const Vector3 at = camera->WorldToScreenPoint(outside);
        EXPECT_TRUE(Near(At(at.x, at.y), Color::black()));
    }
}

TEST_F(GlWorld, AWorldSpaceCanvasIsDrawnByTheCamerasThatSeeItsLayer) {
    Camera* camera = MakeCamera(Color::black());
    // Created with a RectTransform in place of the plain Transform, which is what makes the
    // static_cast below valid.
    GameObject* board = GameObject::Create<RectTransform>("Board");
    Canvas* canvas = board->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::WorldSpace);
    auto* rect = static_cast<RectTransform*>(board->transform());
    rect->SetSizeDelta({2.0f, 2.0f});
    // With a scale of one the size counts in world units: the board covers x -2 to 0 and y -1 to 1
    // around its position.
    rect->SetLocalScale(Vector3::one());
    rect->SetPosition({-1.0f, 0.0f, 0.0f});
    board->AddComponent<Image>()->SetColor(Color::green());
    // In front of the canvas's right half: the canvas is hidden where the cube stands.
    MakeShape(PrimitiveType::Cube, {-0.5f, 0.0f, -1.0f}, MakeMaterial("Red", Color::red()))
        ->transform()
        ->SetLocalScale({1.0f, 0.5f, 0.1f});
    Draw();
    const Vector3 open = camera->WorldToScreenPoint({-1.5f, 0.5f, 0.0f});
    // The middle of the cube, which covers x -1 to 0 and y -0.25 to 0.25 and stands one unit
    // nearer to the camera than the board.
    const Vector3 hidden = camera->WorldToScreenPoint({-0.5f, 0.0f, -1.0f});
    EXPECT_TRUE(Near(At(open.x, open.y), Color::green()));
    EXPECT_TRUE(Near(At(hidden.x, hidden.y), Color::red()));

    board->SetLayer(5);
    // The mask holds every layer but 5, so the board just moved there drops out of this camera's
    // picture.
    camera->SetCullingMask(~(1 << 5));
    Draw();
    EXPECT_TRUE(Near(At(open.x, open.y), Color::black()));
}

// A plain TEST without the fixture, so no context is opened for it. It relies on earlier tests
// closing theirs in TearDown, or Create would find a current one.
TEST(GlRendererWithoutContext, ItIsNotMadeAndSaysWhy) {
    std::string reason;
    EXPECT_EQ(GlRenderer::Create(reason), nullptr);
    EXPECT_EQ(reason, "no current OpenGL context");
}

// In OpenGL a depth clear obeys the depth write mask. The canvas pass leaves depth writes off, so
// they have to be on again before the next frame clears, or the old depth stays.
TEST_F(GlWorld, EachFrameStartsWithNoDepthLeftFromTheLastOneAfterTheCanvasesDrewWithoutDepthWrites) {
    Camera* camera = MakeCamera(Color::black());
    MeshRenderer* near = MakeShape(PrimitiveType::Quad, {0.0f, 0.0f, -5.0f}, MakeMaterial("Red", Color::red()));
    // A screen-space canvas with a box in a corner, so the UI pass runs (and writes no depth).
    Canvas* canvas = UIVisuals::MakeRootCanvas();
    // The box is 100 canvas units wide, 20 pixels in the corner, and leaves the sampled middle of
    // the screen alone.
    UIVisuals::MakeBox(canvas->transform(), "Box", {0, 0, 100, 100})->gameObject()->AddComponent<Image>()->SetColor(
        Color::blue());
    Draw();
    // An assertion, because the second frame proves something only if the near quad was really
    // drawn in the first.
    ASSERT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::red()));

    near->gameObject()->SetActive(false);
    // This quad is 15 units from the camera and the hidden one was 5, so any depth left over from
    // the first frame would reject it.
    MakeShape(PrimitiveType::Quad, {0.0f, 0.0f, 5.0f}, MakeMaterial("Green", Color::green()));
    // The camera itself now clears nothing, which leaves the clear at the start of the frame as
    // the only one that can remove the old depth.
    camera->SetClearFlags(CameraClearFlags::Nothing);
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::green())) << "the far quad is hidden by last frame's depth";
}

TEST_F(GlWorld, ABurstOfParticlesShowsWhereTheCameraProjectsItTintedAndBlendedByItsMaterial) {
    Camera* camera = MakeCamera(Color::black());
    const std::string halfGreen = MakeMaterial("Spark", {0.0f, 1.0f, 0.0f, 0.5f}, "Particles/Transparent");
    struct Case {
        Vector3 position;
        Color startColor;
        std::string material;
        float count;
        Color seen;
    };
    const Case cases[] = {
        {{-1.5f, 2.0f, 0.0f}, Color::red(), "", 5.0f, Color::red()},
        {{1.5f, -2.0f, 0.0f}, Color::white(), halfGreen, 1.0f, {0.0f, 0.5f, 0.0f, 1.0f}},
        // Stacked half-covering quads blend over each other: 1 - 0.5^3 covered.
        {{1.5f, 2.0f, 0.0f}, Color::white(), halfGreen, 3.0f, {0.0f, 0.875f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        GameObject* object = GameObject::Create("Burst");
        object->transform()->SetPosition(c.position);
        auto* system = object->AddComponent<ParticleSystem>();
        system->main.startSpeed = 0.0f;
        system->main.startSize = 1.0f;
        system->main.startColor = c.startColor;
        // Without a shape and without speed all particles of a burst stay at the object's
        // position, so their quads of one unit stack exactly.
        system->shape.enabled = false;
        // No steady emission, so the burst alone decides how many layers blend: three
        // half-covering ones give 0.875, one gives 0.5.
        system->emission.rateOverTime = 0.0f;
        system->emission.bursts = {{0.0f, c.count, 1, 0.01f}};
        system->renderer.material = c.material;
    }
    // The bursts are emitted by the simulation, so a step has to run before there is anything to
    // draw.
    World::Step();
    Draw();
    for (const Case& c : cases) {
        // The quad reaches 0.5 from its centre: 0.4 is still covered, and 0.7 further down is
        // background.
        for (const Vector3 offset : {Vector3(0, 0, 0), Vector3(0.4f, 0, 0), Vector3(0, -0.4f, 0)}) {
            const Vector3 at = camera->WorldToScreenPoint(c.position + offset);
            EXPECT_TRUE(Near(At(at.x, at.y), c.seen));
        }
        const Vector3 beside = camera->WorldToScreenPoint(c.position + Vector3(0.7f, 0, 0));
        EXPECT_TRUE(Near(At(beside.x, beside.y), Color::black()));
    }
}

TEST_F(GlWorld, AParticleNearerTheCameraCoversOneBehindWhateverTheOrderTheyWereBornIn) {
    MakeCamera(Color::black());
    auto* system = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    // In world space a particle stays where it was born. In local space both would move along with
    // the system and end at the same depth.
    system->main.simulationSpace = ParticleSystemSimulationSpace::World;
    system->main.startSpeed = 0.0f;
    system->shape.enabled = false;
    system->emission.rateOverTime = 0.0f;
    // Near first, far second: drawn as born, the far one would be on top.
    system->main.startColor = Color::green();
    system->transform()->SetPosition({0.0f, 0.0f, -1.0f});
    system->Emit(1);
    // Colour and position count at the moment of Emit, so the first particle keeps its green and
    // its place at z = -1.
    system->main.startColor = Color::red();
    system->transform()->SetPosition({0.0f, 0.0f, 1.0f});
    system->Emit(1);
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2), Color::green()));
}

TEST_F(GlWorld, EntityTintAndFlashesColourEachRendererWithoutSplittingTheBatch) {
    MakeCamera(Color::black());
    // "_BaseColor" is the tint where given, over "_Color".
    data->WriteResource("Materials/Entity", R"({"$class": "Material", "shader": "Unlit/Color",
        "colors": {"_Color": [1, 0, 0, 1], "_BaseColor": [0, 0, 1, 1]}})");
    // At this distance two units come to about 70 pixels on the screen, hence the offsets from the
    // middle used below.
    MakeShape(PrimitiveType::Cube, {0.0f, 2.0f, 0.0f}, "Materials/Entity");
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2 + 70), Color::blue()));
    const int drawsOfOne = renderer->lastFrameStats().drawCalls;

    MeshRenderer* hit = MakeShape(PrimitiveType::Cube, {-2.0f, 0.0f, 0.0f}, "Materials/Entity");
    MaterialPropertyBlock flash;
    // A lerp of 1 replaces the blue tint completely with the damage colour.
    flash.SetFloat("_DamageLerp", 1.0f);
    flash.SetColor("_DamageColor", {1.0f, 0.3f, 0.3f, 1.0f});
    hit->SetPropertyBlock(flash);
    MeshRenderer* dead = MakeShape(PrimitiveType::Cube, {2.0f, 0.0f, 0.0f}, "Materials/Entity");
    MaterialPropertyBlock dying;
    // At 1 the tint gives way to a dark grey of 0.2 per channel, whatever the material's colour.
    dying.SetFloat("_DieLerp", 1.0f);
    dead->SetPropertyBlock(dying);
    MeshRenderer* halfHit = MakeShape(PrimitiveType::Cube, {0.0f, -2.0f, 0.0f}, "Materials/Entity");
    MaterialPropertyBlock half;
    // Half way from blue (0, 0, 1) to white gives (0.5, 0.5, 1).
    half.SetFloat("_DamageLerp", 0.5f);  // towards the default white
    halfHit->SetPropertyBlock(half);
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2 - 70, HEIGHT / 2), {1.0f, 0.3f, 0.3f, 1.0f}));
    EXPECT_TRUE(Near(At(WIDTH / 2 + 70, HEIGHT / 2), {0.2f, 0.2f, 0.2f, 1.0f}));
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2 - 70), {0.5f, 0.5f, 1.0f, 1.0f}));
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2 + 70), Color::blue()));
    // Four cubes of one mesh and material, each with its own colour: still one instanced draw.
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, drawsOfOne);

    // A part's own "_Color" in its block shades it over the material's "_BaseColor".
    MaterialPropertyBlock shade;
    shade.SetColor("_Color", Color::green());
    // The new block replaces the earlier one as a whole: with the half flash still on, the green
    // would be mixed with white.
    halfHit->SetPropertyBlock(shade);
    Draw();
    EXPECT_TRUE(Near(At(WIDTH / 2, HEIGHT / 2 - 70), Color::green()));

    // Lit, the flash still reads red.
    data->WriteResource("Materials/LitEntity", R"({"$class": "Material", "shader": "Standard",
        "colors": {"_BaseColor": [0, 0, 1, 1]}})");
    hit->SetSharedMaterialPath("Materials/LitEntity");
    // The block still holds a damage lerp of 1, so only the colour has to change.
    flash.SetColor("_DamageColor", Color::red());
    hit->SetPropertyBlock(flash);
    Draw();
    // Lighting scales the colour by an amount the test doesn't fix, so it asks for a minimum of
    // red and for red to dominate instead of an exact value.
    const Pixel lit = At(WIDTH / 2 - 70, HEIGHT / 2);
    EXPECT_GT(lit.r, 60);
    EXPECT_GT(lit.r, 3 * std::max(lit.g, lit.b));
}

TEST_F(GlWorld, ASkinnedMeshDrawsMorphedByItsBlendShapeWeights) {
    MakeCamera(Color::black());
    GameObject* object = GameObject::Create("Banner");
    auto mesh = std::make_unique<Mesh>("Triangle");
    const Vector3 corners[] = {{-1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, -1.0f, 0.0f}};
    mesh->SetVertices(corners);
    mesh->SetTriangles(std::vector<int>{0, 1, 2});
    // The filter takes over the mesh; the local pointer is empty from here on.
    object->AddComponent<MeshFilter>()->SetMesh(std::move(mesh));
    auto* skin = object->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMaterialPath(MakeMaterial("Green", Color::green()));
    SkinnedMeshRenderer::BlendShape lift;
    lift.name = "Lift";
    // At full weight every vertex moves up by 3 units, more than the triangle's height of 2, so
    // the plain and the lifted triangle don't overlap.
    lift.offset = {0.0f, 3.0f, 0.0f};
    const int index = skin->AddBlendShape(lift);
    // Screen points in the two places: 10 pixels below the middle for the plain triangle and 95
    // above it for the lifted one.
    const Vector2 centre(WIDTH / 2, HEIGHT / 2 - 10), lifted(WIDTH / 2, HEIGHT / 2 + 95);
    struct Case {
        float weight;
        bool atCentre;
        bool atLifted;
    };
    // Weights run from 0 to 100. Going back to 0 shows that each draw morphs the original vertices
    // and not the result of the draw before.
    for (const Case& c : {Case{0, true, false}, Case{100, false, true}, Case{0, true, false}}) {
        skin->SetBlendShapeWeight(index, c.weight);
        Draw();
        EXPECT_EQ(Near(At(centre.x, centre.y), Color::green()), c.atCentre) << c.weight;
        EXPECT_EQ(Near(At(lifted.x, lifted.y), Color::green()), c.atLifted) << c.weight;
    }
}

TEST_F(GlWorld, BuildHighCutsAMeshAboveAHeightOverItsPositionWithoutSplittingTheBatch) {
    Camera* camera = MakeCamera(Color::black());
    // Orthographic, so heights on the cube's front face project like those at its centre; in
    // perspective the nearer face would look larger and shift the cut.
    camera->SetOrthographic(true);
    const std::string red = MakeMaterial("Red", Color::red());
    struct Case {
        Vector3 position;
        float scale;
        // Turned by 90 degrees, the cube's own up axis lies sideways, so a cut measured along that
        // axis would leave the wrong part standing.
        float rollDegrees;
        // No value set when the optional is empty.
        std::optional<float> buildHigh;
        // World height over the position up to which the cube shows, and its half height.
        float shownUpTo;
        float half;
    };
    const Case cases[] = {
        {{-2.0f, 2.0f, 0.0f}, 1.0f, 0.0f, 0.0f, 0.0f, 0.5f},                  // cut at half height
        {{0.0f, 2.0f, 0.0f}, 2.0f, 0.0f, 0.5f, 0.5f, 1.0f},                   // heights in world units
        {{2.0f, 2.0f, 0.0f}, 1.0f, 90.0f, -0.25f, -0.25f, 0.5f},              // turned: still along world up
        {{-2.0f, -2.0f, 0.0f}, 1.0f, 0.0f, 3.4028235e38f, 0.5f, 0.5f},        // the largest float: whole
        {{2.0f, -2.0f, 0.0f}, 1.0f, 0.0f, std::nullopt, 0.5f, 0.5f},          // no value: whole
    };
    // Kept in the order of the cases, so that the same index finds a cube and its values.
    std::vector<MeshRenderer*> cubes;
    for (const Case& c : cases) {
        MeshRenderer* cube = MakeShape(PrimitiveType::Cube, c.position, red);
        cube->transform()->SetLocalScale(Vector3::one() * c.scale);
        cube->transform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, c.rollDegrees));
        cubes.push_back(cube);
    }
    Draw();
    // Counted before any cube has a property block, as the number that the cut frame must not
    // exceed.
    const int drawsUncut = renderer->lastFrameStats().drawCalls;
    for (std::size_t i = 0; i < cubes.size(); ++i) {
        // The last cube gets no block at all, so blocks with and without the value meet in one
        // batch.
        if (cases[i].buildHigh) cubes[i]->SetPropertyBlockFloat("_BuildHigh", *cases[i].buildHigh);
    }
    Draw();
    for (const Case& c : cases) {
        // Gives a different number for each position, for example -18 for (-2, 2) and 22 for (2,
        // 2).
        SCOPED_TRACE(c.position.x * 10 + c.position.y);
        // One point just above the bottom and one just below the cut: for the first cube -0.45 and
        // -0.05.
        for (const float height : {-c.half + 0.05f, c.shownUpTo - 0.05f}) {
            const Vector3 at = camera->WorldToScreenPoint(c.position + Vector3(0.0f, height, 0.0f));
            EXPECT_TRUE(Near(At(at.x, at.y), Color::red())) << height;
        }
        // Only cubes that are really cut have a black part to test, 0.05 above the cut; for whole
        // ones the two heights are equal.
        if (c.shownUpTo < c.half) {
            const Vector3 at = camera->WorldToScreenPoint(c.position + Vector3(0.0f, c.shownUpTo + 0.05f, 0.0f));
            EXPECT_TRUE(Near(At(at.x, at.y), Color::black()));
        }
    }
    // Cut or not, cubes of one mesh and material stay one instanced draw.
    EXPECT_EQ(renderer->lastFrameStats().drawCalls, drawsUncut);
}
