#include "entities/units/BlendshapeAnimator.h"

#include "tests/entities/combat/ModificatorTestWorld.h"

#include <engine/core/GameObject.h>
#include <engine/render/SkinnedMeshRenderer.h>

namespace {

using namespace CombatTests;

/// A bow: a mesh with a "Pull" blend shape and an animator with a 1 s key
/// for it and one for a shape the mesh lacks.
class BlendshapeAnimatorTest : public MortalWorldTest {
protected:
    BlendshapeAnimator* MakeBow(bool withMesh = true) {
        GameObject* bow = GameObject::Create("Bow");
        bow->SetActive(false);
        if (withMesh) {
            mesh = bow->AddComponent<SkinnedMeshRenderer>();
            mesh->AddBlendShape("Pull", 20.0f);
            mesh->AddBlendShape("Other", 0.0f);
        }
        auto* animator = bow->AddComponent<BlendshapeAnimator>();
        SetFields(*animator, R"({"_blendshapeKeys": [{"KeyName": "Pull", "PlayTime": 1},
                                                      {"KeyName": "Missing", "PlayTime": 1}]})");
        bow->SetActive(true);
        return animator;
    }

    // Play takes its first step at once, so N frames later a key is N + 1 steps on.
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) World::Step();
    }

    SkinnedMeshRenderer* mesh = nullptr;
};

TEST_F(BlendshapeAnimatorTest, PlayingAgainRestartsTheKeyAndStoppingLeavesItsWeightAtZero) {
    BlendshapeAnimator* bow = MakeBow();
    EXPECT_EQ(bow->Keys()[0].DefaultValue, 20.0f);
    bow->Play("Pull");
    Frames(30);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(0), 50.0f, 4.0f) << "half way along the linear curve";
    bow->Play("Pull");
    EXPECT_LT(mesh->GetBlendShapeWeight(0), 5.0f) << "from the beginning again";
    Frames(90);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 20.0f) << "a finished key leaves the mesh's own weight";

    bow->SetSpeedDivider(2.0f);
    bow->Play(0);
    Frames(15);
    EXPECT_NEAR(mesh->GetBlendShapeWeight(0), 50.0f, 4.0f) << "twice as fast";
    bow->Stop();
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0.0f);
    Frames(30);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 0.0f) << "stopped, not finished";
}

TEST_F(BlendshapeAnimatorTest, AKeyTheMeshLacksAnUnknownNameOrIndexNeverAnimates) {
    BlendshapeAnimator* bow = MakeBow();
    EXPECT_EQ(bow->Keys()[1].BlendShapeIndex, -1);
    bow->Play("Missing");
    bow->Play("Nothing");
    bow->Play(5);
    bow->Play(-1);
    Frames(10);
    EXPECT_EQ(mesh->GetBlendShapeWeight(0), 20.0f);
    EXPECT_EQ(mesh->GetBlendShapeWeight(1), 0.0f);
}

TEST_F(BlendshapeAnimatorTest, WithoutASkinnedMeshTheAnimatorsObjectIsSwitchedOff) {
    BlendshapeAnimator* bow = MakeBow(false);
    EXPECT_FALSE(bow->gameObject()->activeSelf());
    bow->Play();  // nothing to play on, and no routine on a switched-off host
}

}  // namespace
