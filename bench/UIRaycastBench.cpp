// The cost of one pointer raycast into the UI: what every touch pays each
// frame before any handler runs. A canvas of 500 graphics in a 25 x 20 grid
// of panels with a label each, hit in the middle (deep in the draw order) and
// on the empty edge (a miss still walks every graphic).
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Graphic.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/events/EventSystem.h>
#include <engine/ui/events/GraphicRaycaster.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int COLUMNS = 25;
constexpr int ROWS = 10;  // a panel and its label per cell: 500 graphics

EventSystem* BuildCanvas() {
    World::Reset();
    EventSystem* events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    GameObject* root = GameObject::Create<RectTransform>("Canvas");
    root->AddComponent<Canvas>();
    root->AddComponent<GraphicRaycaster>();
    const float width = 1080.0f / COLUMNS;
    const float height = 1600.0f / ROWS;
    for (int row = 0; row < ROWS; ++row) {
        for (int column = 0; column < COLUMNS; ++column) {
            GameObject* panel = GameObject::Create<RectTransform>("Panel" + std::to_string(row * COLUMNS + column),
                                                                  root->transform());
            auto* rect = static_cast<RectTransform*>(panel->transform());
            rect->SetAnchorMin({0, 0});
            rect->SetAnchorMax({0, 0});
            rect->SetPivot({0, 0});
            rect->SetSizeDelta({width, height});
            rect->SetAnchoredPosition({column * width, row * height});
            panel->AddComponent<Graphic>();
            GameObject* label = GameObject::Create<RectTransform>("Label", panel->transform());
            static_cast<RectTransform*>(label->transform())->SetSizeDelta({width / 2, height / 2});
            label->AddComponent<Graphic>();
        }
    }
    World::Step();
    return events;
}

void Raycast(benchmark::State& state, Vector2 point) {
    EventSystem* events = BuildCanvas();
    PointerEventData pointer;
    pointer.position = point;
    std::vector<RaycastResult> results;
    for (auto _ : state) {
        events->RaycastAll(pointer, results);
        benchmark::DoNotOptimize(results.data());
    }
    state.counters["hits"] = static_cast<double>(results.size());
    World::Reset();
}

void UIRaycastHit(benchmark::State& state) { Raycast(state, {540.0f, 800.0f}); }
void UIRaycastMiss(benchmark::State& state) { Raycast(state, {540.0f, 1800.0f}); }

}  // namespace

BENCHMARK(UIRaycastHit);
BENCHMARK(UIRaycastMiss);
