/*
 * Registers methods under string names, sends those names to game objects and checks which
 * behaviours run and in what order. The methods append to a list that the fixture clears before
 * each test, and Send returns the number of behaviours it called.
 */
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/core/MethodRegistry.h>

#include <gtest/gtest.h>
#include "tests/support/WorldTest.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> calls;

class Shooter : public Behaviour {
public:
    void Shoot() { calls.push_back("shooter"); }
    void Explode() {
        // Recorded before the destruction, because on an object with a single Shooter the last one
        // would be this very behaviour.
        calls.push_back("explode");
        // Destroys the behaviour after it, which must then not be called.
        Object::DestroyImmediate(gameObject()->GetComponents<Shooter>().back());
    }
    const char* TypeName() const override { return "Shooter"; }
};

class Cannon : public Shooter {
public:
    // A separate method and not an override of Shoot, so the recorded word tells which
    // registration was used.
    void ShootCannon() { calls.push_back("cannon"); }
    const char* TypeName() const override { return "Cannon"; }
};

class MethodRegistryTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        calls.clear();
    }
};

}  // namespace

TEST_F(MethodRegistryTest, ABehavioursOwnClassAnswersBeforeABaseThatRegisteredTheNameFirst) {
    MethodRegistry::Register<Shooter>("Shoot", &Shooter::Shoot);
    // A Cannon is a Shooter too, so taking the first registration that fits would record "shooter"
    // twice.
    MethodRegistry::Register<Cannon>("Shoot", &Cannon::ShootCannon);
    GameObject* object = GameObject::Create("Tower");
    object->AddComponent<Cannon>();
    object->AddComponent<Shooter>();
    EXPECT_EQ(MethodRegistry::Send(object, "Shoot"), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"cannon", "shooter"}));
}

TEST_F(MethodRegistryTest, ABehaviourDestroyedByAnEarlierMethodIsNotCalled) {
    MethodRegistry::Register<Shooter>("Explode", &Shooter::Explode);
    GameObject* object = GameObject::Create("Barrel");
    object->AddComponent<Shooter>();
    object->AddComponent<Shooter>();
    // Two behaviours match, but the first destroys the second, which is neither called nor
    // counted.
    EXPECT_EQ(MethodRegistry::Send(object, "Explode"), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"explode"}));
}
