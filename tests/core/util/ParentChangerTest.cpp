/*
 * Spawns a small rig from a template and checks where its ParentChanger objects end up. The move
 * happens while the template is instantiated: the checks follow the spawn without a world step.
 */
#include "core/util/ParentChanger.h"

#include "tests/core/util/SceneComponentsFixture.h"

#include <engine/core/Transform.h>

namespace {

using ParentChangerTest = SceneComponentsTest;

TEST_F(ParentChangerTest, MovesTheObjectUnderItsParentKeepingItsWorldPosition) {
    GameObject* root = Spawn("Rig", R"({"name": "Rig", "children": [
        {"name": "Holder", "position": [0, 3, 0], "children": [
          {"name": "Part", "position": [1, 0, 0],
           "components": [{"type": "ParentChanger", "_parent": {"ref": "Target", "type": "Transform"}}]},
          {"name": "Stay", "components": [{"type": "ParentChanger"}]}]},
        {"name": "Target", "position": [5, 0, 0]}]})");
    ASSERT_NE(root, nullptr);
    Transform* target = root->transform()->Find("Target");
    Transform* holder = root->transform()->Find("Holder");
    ASSERT_EQ(target->childCount(), 1);
    Transform* part = target->GetChild(0);
    EXPECT_EQ(part->name(), "Part");
    // Holder's (0, 3, 0) plus Part's (1, 0, 0) gives (1, 3, 0). Had the local position been kept
    // instead, Part would stand at (6, 0, 0) under Target.
    EXPECT_EQ(part->position(), Vector3(1, 3, 0));
    // Without a parent set, the object stays where the template put it.
    ASSERT_EQ(holder->childCount(), 1);
    EXPECT_EQ(holder->GetChild(0)->name(), "Stay");
}

}  // namespace
