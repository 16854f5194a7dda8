// Text measuring costs, with the width model (0) and the TrueType face (1):
// a paragraph's wrapped height measured afresh (what a layout pass asks of
// a changed label) and a best-fit label's size, which lays the text out at
// every size it tries.
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>
#include <engine/ui/Canvas.h>
#include <engine/ui/Fonts.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <benchmark/benchmark.h>

#include <string>

namespace {

const char* const PARAGRAPH =
    "Draw your units in your territory and watch them walk to the enemy. <b>Knights</b> hold the line, "
    "archers shoot from behind it, and a <color=#FFAA00>mammoth</color> breaks through. Capture the towers "
    "to grow your land, and keep some energy for a spell when the enemy gathers.";

Text* MakeLabel(benchmark::State& state, float width, float height) {
    World::Reset();
    Application::SetIsPlaying(true);
    if (state.range(0) == 1) {
        std::string reason;
        if (!Fonts::UseDefaultTrueType(reason)) state.SkipWithError(reason.c_str());
    }
    auto* canvas = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Canvas")->transform());
    canvas->gameObject()->AddComponent<Canvas>();
    canvas->SetSizeDelta({1080, 1920});
    auto* label = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Label", canvas)->transform());
    label->SetSizeDelta({width, height});
    Text* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(32);
    text->SetText(PARAGRAPH);
    return text;
}

void WrappedParagraphHeight(benchmark::State& state) {
    Text* text = MakeLabel(state, 600, 400);
    int size = 32;
    for (auto _ : state) {
        text->SetFontSize(size = size == 32 ? 33 : 32);  // drops the cached measures
        benchmark::DoNotOptimize(text->preferredHeight());
    }
    World::Reset();
}
BENCHMARK(WrappedParagraphHeight)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BestFitLabelSize(benchmark::State& state) {
    Text* text = MakeLabel(state, 600, 300);
    text->SetResizeTextForBestFit(true);
    text->SetResizeTextMinSize(10);
    text->SetResizeTextMaxSize(60);
    for (auto _ : state) benchmark::DoNotOptimize(text->renderedFontSize());
    World::Reset();
}
BENCHMARK(BestFitLabelSize)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
