/*
 * Pairs each physics class with the name it is registered under, entering the six component
 * classes through RegisterComponent and CollisionMesh through RegisterAsset; there is no guard
 * here against a second call, so repeats reach the registry as they are.
 */
#include <engine/physics/PhysicsTypes.h>

#include <engine/physics/BoxCollider.h>
#include <engine/physics/CapsuleCollider.h>
#include <engine/physics/ConfigurableJoint.h>
#include <engine/physics/MeshCollider.h>
#include <engine/physics/Rigidbody.h>
#include <engine/physics/SphereCollider.h>
#include <engine/serialization/TypeRegistry.h>

void RegisterPhysicsTypes() {
    TypeRegistry::RegisterComponent<Rigidbody>("Rigidbody");
    TypeRegistry::RegisterComponent<BoxCollider>("BoxCollider");
    TypeRegistry::RegisterComponent<SphereCollider>("SphereCollider");
    TypeRegistry::RegisterComponent<CapsuleCollider>("CapsuleCollider");
    TypeRegistry::RegisterComponent<MeshCollider>("MeshCollider");
    TypeRegistry::RegisterComponent<ConfigurableJoint>("ConfigurableJoint");
    TypeRegistry::RegisterAsset<CollisionMesh>("CollisionMesh");
}
