#pragma once
// The menu castle's closer shots on the camera rig: a shot is an object with
// a virtual camera that rises above the menu's own shot while it is wanted.

class GameObject;

namespace Vantu::BuildingMeta {

/// A shot's priority while it is wanted (above the menu's own shot) and at
/// rest (below every other camera).
constexpr int SHOT_ACTIVE_PRIORITY = 100;
constexpr int SHOT_INACTIVE_PRIORITY = -1;

/// Sets the priority of the virtual camera on `shot`; nothing without one.
void SetShotPriority(GameObject* shot, int priority);
/// Seconds the main camera takes to glide to a new shot: its brain's blend
/// time, or half a second without a brain.
float ShotBlendTime();

}  // namespace Vantu::BuildingMeta
