#pragma once

/// Registers the physics components (Rigidbody, the colliders) and the
/// CollisionMesh asset for scenes and templates. Idempotent.
void RegisterPhysicsTypes();
