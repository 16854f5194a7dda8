#pragma once
#include <cstdint>

class GameObject;

/// Reports the changes of game objects' layers, so that caches of layers
/// (the physics world's) follow them. Engine use only.
namespace LayerChanges {
/// Changes so far, of any object.
std::uint64_t Count();
/// Called by GameObject::SetLayer after a change.
void Note(GameObject* gameObject);
/// One listener (the physics world), or null.
void SetListener(void (*listener)(GameObject*));
}  // namespace LayerChanges
