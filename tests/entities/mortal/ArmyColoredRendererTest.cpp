/*
 * Checks that a coloured part takes the colour of its own entity's side, multiplied by the part's
 * shade. The fixture gives two sides a material, hangs a part with a renderer under a knight, and
 * the tests then hand the knight from side to side. Results are read back from the renderer's
 * property block, and a renderer without a block counts as uncoloured.
 */
#include "entities/mortal/ArmyColoredRenderer.h"

#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyExtensions.h"
#include "entities/framework/army/ArmySettings.h"
#include "entities/units/Knight.h"

#include "tests/entities/mortal/MortalTestWorld.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/render/Material.h>
#include <engine/render/MaterialPropertyBlock.h>
#include <engine/render/RenderTypes.h>
#include <engine/render/Renderer.h>

#include <gtest/gtest.h>

using namespace MortalTests;

namespace {

// BLUE and RED have to agree with the colours of the two materials loaded in SetUp, as the
// expected values are built from them.
const Color BLUE{0.2f, 0.4f, 1.0f, 1.0f};
const Color RED{1.0f, 0.2f, 0.2f, 1.0f};
const Color HALF{0.5f, 0.5f, 0.5f, 1.0f};

class ArmyColoredRendererTest : public MortalWorldTest {
protected:
    void SetUp() override {
        MortalWorldTest::SetUp();
        RegisterEngineRenderTypes();
        Settings(ArmyType::Player)->ArmyMaterial = AssetRef<Material>("Materials/Colored/Blue");
        Settings(ArmyType::Enemy)->ArmyMaterial = AssetRef<Material>("Materials/Colored/Red");
    }

    // Gives the controller's own settings, so a write through the pointer changes the side itself.
    static ArmySettings* Settings(ArmyType side) { return ArmyExtensions::GetArmyController(side)->GetArmySettings(); }

    /// A knight with no side yet and one coloured part under it.
    Knight* KnightWithPart(bool partActive = true) {
        Knight* knight = Place<Knight>(ArmyType::Player, Vector3::zero(), FighterStats(), false);
        GameObject* part = GameObject::Create("Shield");
        // Parent and active state are set before the components are added, so the coloured part
        // finds the knight above it, and an inactive part gets its components without waking them.
        part->transform()->SetParent(knight->transform(), false);
        part->SetActive(partActive);
        _renderer = part->AddComponent<MeshRenderer>();
        part->AddComponent<ArmyColoredRenderer>()->SetShade(HALF);
        return knight;
    }

    Color PartColor() const {
        MaterialPropertyBlock block;
        _renderer->GetPropertyBlock(block);
        return block.GetColor(ArmyColoredRenderer::COLOR_PROPERTY);
    }

    // The knight must already have a side: its current controller is used to take it out before
    // the new side gets it.
    static void MoveTo(Knight* knight, ArmyType side) {
        knight->GetArmyController()->RemoveEntity(knight);
        Managers::CharacterManager::DistributeEntity(knight, side);
    }

    MeshRenderer* _renderer = nullptr;
};

}  // namespace

TEST_F(ArmyColoredRendererTest, TheShadeOfTheSideFollowsTheEntityFromSideToSideAndOnlyThatEntity) {
    Knight* knight = KnightWithPart();
    EXPECT_FALSE(_renderer->HasPropertyBlock()) << "no side, no colour";

    Managers::CharacterManager::DistributeEntity(knight, ArmyType::Player);
    EXPECT_EQ(PartColor(), BLUE * HALF);

    Managers::CharacterManager::DistributeEntity(Place<Knight>(ArmyType::Enemy, Vector3(5, 0, 0)), ArmyType::Enemy);
    EXPECT_EQ(PartColor(), BLUE * HALF) << "another entity's side is not this part's";

    MoveTo(knight, ArmyType::Enemy);
    EXPECT_EQ(PartColor(), RED * HALF);

    // Counting the calls catches a repeated write that the colour alone would not show, since the
    // value would be the same.
    const int sets = _renderer->propertyBlockSetCount();
    MoveTo(knight, ArmyType::Enemy);
    EXPECT_EQ(_renderer->propertyBlockSetCount(), sets) << "the same side again sets nothing";
}

TEST_F(ArmyColoredRendererTest, ASideGivenWhileThePartIsInactiveShowsWhenItIsEnabled) {
    Knight* knight = KnightWithPart(false);
    Managers::CharacterManager::DistributeEntity(knight, ArmyType::Enemy);
    // The side is known by now, but the inactive part has written nothing; enabling it makes it
    // catch up with the current side.
    EXPECT_FALSE(_renderer->HasPropertyBlock());

    _renderer->gameObject()->SetActive(true);
    EXPECT_EQ(PartColor(), RED * HALF);
}

TEST_F(ArmyColoredRendererTest, ASideWithoutAUnitMaterialLeavesThePartAsItWas) {
    // An empty reference leaves this side without a material. The knight joins the player first,
    // so that there is a colour to keep.
    Settings(ArmyType::Neutral)->ArmyMaterial = AssetRef<Material>();
    Knight* knight = KnightWithPart();
    Managers::CharacterManager::DistributeEntity(knight, ArmyType::Player);
    MoveTo(knight, ArmyType::Neutral);
    EXPECT_EQ(PartColor(), BLUE * HALF);
}
