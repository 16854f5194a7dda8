#pragma once
#include <engine/core/Component.h>
#include <engine/math/Matrix4x4.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>

#include <cstdint>
#include <string>
#include <vector>

/// The frame a translation or rotation is expressed in.
enum class Space { World, Self };

/// Position, rotation and scale of a game object, relative to its parent,
/// and the parent-child hierarchy. Always the first component of its object.
/// World values are cached and recomputed lazily after a change anywhere up
/// the chain (battle code reads positions far more often than it moves
/// things). Not final: the UI canvas derives RectTransform from it.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    // Hierarchy
    Transform* parent() const { return _parent; }
    /// Reparents (null makes it a root of its current scene). With
    /// `worldPositionStays` the world position, rotation and scale are kept.
    /// A parent inside this object's own subtree is refused with an error.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Null when out of range.
    Transform* GetChild(int index) const;
    /// A descendant by a relative path of names ("A/B"), inactive ones too;
    /// "" is this transform.
    Transform* Find(const std::string& path) const;
    /// Among the parent's children, or among the scene's roots for a root.
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* root() const;
    /// True for this transform itself and for anything below `parent`.
    bool IsChildOf(const Transform* parent) const;
    /// Grows whenever the shape of any object tree may have changed: a
    /// parent, a sibling order, an object's active flag, a component added,
    /// an object destroyed. Caches derived from the hierarchy (a canvas's
    /// draw order) compare it instead of walking the tree again. It never
    /// goes back, not even across world resets, so an old value never
    /// matches again.
    static std::uint64_t structureVersion() { return _structureVersion; }

    // Local values
    const Vector3& localPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    const Vector3& localScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    // World values
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& euler) { SetRotation(Quaternion::Euler(euler)); }
    /// The product of the scales up the chain (exact without rotated, non-uniform parents).
    Vector3 lossyScale() const;
    /// Sets position and rotation in one change.
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }
    void SetForward(const Vector3& direction);

    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;

    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    /// Rotation and scale, no translation.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Transform* target, const Vector3& worldUp = Vector3::up());

    /// Set by any change of this transform's world values; whoever reads it clears it.
    bool hasChanged() const { return _hasChanged; }
    void SetHasChanged(bool changed);

    /// One engine module (physics) may watch transforms: every change of a
    /// watched transform's world values, also through a parent, is reported
    /// to the listener, so the module checks only what moved instead of
    /// polling every transform it knows. A transform is watched while it
    /// carries the module's tag (its own record of the transform, so a report
    /// needs no look-up); null ends the watch. The tag is never copied.
    using ChangeListener = void (*)(Transform*);
    static void SetChangeListener(ChangeListener listener);
    void SetChangeWatch(void* tag);
    void* changeWatch() const { return _changeWatch; }

    const char* TypeName() const override { return "Transform"; }

protected:
    /// Called after this transform's world values changed (for subclasses
    /// that cache layout or bounds).
    virtual void OnTransformChanged() {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneRegistry;

    void MarkChanged();
    /// A parent's change: this transform's world values follow it.
    void MarkMoved();
    /// This transform and its ancestors may no longer skip a parent's change.
    void ForgetSubtreeMarked();
    static void StructureChanged() { ++_structureVersion; }
    void UpdateWorld() const;
    void AttachTo(Transform* parent);
    void DetachFromParent();

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;

    Vector3 _localPosition = Vector3::zero();
    Quaternion _localRotation = Quaternion::identity();
    Vector3 _localScale = Vector3::one();

    mutable Matrix4x4 _localToWorld;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
    mutable bool _worldDirty = true;
    bool _hasChanged = true;
    // Set once a change has reached this whole subtree: every transform below
    // is dirty, flagged changed and reported to the listener, and nothing
    // has read or reset one of them since (a read cleans its ancestors too,
    // and a reset or a new watch clears the mark up the chain). Another
    // change from above then has nothing left to say below.
    mutable bool _subtreeMarked = false;
    void* _changeWatch = nullptr;

    static inline std::uint64_t _structureVersion = 0;
};
