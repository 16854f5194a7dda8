/*
 * Checks how the service bakes navigation surfaces, one per agent kind, on a small floor. Bake
 * takes the list of kinds directly, while Init gathers them from the player's selected cards and
 * the level's units and drops repeats of an agent id. Surfaces are used again as long as their
 * number stays the same, and listeners hear of a finished bake once per call.
 */
#include "entities/units/NavigationService.h"

#include "core/managers/InventoryManager.h"

#include "tests/entities/units/CharacterTestWorld.h"

#include <engine/navigation/NavMesh.h>
#include <engine/navigation/NavMeshSurface.h>

using namespace CharacterTests;

namespace {

using Agent = Vantu::NavigationAgentSettings;

class NavigationServiceTest : public CharacterWorldTest {
protected:
    void SetUp() override {
        CharacterWorldTest::SetUp();
        BakeFloor();
        // NameToLayer gives an index, so it is shifted into a bit; the service then bakes from the
        // ground layer.
        _gameConfig->DefaultNavigationBakeMask = LayerMask(1 << LayerMask::NameToLayer("Ground"));
        service = GameObject::Create("NavigationService")->AddComponent<NavigationService>();
    }
    NavigationService* service = nullptr;
};

TEST_F(NavigationServiceTest, OneSurfacePerAgentKindAndABakeOfAsManyReusesThem) {
    int baked = 0;
    service->OnBaked += Handler<>::Closure(1, [&baked] { ++baked; }, "counter");
    service->Bake({Agent(0), Agent(1)});
    ASSERT_EQ(service->Surfaces().size(), 2u);
    NavMeshSurface* humanoid = service->Surfaces()[0].Get();
    NavMeshSurface* large = service->Surfaces()[1].Get();
    EXPECT_EQ(humanoid->gameObject()->name(), "NavMesh for Humanoid's");
    EXPECT_EQ(large->agentTypeID, 1);
    EXPECT_EQ(humanoid->transform()->parent()->gameObject()->name(), NavigationService::CONTAINER_NAME);
    // Two surfaces were built but the event came once, after the whole bake.
    EXPECT_EQ(baked, 1);

    service->Bake({Agent(0), Agent(1)});
    EXPECT_EQ(service->Surfaces()[0].Get(), humanoid) << "built again as they are";
    EXPECT_EQ(service->Surfaces()[1].Get(), large);
    EXPECT_EQ(baked, 2);

    service->Bake({Agent(0)});
    ASSERT_EQ(service->Surfaces().size(), 1u);
    EXPECT_NE(service->Surfaces()[0].Get(), humanoid) << "another count makes new surfaces";
    // The old surface was destroyed, not just dropped from the list, so a handle made from its
    // pointer reads as null.
    EXPECT_EQ(Ref<NavMeshSurface>(large).Get(), nullptr);

    service->GameDeInitEvent();
    EXPECT_TRUE(service->Surfaces().empty());
}

TEST_F(NavigationServiceTest, InitBakesTheAgentKindsOfThePlayersAndTheLevelsUnitsOnce) {
    Managers::InventoryManager::SelectCard(MortalEntityType::Knight);
    Managers::InventoryManager::SelectCard(MortalEntityType::Archer);
    // The knight comes from both sources and the archer is a second kind, yet all three entries
    // share one agent id.
    sequence.levelUnits = {MortalEntityType::Knight};
    service->Init();
    ASSERT_EQ(service->Surfaces().size(), 1u) << "kinds of one agent id share a surface";
    NavMeshSurface* surface = service->Surfaces()[0].Get();
    service->Init();
    EXPECT_EQ(service->Surfaces()[0].Get(), surface) << "no new scene object";
    NavMeshHit hit;
    // A point found near the floor shows that the surface was really built, not only created.
    EXPECT_TRUE(NavMesh::SamplePosition(Vector3(3, 0, 3), hit, 1.0f, NavMeshQueryFilter{}));
}

TEST_F(NavigationServiceTest, TheBakeMaskIsTheDefaultMaskWithTheKindsOwnLayers) {
    _gameConfig->DefaultNavigationBakeMask = LayerMask((1 << 1) | (1 << 2));
    const Agent settings(0, LayerMask((1 << 2) | (1 << 3)));
    // The masks are joined bit by bit: 6 and 12 give 14, and layer 2, present in both, counts
    // once.
    EXPECT_EQ(settings.GetBakeMask().value, (1 << 1) | (1 << 2) | (1 << 3));
}

}  // namespace
