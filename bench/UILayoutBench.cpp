// UI layout costs: a full layout pass over a screen-sized list (a column of
// 50 rows, each a row of 9 icons and a label: 500 elements), and a frame in
// which one label changes, so only its block is laid out again.
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Image.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>
#include <engine/ui/layout/HorizontalLayoutGroup.h>
#include <engine/ui/layout/LayoutElement.h>
#include <engine/ui/layout/LayoutRebuilder.h>
#include <engine/ui/layout/VerticalLayoutGroup.h>

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// Both counts feed BuildList and PerElement, so changing one keeps the built list and the reported
// figure in step.
constexpr int ROWS = 50;
constexpr int ICONS_PER_ROW = 9;

// The cast is unchecked and relies on Create being asked for a RectTransform as the object's
// transform.
RectTransform* MakeRect(const std::string& name, Transform* parent) {
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

// Borrowed pointers into the world; the next World::Reset ends their use.
struct ListScreen {
    RectTransform* list = nullptr;
    std::vector<Text*> labels;
};

// Starts from a reset world, so neither benchmark inherits objects from the other.
ListScreen BuildList() {
    World::Reset();
    Application::SetIsPlaying(true);
    RectTransform* canvas = MakeRect("Canvas", nullptr);
    canvas->gameObject()->AddComponent<Canvas>();
    canvas->SetSizeDelta({1080, 1920});

    ListScreen screen;
    screen.list = MakeRect("List", canvas);
    screen.list->SetSizeDelta({1000, 1800});
    auto* column = screen.list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({10, 10, 10, 10});
    column->SetSpacing(4);
    // At the icons' height of 64, 50 rows, 49 gaps of 4 and 20 of padding ask for 3416 units,
    // against the list's 1800.
    column->SetChildForceExpandHeight(false);
    for (int r = 0; r < ROWS; ++r) {
        RectTransform* row = MakeRect("Row" + std::to_string(r), screen.list);
        auto* line = row->gameObject()->AddComponent<HorizontalLayoutGroup>();
        line->SetSpacing(6);
        line->SetChildAlignment(TextAnchor::MiddleLeft);
        for (int i = 0; i < ICONS_PER_ROW; ++i) {
            RectTransform* icon = MakeRect("Icon", row);
            icon->gameObject()->AddComponent<Image>();
            // The Image gets no sprite here, so this element supplies the icon's preferred size:
            // nine icons and nine gaps take 9 * 64 + 9 * 6 = 630 units before the label.
            auto* size = icon->gameObject()->AddComponent<LayoutElement>();
            size->SetPreferredWidth(64);
            size->SetPreferredHeight(64);
        }
        RectTransform* label = MakeRect("Label", row);
        auto* text = label->gameObject()->AddComponent<Text>();
        text->SetFontSize(28);
        text->SetText("Row " + std::to_string(r));
        // Pushed in row order, so labels[r] belongs to row r.
        screen.labels.push_back(text);
    }
    World::Step();  // the first layout, and the watch of every group's children
    return screen;
}

// The rate flag scales 500 by the iterations and divides by the time, and the inversion turns that
// into seconds per element: a 1 ms pass reads as 2 µs.
benchmark::Counter PerElement() {
    return benchmark::Counter(ROWS * (ICONS_PER_ROW + 1),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FullLayoutPass(benchmark::State& state) {
    ListScreen screen = BuildList();
    // Calls the rebuild directly, so no other frame work is timed.
    for (auto _ : state) LayoutRebuilder::ForceRebuildLayoutImmediate(screen.list);
    state.counters["per_element"] = PerElement();
    World::Reset();
}
BENCHMARK(FullLayoutPass)->Unit(benchmark::kMicrosecond);

void FrameWithOneLabelChanged(benchmark::State& state) {
    ListScreen screen = BuildList();
    int tick = 0;
    for (auto _ : state) {
        // The index wraps while the number runs on: tick 50 writes "Row 50" into row 0's label.
        screen.labels[static_cast<std::size_t>(tick % ROWS)]->SetText("Row " + std::to_string(tick));
        ++tick;
        World::Step();
    }
    World::Reset();
}
BENCHMARK(FrameWithOneLabelChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
