/*
 * Works in two passes over Items: the first loads one template per distinct Index, the second
 * places a copy for each item whose template loaded.
 */
#include "battle/skins/SceneObjectsContainer.h"

#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/Instantiate.h>

namespace Vantu {

void SceneObjectsContainer::Awake() {
    _references.clear();
    for (const SceneObjectData& item : Items) {
        // Tests the key, not the pointer, so a failed load stays as null and is not retried. Items
        // (1, A), (1, B), (2, C) load A and C, and the second becomes a copy of A.
        if (_references.count(item.Index) == 0) _references[item.Index] = Resources::Load<GameObject>(item.PrefabPath);
    }
    for (const SceneObjectData& item : Items) {
        GameObject* original = _references[item.Index];
        // A missing template was reported by the load; its items are left out.
        if (original == nullptr) continue;
        GameObject* copy = Instantiate(original, transform());
        copy->transform()->SetPosition(item.Position);
        copy->transform()->SetRotation(item.Rotation);
        copy->transform()->SetLocalScale(item.Scale);
    }
}

}  // namespace Vantu
