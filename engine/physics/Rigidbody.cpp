/*
 * Holds a body's settings and routes its motion calls according to whether it is registered with
 * the physics world. Enabling registers the body and disabling removes it; a non-null _state marks
 * the time between. Setters store their value first and then notify the world, which takes the
 * body itself and not the value. Velocities live in the world while registered and in the local
 * fields otherwise, so reads and writes must branch on _state the same way.
 */
#include <engine/physics/Rigidbody.h>

#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/physics/PhysicsWorld.h>
#include <engine/serialization/FieldVisitor.h>

void Rigidbody::OnEnable() {
    // Bodies work through the physics step alone: no per-frame hook.
    SetIdleFrameHooks(UPDATE_HOOK | LATE_UPDATE_HOOK | FIXED_UPDATE_HOOK);
    PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnDisable() {
    // Uses instance() instead of Get(), since Get() could create a world merely to remove a body
    // from it.
    if (PhysicsWorld* world = PhysicsWorld::instance()) world->RemoveBody(this);
}

void Rigidbody::SettingsChanged() {
    if (_state != nullptr) PhysicsWorld::Get().ApplyBodySettings(this);
}

void Rigidbody::SetMass(float mass) {
    // The negated test also rejects NaN, which `mass <= 0.0f` would let through.
    if (!(mass > 0.0f)) {
        Logger::Log(LogType::Error, "Rigidbody::SetMass: the mass must be positive", this);
        return;
    }
    _mass = mass;
    SettingsChanged();
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    SettingsChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    SettingsChanged();
}

void Rigidbody::SetUseGravity(bool value) {
    _useGravity = value;
    SettingsChanged();
}

void Rigidbody::SetIsKinematic(bool value) {
    // Setting the same value must stop here, because BodyKindChanged drops the body's contacts.
    if (_isKinematic == value) return;
    _isKinematic = value;
    if (_state != nullptr) PhysicsWorld::Get().BodyKindChanged(this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    _constraints = constraints;
    SettingsChanged();
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionDetectionMode = mode;
    SettingsChanged();
}

Vector3 Rigidbody::velocity() const { return _state != nullptr ? PhysicsWorld::Get().GetVelocity(this) : _velocity; }

void Rigidbody::SetVelocity(const Vector3& velocity) {
    if (_state != nullptr) {
        PhysicsWorld::Get().SetVelocity(this, velocity);
    } else {
        _velocity = velocity;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return _state != nullptr ? PhysicsWorld::Get().GetAngularVelocity(this) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& velocity) {
    if (_state != nullptr) {
        PhysicsWorld::Get().SetAngularVelocity(this, velocity);
    } else {
        _angularVelocity = velocity;
    }
}

Vector3 Rigidbody::position() const { return transform()->position(); }
// Goes through the transform alone, even for a registered body; the world watches that transform
// and picks up the change at its next sync.
void Rigidbody::SetPosition(const Vector3& position) { transform()->SetPosition(position); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::SetRotation(const Quaternion& rotation) { transform()->SetRotation(rotation); }

void Rigidbody::MovePosition(const Vector3& position) {
    // The target is stored even without a state, so a move requested while unregistered stays in
    // the optional; only a registered body is noted for the next step.
    _movePosition = position;
    if (_state != nullptr) PhysicsWorld::Get().NoteMove(*_state);
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    _moveRotation = rotation;
    if (_state != nullptr) PhysicsWorld::Get().NoteMove(*_state);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    // Without a state the force is discarded, not queued for a later registration. The last
    // argument tells a force from a torque.
    if (_state != nullptr) PhysicsWorld::Get().AddForce(this, force, mode, false);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (_state != nullptr) PhysicsWorld::Get().AddForce(this, torque, mode, true);
}

bool Rigidbody::IsSleeping() const { return _state != nullptr && PhysicsWorld::Get().IsSleeping(this); }

void Rigidbody::WakeUp() {
    if (_state != nullptr) PhysicsWorld::Get().WakeUp(this);
}

// Visits the fields directly, bypassing the setters, so neither the mass check nor SettingsChanged
// runs here. Velocities and pending moves are not visited.
void Rigidbody::VisitFields(FieldVisitor& visitor) {
    Behaviour::VisitFields(visitor);
    Visit(visitor, "mass", _mass);
    Visit(visitor, "drag", _drag);
    Visit(visitor, "angularDrag", _angularDrag);
    Visit(visitor, "useGravity", _useGravity);
    Visit(visitor, "isKinematic", _isKinematic);
    Visit(visitor, "constraints", _constraints);
    Visit(visitor, "collisionDetectionMode", _collisionDetectionMode);
}
