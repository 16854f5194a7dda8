// A pooled host's seat and the rider it seats while it is being enabled (as
// a skill's rider is): the seat keeps the rider, a rider that dies with its
// host still goes back to its own pool, and a rider that left the seat is not
// touched when the host dies later.
#include "entities/mortal/MountPoint.h"

#include "entities/skills/PassiveEntitySkill.h"
#include "entities/units/Knight.h"
#include "entities/units/Mammoth.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

using namespace MortalTests;

namespace {

/// Seats a new knight of the host's side on the host at every enable.
class SeatsAKnight : public PassiveEntitySkill {
public:
    static inline Ref<MortalEntity> lastRider;

    void ApplyPassiveEffect() override {
        MortalEntity* host = GetMortalEntity();
        ArmyType side = ArmyType::Neutral;
        if (host == nullptr || !host->TryGetArmyType(side)) return;
        Managers::CharacterManager::MortalEntityCreateData data(side, MortalEntityType::Knight, FighterStats());
        MortalEntity* rider = Managers::CharacterManager::CreateMortalEntity(data);
        if (rider != nullptr && host->TryMountBy(rider)) lastRider = rider;
    }
};

class MountPointTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        SeatsAKnight::lastRider = nullptr;
        TypeRegistry::RegisterComponent<SeatsAKnight>("SeatsAKnight");  // copied with its host
        pools.AddUnitTemplate<Knight>("GroundUnit");
        Mammoth* mount = pools.AddUnitTemplate<Mammoth>("GroundUnit", 1.0f);
        mount->gameObject()->AddComponent<SeatsAKnight>();
        GameObject* seat = GameObject::Create("Seat", mount->transform());
        seat->transform()->SetLocalPosition(Vector3(0.0f, 3.0f, 0.0f));
        auto* point = seat->AddComponent<MountPoint>();
        point->RidersTypes = {MortalEntityType::Knight};
        point->ShouldDieWithMount = true;
    }

    Mammoth* Host() {
        Mammoth* host = Spawn<Mammoth>(ArmyType::Player, Vector3(0.0f, 0.0f, 0.0f), FighterStats(500.0f));
        EXPECT_NE(SeatsAKnight::lastRider.Get(), nullptr) << "seated at the host's enable";
        return host;
    }

    /// Long enough for a dead character to sink and go back to its pool.
    void StepPastSinking() { StepUntil([] { return false; }, 60 * 4); }
};

}  // namespace

TEST_F(MountPointTest, ARiderSeatedAtItsHostsEnableDiesWithTheHostAndStillGoesBackToItsPool) {
    Mammoth* host = Host();
    MortalEntity* rider = SeatsAKnight::lastRider.Get();
    MountPoint* seat = host->GetComponentInChildren<MountPoint>(true);
    ASSERT_EQ(seat->GetRider(), rider) << "the seat's own enable did not forget it";

    host->Die();
    EXPECT_FALSE(rider->IsAlive()) << "it falls with its host";
    EXPECT_TRUE(seat->IsEmpty());
    StepPastSinking();
    EXPECT_EQ(pools.PoolOf<Mammoth>()->TakenCount(), 0);
    EXPECT_EQ(pools.PoolOf<Knight>()->TakenCount(), 0) << "the rider is not lost inside its host's pooled copy";
}

TEST_F(MountPointTest, ARiderThatLeftTheSeatIsNotTouchedWhenItsHostDies) {
    Mammoth* host = Host();
    MortalEntity* rider = SeatsAKnight::lastRider.Get();
    rider->Die();
    StepPastSinking();
    ASSERT_EQ(pools.PoolOf<Knight>()->TakenCount(), 0) << "a rider that dies on the seat goes back to its pool";
    Knight* retaken = Spawn<Knight>(ArmyType::Enemy, Vector3(10.0f, 0.0f, 0.0f));
    ASSERT_EQ(retaken, rider) << "the same copy, in a new use";

    host->Die();
    EXPECT_TRUE(retaken->IsAlive()) << "the new use does not die with its old seat's host";
    EXPECT_NE(retaken->transform()->parent(), host->GetComponentInChildren<MountPoint>(true)->transform());
}
