// Seats on host entities: who may sit, what happens to riders when the host
// dies, and the marker shown for the card the player holds.
#include "entities/mortal/MountPoint.h"

#include "core/app/BattleHand.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/render/Camera.h>

#include <gtest/gtest.h>

using namespace MortalTests;

namespace {

/// The player's hand as the seats ask about it: a chosen card or none.
class FakeHand : public IBattleHand {
public:
    // With no card chosen it returns false and leaves unitType untouched, so a caller must look at
    // the result before using the value.
    bool TryGetSelectedUnitType(MortalEntityType& unitType) const override {
        if (!hasCard) return false;
        unitType = card;
        return true;
    }
    bool hasCard = false;
    MortalEntityType card = MortalEntityType::None;
};

// Gives each test a player's hand and a way to build a host with one seat. Riders come from the
// tests themselves.
class SeatAndRiderTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        pools.AddUnitTemplate<Knight>("GroundUnit");  // riders with a body and a collider
        BattleHand::SetInstance(&hand);
    }
    // The hand is a member of the fixture, so it is taken back here, before it is destroyed, and
    // no pointer to it stays behind for the next test.
    void TearDown() override {
        BattleHand::ClearInstance(&hand);
        MortalWorldTest::TearDown();
    }

    /// A knight host of `side` with one seat at (0, 3, 0) taking knights;
    /// the seat's marker and preview are its first two children.
    MountPoint* MakeSeat(ArmyType side, bool dieWithMount) {
        // Built inactive, so that host and seat wake together as a template's copy does.
        GameObject* host = GameObject::Create("Host");
        host->SetActive(false);
        host->transform()->SetPosition(Vector3(10, 0, 0));
        // Turned by 90 degrees, the host faces along world x. A marker aligned with the world's
        // forward instead of the host's would then be noticed.
        host->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
        GameObject* seat = GameObject::Create("Seat", host->transform());
        seat->transform()->SetLocalPosition(Vector3(0, 3, 0));
        // The order of creation matters: Marker() takes child 0, and the tests take child 1 as the
        // preview. The preview is created active, so finding it hidden later shows that the seat
        // did it.
        GameObject::Create("Marker", seat->transform())->SetActive(false);
        GameObject::Create("Preview", seat->transform());
        auto* point = seat->AddComponent<MountPoint>();
        // Both fields are filled in while the host is inactive, so the seat already has them when
        // it wakes.
        point->RidersTypes = {MortalEntityType::Knight};
        point->ShouldDieWithMount = dieWithMount;
        auto* knight = host->AddComponent<Knight>();
        host->SetActive(true);
        knight->InitStats(FighterStats());
        Managers::CharacterManager::DistributeEntity(knight, side);
        knight->ResetEntity();
        return point;
    }

    static GameObject* Marker(MountPoint* point) { return point->transform()->GetChild(0)->gameObject(); }

    FakeHand hand;
};

// Takes one seat through empty, taken, emptied and host dead, asking at each stage who may sit.
TEST_F(SeatAndRiderTest, ASeatTakesOneRiderOfItsKindsWhileItsHostLives) {
    MountPoint* point = MakeSeat(ArmyType::Player, false);
    MortalEntity* host = point->GetHost();
    ASSERT_NE(host, nullptr);
    EXPECT_FALSE(point->transform()->GetChild(1)->gameObject()->activeSelf()) << "the preview starts hidden";
    EXPECT_FALSE(point->CanBeMountedBy(MortalEntityType::Archer)) << "not one of its kinds";

    // Stands well away from the seat, so the zero local position below can only come from
    // mounting.
    auto* rider = Place<Knight>(ArmyType::Player, Vector3(-4, 0, 2));
    ASSERT_TRUE(host->TryMountBy(rider));
    EXPECT_EQ(point->GetRider(), rider);
    EXPECT_TRUE(rider->IsMounted());
    EXPECT_EQ(rider->transform()->parent(), point->transform());
    EXPECT_EQ(rider->transform()->localPosition(), Vector3::zero()) << "at the seat's origin, not where it stood";

    auto* second = Place<Knight>(ArmyType::Player, Vector3(-4, 0, 4));
    EXPECT_FALSE(point->CanBeMountedBy(MortalEntityType::Knight)) << "the seat is taken";
    EXPECT_FALSE(host->TryMountBy(second));
    EXPECT_FALSE(second->IsMounted());

    // Empties the seat while the host still lives. The refusal after the host's death is then due
    // to the death and not to a rider in the way.
    point->Reset();
    EXPECT_TRUE(point->CanBeMountedBy(MortalEntityType::Knight));
    host->Die();
    EXPECT_FALSE(point->CanBeMountedBy(MortalEntityType::Knight)) << "a dead host seats no one";
    EXPECT_FALSE(host->TryMountBy(second));
}

// Runs the same death twice, once for each value of ShouldDieWithMount. In both the seat ends up
// empty and the rider without a parent; the rest differs.
TEST_F(SeatAndRiderTest, RidersDieWithTheirHostOrAreDroppedBackToPhysics) {
    for (bool dieWithMount : {true, false}) {
        SCOPED_TRACE(dieWithMount ? "dies with its mount" : "dropped");
        MountPoint* point = MakeSeat(ArmyType::Player, dieWithMount);
        auto* rider = Spawn<Knight>(ArmyType::Player, Vector3(0, 0, 5));
        ASSERT_NE(rider, nullptr);
        point->GetHost()->ForceMount(rider, point);
        ASSERT_TRUE(rider->IsMounted());
        EXPECT_FALSE(rider->IsPhysical()) << "a rider is carried, not simulated";
        // Set after mounting, so that the dropped rider's scale of one further down proves a reset
        // and is not just the scale it always had.
        rider->transform()->SetLocalScale(Vector3(1.3f, 1.3f, 1.3f));  // a scale factor of its own

        point->GetHost()->Die();
        EXPECT_TRUE(point->IsEmpty());
        EXPECT_EQ(rider->transform()->parent(), nullptr) << "off the seat either way";
        if (dieWithMount) {
            EXPECT_FALSE(rider->IsAlive());
            // The remaining checks describe a living rider, so they are skipped for one that died
            // with its host.
            continue;
        }
        EXPECT_TRUE(rider->IsAlive());
        EXPECT_FALSE(rider->IsMounted());
        EXPECT_TRUE(rider->IsPhysical());
        EXPECT_EQ(rider->transform()->localScale(), Vector3::one());
        // The host stands at height 0 and the seat 3 above it. No world step has run since the
        // drop, so gravity has not yet moved the rider.
        EXPECT_NEAR(rider->transform()->position().y, 3.0f, 1e-4f) << "it falls from where it sat";
    }
}

TEST_F(SeatAndRiderTest, TheMarkerShowsOnlyForAFittingCardOverAPlayerHost) {
    GameObject* cameraObject = GameObject::Create("Camera");
    // The tag marks it as the main camera. It looks down at 50 degrees, so its forward has both a
    // downward and a level part for the marker's offset.
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetRotation(Quaternion::Euler(50, 0, 0));
    cameraObject->AddComponent<Camera>();
    MountPoint* player = MakeSeat(ArmyType::Player, false);
    // This seat takes knights just as the other does, and the two differ only in side, so a marker
    // missing here is down to the host's army.
    MountPoint* enemy = MakeSeat(ArmyType::Enemy, false);

    struct Case {
        const char* name;
        bool hasCard;
        MortalEntityType card;
        bool shownOnPlayer;
    } cases[] = {
        {"no card", false, MortalEntityType::None, false},
        {"a card the seat refuses", true, MortalEntityType::Archer, false},
        {"a fitting card", true, MortalEntityType::Knight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hand.hasCard = c.hasCard;
        hand.card = c.card;
        // The hand was changed just before, and the seats need a frame to pick that up and show or
        // hide their markers.
        World::Step();
        EXPECT_EQ(Marker(player)->activeSelf(), c.shownOnPlayer);
        EXPECT_FALSE(Marker(enemy)->activeSelf()) << "never over an enemy host";
    }

    // Flat over the seat, along the host's forward, one unit towards the camera.
    Transform* marker = Marker(player)->transform();
    // The last case left a fitting card in the hand, so the marker is still shown and placed. The
    // seat is at (10, 3, 0) and the camera's forward about (0, -0.77, 0.64), which puts the marker
    // near (10, 3.77, -0.64).
    const Vector3 expected = player->transform()->position() - cameraObject->transform()->forward();
    EXPECT_LT((marker->position() - expected).magnitude(), 1e-4f);
    EXPECT_LT((marker->up() - player->GetHost()->transform()->forward()).magnitude(), 1e-4f);
    EXPECT_LT((marker->forward() - Vector3::down()).magnitude(), 1e-4f) << "lying flat";

    auto* rider = Place<Knight>(ArmyType::Player, Vector3(0, 0, 5));
    // The fitting card stays in the hand, so the rider alone is the reason for the marker to go.
    player->GetHost()->ForceMount(rider, player);
    World::Step();
    EXPECT_FALSE(Marker(player)->activeSelf()) << "a taken seat shows nothing";
}

}  // namespace
