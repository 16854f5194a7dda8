// The anchor of the battle frame: the same physics work done with Bullet
// alone, with nothing of the engine or the game around it. N kinematic
// capsules stand on the battle benchmark's field (2 m apart, the sides in
// bands 4 wide); every frame (1/60 s) each one is moved a little and gets a
// trivial update, a fixed step of 0.05 s runs the physics, and each unit asks
// one sphere-overlap query (radius 6, its enemies only) every 0.25 s of game
// time, the units' queries spread over that interval. BattleFrame divided by
// this, per unit, is what the engine and the game cost on top of physics.
//
// With "dynamic" 1 the capsules are dynamic bodies standing on a static
// ground box under gravity, upright, each given a small horizontal velocity
// every frame instead of being moved: the physics work of the walking battle
// (BattleFrame with walking 1), whose units are physical once placed.
//
// Reports "per_unit" (time per unit per frame) and "kB_per_unit" (the heap
// the units take, the world's own pools excluded), as BattleFrame does, so
// one run gives both ratios.
#include "BenchMemory.h"

#include <btBulletDynamicsCommon.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr float FRAME = 1.0f / 60.0f;
constexpr float FIXED_STEP = 0.05f;
constexpr float SEARCH_INTERVAL = 0.25f;
constexpr float SEARCH_RADIUS = 6.0f;
constexpr float SPACING = 2.0f;
constexpr float CAPSULE_RADIUS = 0.5f;
constexpr float CAPSULE_HEIGHT = 2.0f;

struct RawUnit {
    std::unique_ptr<btRigidBody> body;
    btVector3 home;
    int side = 0;
    float searchLeft = 0.0f;
    float health = 100.0f;
    int enemiesSeen = 0;
};

/// Collects the enemies of `side` whose capsule touches the sphere.
struct EnemiesInSphere : btBroadphaseAabbCallback {
    btVector3 center;
    float radius = 0.0f;
    int side = 0;
    int found = 0;
    bool process(const btBroadphaseProxy* proxy) override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const auto* unit = static_cast<const RawUnit*>(object->getUserPointer());
        if (unit == nullptr || unit->side == side) return true;
        // The capsule's axis is vertical: the distance to its segment.
        const btVector3& origin = object->getWorldTransform().getOrigin();
        const float half = CAPSULE_HEIGHT * 0.5f - CAPSULE_RADIUS;
        btVector3 closest = origin;
        closest.setY(std::fmax(origin.y() - half, std::fmin(center.y(), origin.y() + half)));
        const float reach = radius + CAPSULE_RADIUS;
        if ((closest - center).length2() <= reach * reach) ++found;
        return true;
    }
};

class RawBattle {
public:
    explicit RawBattle(bool dynamic)
        : _dynamic(dynamic),
          _dispatcher(&_configuration),
          _world(&_dispatcher, &_broadphase, &_solver, &_configuration),
          _shape(CAPSULE_RADIUS, CAPSULE_HEIGHT - 2.0f * CAPSULE_RADIUS) {
        _world.setForceUpdateAllAabbs(false);
        _world.setGravity(dynamic ? btVector3(0.0f, -9.81f, 0.0f) : btVector3(0.0f, 0.0f, 0.0f));
    }

    void Populate(int count) {
        const int perRow = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
        if (_dynamic) {
            // One ground box under the whole field, with a margin, its top at y = 0.
            const float size = static_cast<float>(perRow) * SPACING + 10.0f;
            _groundShape = std::make_unique<btBoxShape>(btVector3(size * 0.5f, 0.5f, size * 0.5f));
            btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, _groundShape.get());
            info.m_startWorldTransform.setOrigin(btVector3(size * 0.5f - 5.0f, -0.5f, size * 0.5f - 5.0f));
            _ground = std::make_unique<btRigidBody>(info);
            _world.addRigidBody(_ground.get());
        }
        _units.resize(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            const int column = i % perRow;
            const int row = i / perRow;
            RawUnit& unit = _units[static_cast<std::size_t>(i)];
            unit.side = (column / 2) % 2;
            unit.home = btVector3(column * SPACING, 1.0f, row * SPACING);
            unit.searchLeft = SEARCH_INTERVAL * static_cast<float>(i % 15) / 15.0f;
            const float mass = _dynamic ? 1.0f : 0.0f;
            btVector3 inertia(0.0f, 0.0f, 0.0f);
            if (_dynamic) _shape.calculateLocalInertia(mass, inertia);
            btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, &_shape, inertia);
            info.m_startWorldTransform.setOrigin(unit.home);
            unit.body = std::make_unique<btRigidBody>(info);
            if (_dynamic) {
                unit.body->setAngularFactor(btVector3(0.0f, 0.0f, 0.0f));  // upright, as units are
            } else {
                unit.body->setCollisionFlags(unit.body->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            }
            unit.body->setActivationState(DISABLE_DEACTIVATION);
            unit.body->setUserPointer(&unit);
            _world.addRigidBody(unit.body.get());
        }
    }
    ~RawBattle() {
        for (RawUnit& unit : _units) _world.removeRigidBody(unit.body.get());
        if (_ground != nullptr) _world.removeRigidBody(_ground.get());
    }

    void Frame() {
        _time += FRAME;
        const btVector3 sway(std::sin(_time) * 0.3f, 0.0f, std::cos(_time) * 0.3f);
        // The sway's rate of change: the velocity a dynamic unit is given.
        const btVector3 swayVelocity(std::cos(_time) * 0.3f, 0.0f, -std::sin(_time) * 0.3f);
        for (RawUnit& unit : _units) {
            // The trivial update: a countdown and a health tick.
            unit.health -= 0.001f;
            unit.searchLeft -= FRAME;
            if (unit.searchLeft <= 0.0f) {
                unit.searchLeft += SEARCH_INTERVAL;
                Search(unit);
            }
            if (_dynamic) {
                const btVector3 current = unit.body->getLinearVelocity();
                unit.body->setLinearVelocity(btVector3(swayVelocity.x(), current.y(), swayVelocity.z()));
                continue;
            }
            btTransform pose = unit.body->getWorldTransform();
            pose.setOrigin(unit.home + sway);
            unit.body->setWorldTransform(pose);
            _world.updateSingleAabb(unit.body.get());
        }
        _accumulated += FRAME;
        while (_accumulated >= FIXED_STEP) {
            _accumulated -= FIXED_STEP;
            _world.stepSimulation(FIXED_STEP, 0, FIXED_STEP);
        }
    }

private:
    void Search(RawUnit& unit) {
        EnemiesInSphere query;
        query.center = unit.body->getWorldTransform().getOrigin();
        query.radius = SEARCH_RADIUS;
        query.side = unit.side;
        const btVector3 reach(SEARCH_RADIUS, SEARCH_RADIUS, SEARCH_RADIUS);
        _broadphase.aabbTest(query.center - reach, query.center + reach, query);
        unit.enemiesSeen = query.found;
    }

    bool _dynamic;
    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher;
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world;
    btCapsuleShape _shape;
    std::unique_ptr<btBoxShape> _groundShape;
    std::unique_ptr<btRigidBody> _ground;
    std::vector<RawUnit> _units;
    float _time = 0.0f;
    float _accumulated = 0.0f;
};

void RawPhysicsFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    auto battle = std::make_unique<RawBattle>(state.range(1) != 0);
    const std::size_t heapBefore = BenchMemory::HeapInUse();
    battle->Populate(count);
    for (int i = 0; i < 60; ++i) battle->Frame();
    const std::size_t heapAfter = BenchMemory::HeapInUse();
    for (auto _ : state) battle->Frame();
    state.counters["units"] = count;
    state.counters["per_unit"] = benchmark::Counter(static_cast<double>(state.iterations()) * count,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["kB_per_unit"] =
        (static_cast<double>(heapAfter) - static_cast<double>(heapBefore)) / 1024.0 / static_cast<double>(count);
}
/// range(0): units; range(1): 1 for dynamic capsules on a ground box.
BENCHMARK(RawPhysicsFrame)
    ->ArgNames({"units", "dynamic"})
    ->ArgsProduct({{200, 1000, 4000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
