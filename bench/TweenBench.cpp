// Tween costs: one frame with many live tweens stepping their values, and
// building a tween (what every button press and counter change pays).
#include "core/services/tweens/TweenExtensions.h"
#include "core/services/tweens/TweensHost.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/platform/Application.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Reports the time of one iteration divided among `count` items.
benchmark::Counter PerItem(int count) {
    return benchmark::Counter(static_cast<double>(count),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

Vantu::TweensHost* FreshHost() {
    World::Reset();
    Application::SetIsPlaying(true);
    return GameObject::Create("TweensHost")->AddComponent<Vantu::TweensHost>();
}

void FrameWithLiveTweens(benchmark::State& state) {
    Vantu::TweensHost* host = FreshHost();
    const auto count = static_cast<int>(state.range(0));
    std::vector<float> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        float* value = &values[static_cast<std::size_t>(i)];
        // Endless eased passes of a second, so every tween steps every frame.
        Vantu::TweenExtensions::TweenTo(host, 0, 1, 1, [value](float v) { *value = v; })
            ->SetEase(Vantu::Ease::InOutSine)
            ->SetLoops(-1, Vantu::LoopType::Restart);
    }
    World::Step();  // past the initial wait
    for (auto _ : state) World::Step();
    benchmark::DoNotOptimize(values.data());
    state.counters["ns_per_tween"] = PerItem(count);
    World::Reset();
}
BENCHMARK(FrameWithLiveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void FrameWithLiveMoveTweens(benchmark::State& state) {
    World::Reset();
    Application::SetIsPlaying(true);
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* mover = GameObject::Create("Mover")->AddComponent<Vantu::TweensHost>();
        Vantu::TweenExtensions::TweenMoveBy(mover, {0, 1, 0}, 1)->SetLoops(-1, Vantu::LoopType::Restart);
    }
    World::Step();
    for (auto _ : state) World::Step();
    state.counters["ns_per_tween"] = PerItem(count);
    World::Reset();
}
BENCHMARK(FrameWithLiveMoveTweens)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BuildAndStopTween(benchmark::State& state) {
    Vantu::TweensHost* host = FreshHost();
    for (auto _ : state) {
        Vantu::TweenPtr tween = Vantu::TweenExtensions::TweenTo01(host, 0.3f, [](float) {})->SetEase(Vantu::Ease::OutBack);
        tween->Stop();
        benchmark::DoNotOptimize(tween);
    }
    World::Reset();
}
BENCHMARK(BuildAndStopTween)->Unit(benchmark::kMicrosecond);

}  // namespace
