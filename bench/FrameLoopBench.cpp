// The frame loop's own cost: one frame over many idle behaviours, and the
// resumption of many routines that wait one frame each.
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/loop/Routine.h>
#include <engine/loop/World.h>

#include <benchmark/benchmark.h>

namespace {
/// Overrides every per-frame hook with nothing, so the loop pays the calls.
class IdleBehaviour : public Behaviour {
protected:
    void Update() override {}
    void LateUpdate() override {}
    void FixedUpdate() override {}
};

Routine WaitFramesForever() {
    for (;;) co_await NextFrame{};
}

// Reports the time of one iteration divided among `count` items.
benchmark::Counter PerItem(int count) {
    return benchmark::Counter(static_cast<double>(count),
                              benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void FrameWithIdleBehaviours(benchmark::State& state) {
    World::Reset();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) GameObject::Create("Idle")->AddComponent<IdleBehaviour>();
    World::Step();  // the Starts
    for (auto _ : state) World::Step();
    state.counters["ns_per_behaviour"] = PerItem(count);
    World::Reset();
}
BENCHMARK(FrameWithIdleBehaviours)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void RoutineResumes(benchmark::State& state) {
    World::Reset();
    auto* host = GameObject::Create("Host")->AddComponent<IdleBehaviour>();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) host->StartRoutine(WaitFramesForever());
    World::Step();
    for (auto _ : state) World::Step();
    state.counters["ns_per_resume"] = PerItem(count);
    World::Reset();
}
BENCHMARK(RoutineResumes)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

/// Start and end a short routine: the path the frame free lists serve.
Routine OneFrame() { co_await NextFrame{}; }

void RoutineStartAndEnd(benchmark::State& state) {
    World::Reset();
    auto* host = GameObject::Create("Host")->AddComponent<IdleBehaviour>();
    for (auto _ : state) {
        RoutineHandle handle = host->StartRoutine(OneFrame());
        host->StopRoutine(handle);
    }
    World::Reset();
}
BENCHMARK(RoutineStartAndEnd);
}  // namespace
