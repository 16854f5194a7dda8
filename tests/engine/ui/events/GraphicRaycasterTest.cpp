/*
 * Checks that raycasts follow the scene although each canvas keeps its draw order between them.
 * One test applies a chain of hierarchy changes and casts after each; the other holds on to a list
 * while the order changes. Both work on a canvas and an event system built by the fixture, and
 * casts go straight through RaycastAll without input.
 */
#include <engine/ui/events/GraphicRaycaster.h>

#include <gtest/gtest.h>

#include "../../../support/WorldTest.h"
#include "UITestScene.h"

#include <engine/loop/World.h>

#include <functional>

using namespace UITestScene;

namespace {

using Names = std::vector<std::string>;

class GraphicRaycasterTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        events = MakeEventSystem();
        canvas = MakeCanvas("Canvas");
    }
    // No frame is run here, so a change has to reach the kept order by itself and cannot rely on a
    // per-frame refresh. Names come back topmost first.
    Names HitsAt(Vector2 point) {
        PointerEventData probe;
        probe.position = point;
        std::vector<RaycastResult> results;
        events->RaycastAll(probe, results);
        Names names;
        for (const RaycastResult& r : results) names.push_back(r.gameObject->name());
        return names;
    }

    EventSystem* events = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace

// The draw order is kept between raycasts; each step changes the scene right
// after a raycast, so a change that does not reach the kept order shows as a
// stale answer.
TEST_F(GraphicRaycasterTest, HitsFollowHierarchyChangesBetweenRaycasts) {
    // Holder has no graphic, so it never appears in the hits; moving it shows whether a parent's
    // change reaches the graphic below it. A, B and later C all cover the tested point (100, 100).
    GameObject* holder = MakeElement(canvas->transform(), "Holder", {0, 0, 200, 200});
    Graphic* a = MakeGraphic(holder->transform(), "A", {0, 0, 200, 200});
    Graphic* b = MakeGraphic(canvas->transform(), "B", {0, 0, 200, 200});
    Canvas* high = MakeCanvas("High", 5);
    // Filled in by one step and used by the three after it.
    Canvas* nested = nullptr;

    // Steps build on each other: every change starts from the scene the previous one left, so
    // reordering or removing one alters the hits expected later.
    struct Step {
        const char* name;
        std::function<void()> change;
        Names hits;
    };
    const Step steps[] = {
        {"as built", [] {}, {"B", "A"}},
        {"holder moved last", [&] { holder->transform()->SetAsLastSibling(); }, {"A", "B"}},
        {"A disabled", [&] { a->SetEnabled(false); }, {"B"}},
        {"A enabled", [&] { a->SetEnabled(true); }, {"A", "B"}},
        {"holder deactivated", [&] { holder->SetActive(false); }, {"B"}},
        {"holder activated", [&] { holder->SetActive(true); }, {"A", "B"}},
        {"holder first again", [&] { holder->transform()->SetSiblingIndex(0); }, {"B", "A"}},
        {"B moved to the higher canvas", [&] { b->transform()->SetParent(high->transform(), false); }, {"B", "A"}},
        {"A moved there too, on top", [&] { a->transform()->SetParent(high->transform(), false); }, {"A", "B"}},
        {"A back under the holder", [&] { a->transform()->SetParent(holder->transform(), false); }, {"B", "A"}},
        // A nested canvas draws its own subtree; without a raycaster it is not hit.
        {"holder made a canvas", [&] { nested = holder->AddComponent<Canvas>(); }, {"B"}},
        {"that canvas disabled", [&] { nested->SetEnabled(false); }, {"B", "A"}},
        {"that canvas enabled", [&] { nested->SetEnabled(true); }, {"B"}},
        {"that canvas destroyed", [&] { Object::DestroyImmediate(nested); }, {"B", "A"}},
        {"a graphic added over B",
         [&] { MakeGraphic(high->transform(), "C", {0, 0, 200, 200}); },
         {"C", "B", "A"}},
        {"B's graphic destroyed", [&] { Object::DestroyImmediate(b); }, {"C", "A"}},
        {"the holder destroyed at the end of the frame",
         [&] {
             // Destroy takes effect at the end of the frame, so a step must run before the cast. A
             // goes with its holder, leaving only C.
             Object::Destroy(holder);
             World::Step();
         },
         {"C"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        EXPECT_EQ(HitsAt({100, 100}), step.hits);
        // The raycast itself skips what is off; the kept lists must not list it either.
        for (Canvas* c : {canvas, high}) {
            for (Graphic* g : c->graphics()) {
                EXPECT_TRUE(Object::IsAlive(g->GetInstanceID()) && g->isActiveAndEnabled()) << g->name();
            }
        }
    }
}

TEST_F(GraphicRaycasterTest, AListTakenBeforeAChangeKeepsItsGraphics) {
    Graphic* a = MakeGraphic(canvas->transform(), "A", {0, 0, 100, 100});
    Graphic* b = MakeGraphic(canvas->transform(), "B", {0, 0, 100, 100});
    // The shared pointer keeps this list alive, but it holds raw pointers and does not own the
    // graphics in it.
    std::shared_ptr<const std::vector<Graphic*>> before = canvas->drawOrder();
    // The change gives the canvas a new list instead of editing the one handed out, so code still
    // walking the old list sees the order it started with: A, B there and B, A in the new one.
    b->transform()->SetAsFirstSibling();
    EXPECT_EQ(*before, (std::vector<Graphic*>{a, b}));
    EXPECT_EQ(*canvas->drawOrder(), (std::vector<Graphic*>{b, a}));
    EXPECT_EQ(canvas->graphics(), *canvas->drawOrder());
}
