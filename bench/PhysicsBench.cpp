// Physics in battle: every unit asks OverlapSphere about four times a second
// with up to 4,000 units on the field, and every fixed step moves all their
// kinematic bodies.
//
// Figures (Release, medians, a shared 15-core host), per query or step:
//                                        1,000 units   4,000 units
//   OverlapSphereNonAlloc, polling sync     11.6 us       65-68 us
//   OverlapSphereNonAlloc, watched sync      5.2 us       10.2 us
//   OverlapSphereAfterAMove, polling        11.5 us       63 us
//   OverlapSphereAfterAMove, watched         5.4 us        7.6 us
//   OverlapSphereWithoutAutoSync             5.4 us        9.9 us
//   StepWithMovedKinematicBodies, polling                2.7-3.1 ms
//   StepWithMovedKinematicBodies, watched                2.9-3.2 ms
// A sync that compared every transform before each query cost about as much
// as six queries at 4,000 units; with the physics world told which watched
// transforms changed, an untouched world syncs nothing and a query costs what
// the query itself does. The step moves every body either way, so its cost
// is Bullet's and stays where it was.
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/physics/CapsuleCollider.h>
#include <engine/physics/Physics.h>
#include <engine/physics/Rigidbody.h>

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

/// Units on a square field about 2 m apart, each a kinematic body with a capsule.
std::vector<Rigidbody*> MakeArmy(int count) {
    std::vector<Rigidbody*> bodies;
    bodies.reserve(static_cast<std::size_t>(count));
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    for (int i = 0; i < count; ++i) {
        GameObject* unit = GameObject::Create("Unit");
        unit->transform()->SetPosition({static_cast<float>(i % side) * 2.0f, 1.0f, static_cast<float>(i / side) * 2.0f});
        auto* body = unit->AddComponent<Rigidbody>();
        body->SetIsKinematic(true);
        unit->AddComponent<CapsuleCollider>();
        bodies.push_back(body);
    }
    return bodies;
}

Vector3 QueryPoint(int i, int count) {
    float side = std::ceil(std::sqrt(static_cast<float>(count))) * 2.0f;
    // A walk over the field that does not repeat quickly.
    return {std::fmod(static_cast<float>(i) * 7.31f, side), 1.0f, std::fmod(static_cast<float>(i) * 3.17f, side)};
}

void PhysicsOverlapSphereNonAlloc(benchmark::State& state) {
    World::Reset();
    const int count = static_cast<int>(state.range(0));
    MakeArmy(count);
    World::Step();
    std::array<Collider*, 64> buffer{};
    int i = 0, found = 0;
    for (auto _ : state) {
        found += Physics::OverlapSphereNonAlloc(QueryPoint(i++, count), 6.0f, buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.counters["found"] = benchmark::Counter(static_cast<double>(found) / static_cast<double>(state.iterations()));
    World::Reset();
}
BENCHMARK(PhysicsOverlapSphereNonAlloc)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The same with one unit moved by code before each query, as in a battle
// frame where units walk between their queries.
void PhysicsOverlapSphereAfterAMove(benchmark::State& state) {
    World::Reset();
    const int count = static_cast<int>(state.range(0));
    std::vector<Rigidbody*> bodies = MakeArmy(count);
    World::Step();
    std::array<Collider*, 64> buffer{};
    int i = 0;
    for (auto _ : state) {
        Transform* moved = bodies[static_cast<std::size_t>(i % count)]->transform();
        moved->SetPosition(moved->position() + Vector3(0.01f, 0, 0));
        benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc(QueryPoint(i++, count), 6.0f, buffer));
    }
    World::Reset();
}
BENCHMARK(PhysicsOverlapSphereAfterAMove)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// The query alone: transforms pushed once, not before every query.
void PhysicsOverlapSphereWithoutAutoSync(benchmark::State& state) {
    World::Reset();
    const int count = static_cast<int>(state.range(0));
    MakeArmy(count);
    World::Step();
    Physics::SetAutoSyncTransforms(false);
    std::array<Collider*, 64> buffer{};
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Physics::OverlapSphereNonAlloc(QueryPoint(i++, count), 6.0f, buffer));
    }
    World::Reset();
}
BENCHMARK(PhysicsOverlapSphereWithoutAutoSync)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

// One frame holding exactly one fixed step, all bodies moved before it.
void PhysicsStepWithMovedKinematicBodies(benchmark::State& state) {
    World::Reset();
    World::SetFixedFrameDelta(0.05f);
    const int count = static_cast<int>(state.range(0));
    std::vector<Rigidbody*> bodies = MakeArmy(count);
    World::Step();
    float t = 0;
    for (auto _ : state) {
        t += 0.05f;
        Vector3 offset(std::sin(t) * 0.5f, 0, std::cos(t) * 0.5f);
        for (std::size_t b = 0; b < bodies.size(); ++b) {
            Vector3 p = bodies[b]->position();
            bodies[b]->MovePosition({std::floor(p.x / 2.0f + 0.5f) * 2.0f + offset.x, p.y,
                                     std::floor(p.z / 2.0f + 0.5f) * 2.0f + offset.z});
        }
        World::Step();
    }
    World::Reset();
}
BENCHMARK(PhysicsStepWithMovedKinematicBodies)->Arg(4000)->Unit(benchmark::kMillisecond);

// One frame holding exactly one fixed step while nothing moves: the step
// should cost what Bullet's own does, not a visit of every body.
void PhysicsStepWithNothingMoving(benchmark::State& state) {
    World::Reset();
    World::SetFixedFrameDelta(0.05f);
    MakeArmy(static_cast<int>(state.range(0)));
    World::StepFrames(2);
    for (auto _ : state) World::Step();
    World::Reset();
}
BENCHMARK(PhysicsStepWithNothingMoving)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
