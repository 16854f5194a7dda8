/*
 * Builds the small scenes of the physics tests and records what their contacts report. Box and
 * Sphere go through Place, so an object has its position and layer before its collider is added.
 * The probe appends each contact call to a list that all probes share, which keeps the order of
 * calls across objects. Take hands that list over and leaves it empty, so the next read holds only
 * later calls.
 */
#pragma once
#include <engine/core/GameObject.h>
#include <engine/core/Transform.h>
#include <engine/physics/BoxCollider.h>
#include <engine/physics/CapsuleCollider.h>
#include <engine/physics/Collider.h>
#include <engine/physics/Collision.h>
#include <engine/physics/Rigidbody.h>
#include <engine/physics/SphereCollider.h>

#include <functional>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PhysicsTest {

inline void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

inline GameObject* Place(const char* name, const Vector3& position, int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->SetLayer(layer);
    return go;
}

inline BoxCollider* Box(const char* name, const Vector3& position, const Vector3& size = Vector3::one(), int layer = 0) {
    auto* box = Place(name, position, layer)->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

inline SphereCollider* Sphere(const char* name, const Vector3& position, float radius = 0.5f, int layer = 0) {
    auto* sphere = Place(name, position, layer)->AddComponent<SphereCollider>();
    sphere->SetRadius(radius);
    return sphere;
}

/// Writes every contact hook as "<object>.<Hook>(<other object>)" to one log.
class ContactProbe : public Behaviour {
public:
    // The function-local static gives every file that includes this header the same list, made on
    // first use.
    static std::vector<std::string>& log() {
        static std::vector<std::string> entries;
        return entries;
    }
    static std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(log());
        return taken;
    }
    // Optional. Runs after the entry is written, for collision and trigger enters alike, but not
    // for stay or exit.
    std::function<void(ContactProbe&)> onEnter;
    // Set by the collision hooks only; a trigger leaves the previous value in place.
    Collision lastCollision;

protected:
    void OnCollisionEnter(const Collision& c) override {
        lastCollision = c;
        Write("CollisionEnter", c.gameObject);
        if (onEnter) onEnter(*this);
    }
    void OnCollisionStay(const Collision& c) override {
        lastCollision = c;
        Write("CollisionStay", c.gameObject);
    }
    void OnCollisionExit(const Collision& c) override {
        lastCollision = c;
        Write("CollisionExit", c.gameObject);
    }
    void OnTriggerEnter(Collider* other) override {
        Write("TriggerEnter", other->gameObject());
        if (onEnter) onEnter(*this);
    }
    void OnTriggerExit(Collider* other) override { Write("TriggerExit", other->gameObject()); }

private:
    void Write(const char* hook, GameObject* other) {
        // A collision without an object is written with a question mark, such as
        // "A.CollisionExit(?)".
        log().push_back(name() + "." + hook + "(" + (other != nullptr ? other->name() : "?") + ")");
    }
};

}  // namespace PhysicsTest
