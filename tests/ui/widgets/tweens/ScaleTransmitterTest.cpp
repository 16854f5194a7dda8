/*
 * Checks that a ScaleTransmitter multiplies its targets' scale by the ratio between its object's
 * current scale and the scale it started with. Both cases run through the same steps in a freshly
 * reset world: configure the source while inactive, wake it, rescale it, then read the target.
 */
#include "ui/widgets/tweens/ScaleTransmitter.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

namespace Vantu::UI {
namespace {

using ScaleTransmitterTest = WorldTest;

TEST_F(ScaleTransmitterTest, TargetsFollowTheRelativeChangeOfTheOwnScale) {
    struct Case {
        Vector3 initial, now, expected;
    };
    // An object created at scale zero has no relative change to pass on.
    for (const Case& c : {Case{Vector3::one(), Vector3(1.2f, 1.2f, 1.2f), Vector3(2.4f, 2.4f, 2.4f)},
                          Case{Vector3::zero(), Vector3::one(), Vector3(2, 2, 2)}}) {
        World::Reset();
        GameObject* root = GameObject::Create<RectTransform>("Root");
        GameObject* target = GameObject::Create<RectTransform>("Target", root->transform());
        target->transform()->SetLocalScale(Vector3(2, 2, 2));
        GameObject* source = GameObject::Create<RectTransform>("Source", root->transform());
        // Kept inactive until the scale and targets are set, so the component wakes with c.initial
        // as its own scale.
        source->SetActive(false);
        source->transform()->SetLocalScale(c.initial);
        auto* transmitter = source->AddComponent<ScaleTransmitter>();
        // The null entry checks that an empty slot in the list is passed over. With a ratio of 1.2
        // the target goes from 2 to 2.4.
        transmitter->targets = {static_cast<RectTransform*>(target->transform()), nullptr};
        source->SetActive(true);
        World::Step();
        source->transform()->SetLocalScale(c.now);
        World::Step();
        Vector3 scale = target->transform()->localScale();
        EXPECT_NEAR(scale.x, c.expected.x, 1e-5f);
        EXPECT_NEAR(scale.y, c.expected.y, 1e-5f);
        EXPECT_NEAR(scale.z, c.expected.z, 1e-5f);
    }
}

}  // namespace
}  // namespace Vantu::UI
