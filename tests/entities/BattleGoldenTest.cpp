// The golden battle: a seeded fight of 48 units, knights and archers of both
// sides in bands, run for twenty seconds; a hash of every blow (when, who,
// whom, how much) and of the end state (who lives, with what health, aiming
// at whom). Optimisations of the frame, the timers or the search must leave
// it as it is: a new value means the battle plays differently.
#include "core/events/GameEvents.h"
#include "entities/units/Archer.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/loop/Time.h>
#include <engine/math/Random.h>

#include <cstdint>
#include <cstring>
#include <vector>

using namespace MortalTests;

namespace {

/// FNV-1a over the bytes of what it is given.
class Hash {
public:
    template <class T>
    void Add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (unsigned char byte : bytes) _value = (_value ^ byte) * 1099511628211ULL;
    }
    std::uint64_t value() const { return _value; }

private:
    std::uint64_t _value = 14695981039346656037ULL;
};

class BattleGoldenTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        pools.AddUnitTemplate<Knight>("GroundUnit");
        pools.AddUnitTemplate<Archer>("GroundUnit");
    }
};

}  // namespace

TEST_F(BattleGoldenTest, ASeededBattlePlaysTheSameBlowsAndEnds) {
    Random::InitState(20261228);
    BakeFloor();  // the units walk to their targets on it
    constexpr int SIDE = 8;
    std::vector<MortalEntity*> units;
    std::vector<InstanceId> ids;
    for (int i = 0; i < SIDE * 6; ++i) {
        const int column = i % SIDE, row = i / SIDE;
        const ArmyType side = (column / 2) % 2 == 0 ? ArmyType::Player : ArmyType::Enemy;
        const Vector3 position(column * 1.5f, 0.0f, row * 1.5f);
        MortalEntityStats stats = FighterStats(60.0f + 5.0f * static_cast<float>(i % 7), 7.0f + static_cast<float>(i % 3));
        stats.MoveSpeed = 2.0f;
        MortalEntity* unit = nullptr;
        if ((row + column) % 3 == 0) {
            stats.AttackRadius = 5.0f;
            stats.AttackInfo.AttackTime = 1.5f;
            stats.AttackInfo.HitFrame = 9;
            unit = Spawn<Archer>(side, position, stats);
        } else {
            unit = Spawn<Knight>(side, position, stats);
        }
        units.push_back(unit);
        ids.push_back(unit->GetInstanceID());
    }
    // Blows are hashed as they land, by the creation index of either side.
    auto indexOf = [&](const MortalEntity* entity) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (ids[i] == entity->GetInstanceID()) return static_cast<int>(i);
        }
        return -1;
    };
    Hash blows;
    int blowCount = 0;
    std::uintptr_t token = 0;
    for (MortalEntity* unit : units) {
        unit->OnDamageReceivedFrom += Handler<float, MortalEntity*>::Closure(
            ++token, [&, unit](float damage, MortalEntity* sender) {
                blows.Add(Time::frameCount());
                blows.Add(indexOf(unit));
                blows.Add(indexOf(sender));
                blows.Add(damage);
                ++blowCount;
            },
            "golden");
    }

    World::StepFrames(60 * 20);

    Hash end;
    int alive = 0;
    for (MortalEntity* unit : units) {
        const bool isAlive = unit->IsAlive();
        alive += isAlive ? 1 : 0;
        end.Add(isAlive);
        end.Add(isAlive ? unit->EntityData.CurrentHitPoints : 0.0f);
        MortalEntity* target = isAlive ? unit->CurrentTargetForAttack() : nullptr;
        end.Add(target != nullptr ? indexOf(target) : -1);
    }
    EXPECT_GT(blowCount, 100) << "the armies fight";
    EXPECT_GT(alive, 0);
    EXPECT_LT(alive, static_cast<int>(units.size())) << "some fall";
    EXPECT_EQ(blowCount, 392);
    EXPECT_EQ(blows.value(), 11991496441672862094ULL) << "the blows differ";
    EXPECT_EQ(end.value(), 17544826683903165247ULL) << "the end state differs";
}
