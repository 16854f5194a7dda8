/*
 * Looks components up by a runtime type value through the ITweenable interface and compares each
 * answer with the pointer AddComponent returned, or with null.
 */
#include "core/entity/Entity.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/TypeRegistry.h>

#include <gtest/gtest.h>

#include <typeindex>

using namespace Vantu;

namespace {

class Body : public Entity {};
class Legs : public Body {};
class Unregistered : public Entity {};

class EntityTest : public WorldTest {};

TEST_F(EntityTest, LooksUpComponentsOfItsObjectByClassValue) {
    TypeRegistry::RegisterComponent<Body>("EntityTestBody");
    TypeRegistry::RegisterComponent<Legs>("EntityTestLegs");
    GameObject* owner = GameObject::Create("Owner");
    auto* entity = owner->AddComponent<Unregistered>();
    auto* legs = owner->AddComponent<Legs>();
    // The interface offers the lookup by type value; the template call at the end goes through
    // Entity itself, so both forms must stay reachable.
    ITweenable* tweenable = entity;

    EXPECT_EQ(tweenable->GetComponent(typeid(Legs)), legs);
    EXPECT_EQ(tweenable->GetComponent(typeid(Body)), legs) << "a registered base class finds its derived";
    EXPECT_EQ(tweenable->GetComponent(typeid(Unregistered)), entity) << "the exact class without registration";
    // A type that is no component is answered with null, not with an error.
    EXPECT_EQ(tweenable->GetComponent(typeid(GameObject)), nullptr);
    EXPECT_EQ(entity->GetComponent<Legs>(), legs) << "the engine's typed lookup stays usable";
}

}  // namespace
