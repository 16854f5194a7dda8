// Taking a pooled element and giving it back: what every spawn and every
// return in battle pays once the pools are filled.
#include "BenchMemory.h"
#include "core/services/pools/Pool.h"
#include "core/entity/Element.h"
#include "entities/framework/EntityPartial.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/serialization/TypeRegistry.h>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

namespace {

class BenchElement : public Vantu::Element {};

/// A partial entity with a few phase methods on the take and return paths.
class BenchPartial : public Vantu::EntityPartial {
public:
    void ResetState() { ++_resets; }
    void SubscribeHits() { ++_subscriptions; }
    void UnsubscribeHits() { --_subscriptions; }
    void OnTakeFromPoolParts() {}
    void OnReturnToPoolParts() {}

    VANTU_PHASE_METHODS(BenchPartial, Vantu::EntityPartial, ResetState, SubscribeHits, UnsubscribeHits,
                        OnTakeFromPoolParts, OnReturnToPoolParts)

private:
    int _resets = 0;
    int _subscriptions = 0;
};

template <class T>
void TakeAndReturn(benchmark::State& state, const char* name) {
    World::Reset();
    TypeRegistry::RegisterComponent<T>(name);
    auto pool = std::make_shared<Vantu::Pool>(World::CreateDormant(name)->AddComponent<T>());
    pool->FillPool(1);
    for (auto _ : state) {
        Vantu::Pool::Poolable* element = pool->TakeElement(nullptr);
        element->ReturnToPool();
        benchmark::DoNotOptimize(element);
    }
    pool.reset();
    World::Reset();
}

void PoolTakeAndReturnElement(benchmark::State& state) { TakeAndReturn<BenchElement>(state, "BenchElement"); }
BENCHMARK(PoolTakeAndReturnElement)->Unit(benchmark::kMicrosecond);

void PoolTakeAndReturnPartialEntity(benchmark::State& state) { TakeAndReturn<BenchPartial>(state, "BenchPartial"); }
BENCHMARK(PoolTakeAndReturnPartialEntity)->Unit(benchmark::kMicrosecond);

// A frame in which nothing happens while 40,000 pooled copies wait in their
// pools (made active, then parked inactive): it should cost next to nothing,
// whatever the pools hold. "allocs": allocations per frame.
void EmptyFrameWithParkedPoolCopies(benchmark::State& state) {
    World::Reset();
    TypeRegistry::RegisterComponent<BenchPartial>("BenchPartial");
    auto pool = std::make_shared<Vantu::Pool>(World::CreateDormant("BenchPartial")->AddComponent<BenchPartial>());
    pool->FillPool(static_cast<int>(state.range(0)));
    World::StepFrames(3);
    const std::uint64_t newsBefore = BenchMemory::NewCalls();
    for (auto _ : state) World::Step();
    state.counters["allocs"] =
        static_cast<double>(BenchMemory::NewCalls() - newsBefore) / static_cast<double>(state.iterations());
    pool.reset();
    World::Reset();
}
BENCHMARK(EmptyFrameWithParkedPoolCopies)->ArgName("copies")->Arg(40000)->Unit(benchmark::kMicrosecond);

}  // namespace
