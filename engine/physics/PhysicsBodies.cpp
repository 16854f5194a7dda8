/*
 * Copies a Rigidbody's settings onto its Bullet body and passes velocity, force and sleep requests
 * between the two. The accessors find the Bullet body through the world's registry, so for an
 * unregistered body reads give zero or false and writes do nothing. Vectors coming in are checked
 * for finiteness before Bullet sees them. Frozen axes rest on the linear and angular factors that
 * ApplySettings sets: the velocity setters multiply by them, so settings must be applied before
 * velocities are.
 */
#include <engine/physics/PhysicsWorld.h>

#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/physics/Rigidbody.h>

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <string>

using namespace PhysicsBullet;

namespace {
// A velocity or force that is not finite would reach the transform through the step.
bool Refused(const Vector3& v, const Rigidbody* body, const char* what) {
    // True means the value was rejected and logged, and the caller must return without touching
    // the body.
    if (Finite(v)) return false;
    Logger::Log(LogType::Error, std::string("Rigidbody: ") + what + " is not finite; ignored", body);
    return true;
}
}  // namespace

// Can run again on a live body, for instance when it switches between kinematic and dynamic, so
// each branch also undoes what the other one set. Mass comes before gravity because Bullet turns
// the gravity acceleration into a force using the current mass.
void PhysicsWorld::ApplySettings(PhysicsActor& actor) {
    auto* rb = static_cast<btRigidBody*>(actor.object.get());
    Rigidbody* body = actor.body;
    bool kinematic = body->_isKinematic;
    SetDynamic(actor, !kinematic);
    int flags = rb->getCollisionFlags();
    if (kinematic) {
        rb->setMassProps(0.0f, btVector3(0, 0, 0));
        // Not static: the world derives kinematic velocities only for non-static bodies.
        rb->setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT);
        // Forced, and kept until the dynamic branch replaces it: a kinematic body never falls
        // asleep.
        rb->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // A mass read from data may be anything; Bullet takes 0 for static.
        float mass = body->_mass > 0.0f ? body->_mass : 1.0f;
        btVector3 inertia(0, 0, 0);
        rb->getCollisionShape()->calculateLocalInertia(mass, inertia);
        rb->setMassProps(mass, inertia);
        // Reads the flags afresh instead of using the copy taken above: setMassProps has just
        // cleared the static flag for a non-zero mass, and the old copy could bring it back.
        rb->setCollisionFlags(rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rb->updateInertiaTensor();
        // A plain state change cannot leave DISABLE_DEACTIVATION, so a body that was kinematic
        // would otherwise never sleep again.
        rb->forceActivationState(ACTIVE_TAG);
        rb->activate(true);
    }
    // Maps drag from zero upwards into Bullet's damping range of 0 to 1: drag 0 gives 0, 1 gives
    // 0.5, 3 gives 0.75. Negative drag counts as 0.
    float linear = std::max(0.0f, body->_drag), angular = std::max(0.0f, body->_angularDrag);
    rb->setDamping(linear / (1.0f + linear), angular / (1.0f + angular));
    RigidbodyConstraints c = body->_constraints;
    auto free = [c](RigidbodyConstraints flag) { return HasConstraint(c, flag) ? 0.0f : 1.0f; };
    rb->setLinearFactor(btVector3(free(RigidbodyConstraints::FreezePositionX), free(RigidbodyConstraints::FreezePositionY),
                                  free(RigidbodyConstraints::FreezePositionZ)));
    rb->setAngularFactor(btVector3(free(RigidbodyConstraints::FreezeRotationX), free(RigidbodyConstraints::FreezeRotationY),
                                   free(RigidbodyConstraints::FreezeRotationZ)));
    // Stops motion already under way on axes that are now frozen: (3, 4, 0) with Y frozen becomes
    // (3, 0, 0).
    rb->setLinearVelocity(rb->getLinearVelocity() * rb->getLinearFactor());
    rb->setAngularVelocity(rb->getAngularVelocity() * rb->getAngularFactor());
    if (body->_useGravity && !kinematic) {
        rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(bullet()->getGravity());
    } else {
        // The flag keeps the world from handing its own gravity to this body when it is added or
        // when world gravity changes.
        rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb->setGravity(btVector3(0, 0, 0));
    }
    bool continuous = body->_collisionDetectionMode != CollisionDetectionMode::Discrete && !kinematic;
    if (continuous && actor.collides) {
        btVector3 center;
        btScalar radius = 0;
        rb->getCollisionShape()->getBoundingSphere(center, radius);
        // Continuous detection starts once a step moves the body further than the threshold. A
        // bounding radius of 1 gives a threshold of 0.5 and a swept sphere of 0.4, which stays
        // inside the shape. Zero turns it off.
        rb->setCcdMotionThreshold(radius * 0.5f);
        rb->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        rb->setCcdMotionThreshold(0);
        rb->setCcdSweptSphereRadius(0);
    }
}

// The simulated state of registered bodies

namespace {
btRigidBody* RigidOf(const Rigidbody* body, const PhysicsWorld& world) {
    PhysicsBodyState* state = world.FindBody(body);
    return state == nullptr ? nullptr : static_cast<btRigidBody*>(state->actor->object.get());
}
}  // namespace

Vector3 PhysicsWorld::GetVelocity(const Rigidbody* body) const {
    btRigidBody* rb = RigidOf(body, *this);
    return rb == nullptr ? Vector3::zero() : FromBt(rb->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody* body, const Vector3& velocity) {
    if (Refused(velocity, body, "the velocity")) return;
    if (btRigidBody* rb = RigidOf(body, *this)) {
        // Frozen axes stay frozen whatever velocity is asked for.
        rb->setLinearVelocity(ToBt(velocity) * rb->getLinearFactor());
        if (!body->_isKinematic) rb->activate(true);
    }
}

Vector3 PhysicsWorld::GetAngularVelocity(const Rigidbody* body) const {
    btRigidBody* rb = RigidOf(body, *this);
    return rb == nullptr ? Vector3::zero() : FromBt(rb->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(Rigidbody* body, const Vector3& velocity) {
    if (Refused(velocity, body, "the angular velocity")) return;
    if (btRigidBody* rb = RigidOf(body, *this)) {
        rb->setAngularVelocity(ToBt(velocity) * rb->getAngularFactor());
        if (!body->_isKinematic) rb->activate(true);
    }
}

void PhysicsWorld::AddForce(Rigidbody* body, const Vector3& force, ForceMode mode, bool torque) {
    btRigidBody* rb = RigidOf(body, *this);
    // The body is checked before the vector, so a bad force on a kinematic or unregistered body is
    // dropped without a log entry.
    if (rb == nullptr || body->_isKinematic || Refused(force, body, torque ? "the torque" : "the force")) return;
    btVector3 v = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            torque ? rb->applyTorque(v) : rb->applyCentralForce(v);
            break;
        case ForceMode::Acceleration:
            if (torque) {
                // Inverting the inverse world inertia gives the inertia itself, and inertia times
                // angular acceleration is the torque needed.
                rb->applyTorque(rb->getInvInertiaTensorWorld().inverse() * v);
            } else {
                // Multiplying by mass cancels Bullet's division: an acceleration of 2 on mass 5
                // becomes a force of 10.
                rb->applyCentralForce(v * body->_mass);
            }
            break;
        case ForceMode::Impulse:
            torque ? rb->applyTorqueImpulse(v) : rb->applyCentralImpulse(v);
            break;
        case ForceMode::VelocityChange:
            if (torque) {
                // Bullet's force and impulse calls apply the axis factors themselves; setting a
                // velocity does not, so the change is masked here.
                rb->setAngularVelocity(rb->getAngularVelocity() + v * rb->getAngularFactor());
            } else {
                rb->setLinearVelocity(rb->getLinearVelocity() + v * rb->getLinearFactor());
            }
            break;
    }
    // A sleeping body is not integrated, so without this the push would have no effect until
    // something else woke it.
    rb->activate(true);
}

bool PhysicsWorld::IsSleeping(const Rigidbody* body) const {
    btRigidBody* rb = RigidOf(body, *this);
    // A body that merely wants to deactivate still counts as awake.
    return rb != nullptr && rb->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::WakeUp(Rigidbody* body) {
    if (btRigidBody* rb = RigidOf(body, *this)) rb->activate(true);
}
