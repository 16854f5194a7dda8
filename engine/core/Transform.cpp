/*
 * Keeps a tree of local positions, rotations and scales and derives world values from them on
 * demand. A write stores local values and calls MarkChanged, which flags the transform and its
 * descendants; a world getter calls UpdateWorld, which rebuilds a flagged transform after its
 * ancestors. World setters first convert into the parent's space. Marking skips subtrees that
 * already carry a mark, so code that consumes a change must drop the marks up to the root, or
 * later moves would not arrive.
 */
#include <engine/core/Transform.h>

#include <engine/core/GameObject.h>
#include <engine/core/Log.h>
#include <engine/loop/Lifecycle.h>
#include <engine/scene/SceneRegistry.h>

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {
// A scale of zero gives 0 instead of infinity, so a flattened axis maps to 0: a world scale of 6
// under a parent scale of 2 becomes 3, under 0 it becomes 0.
float SafeInverse(float value) { return value != 0.0f ? 1.0f / value : 0.0f; }

Vector3 DivideScale(const Vector3& world, const Vector3& parentScale) {
    return {world.x * SafeInverse(parentScale.x), world.y * SafeInverse(parentScale.y),
            world.z * SafeInverse(parentScale.z)};
}

// Searches depth first and backtracks: if one child named like the head lacks the rest of the
// path, the next child of that name is tried. "a/b" splits into head "a" and rest "b"; leading and
// doubled slashes are skipped, and an empty path answers the starting transform.
const Transform* FindByPath(const Transform* from, std::string_view path) {
    while (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (path.empty()) return from;
    std::size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (int i = 0; i < from->childCount(); ++i) {
        const Transform* child = from->GetChild(i);
        if (child->gameObject()->name() != head) continue;
        if (const Transform* found = FindByPath(child, rest)) return found;
    }
    return nullptr;
}
}  // namespace

// Hierarchy

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    GameObject* go = gameObject();
    if (go->_destroying || (parent != nullptr && parent->gameObject()->_destroying)) {
        Logger::Log(LogType::Error, "Cannot change the parent of '" + go->name() + "' while it is being destroyed",
                    go);
        return;
    }
    // IsChildOf also answers true for the transform itself, so this refuses self-parenting too. A
    // loop would keep root() and other walks up the parents from ever ending.
    if (parent != nullptr && parent->IsChildOf(this)) {
        Logger::Log(LogType::Error,
                    "Cannot make '" + parent->name() + "' the parent of '" + go->name() + "': it is below it", go);
        return;
    }
    // Read while the old parent is still attached; after the move these getters would compute from
    // the new hierarchy.
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    // A child that becomes a root joins the scene of the tree it leaves, so the handle is taken
    // from the old root before detaching.
    int sceneHandle = root()->gameObject()->_sceneHandle;

    // A transform is listed either among its parent's children or among its scene's roots, so the
    // old listing goes before the new one is made.
    if (_parent != nullptr) {
        DetachFromParent();
    } else {
        SceneRegistry::RemoveRoot(go);
    }
    if (parent != nullptr) {
        AttachTo(parent);
    } else {
        SceneRegistry::AddRoot(go, sceneHandle);
    }

    // Solves for the local values that reproduce the saved world ones: world rotation is parent *
    // local, so local is inverse(parent) * world. Without this the local values stay, and the
    // object moves to where the new parent places them.
    if (worldPositionStays) {
        if (_parent != nullptr) {
            _localPosition = _parent->InverseTransformPoint(worldPosition);
            _localRotation = Quaternion::Inverse(_parent->rotation()) * worldRotation;
            _localScale = DivideScale(worldScale, _parent->lossyScale());
        } else {
            _localPosition = worldPosition;
            _localRotation = worldRotation;
            _localScale = worldScale;
        }
    }
    // Attaching and detaching marked the transform before its local values were rewritten, so it
    // is marked again with the final ones.
    MarkChanged();
    Lifecycle::HierarchyChanged(go);
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    return const_cast<Transform*>(FindByPath(this, path));
}

int Transform::GetSiblingIndex() const {
    if (_parent != nullptr) {
        auto it = std::find(_parent->_children.begin(), _parent->_children.end(), this);
        return static_cast<int>(it - _parent->_children.begin());
    }
    const std::vector<GameObject*>* roots = SceneRegistry::RootListOf(gameObject());
    // An object found in no root list answers 0, the same as the first root.
    if (roots == nullptr) return 0;
    auto it = std::find(roots->begin(), roots->end(), gameObject());
    return it == roots->end() ? 0 : static_cast<int>(it - roots->begin());
}

namespace {
// The index is clamped after the item is taken out, so it counts places in the shortened list. In
// [A, B, C], moving A to 1 gives [B, A, C]; moving it to 3 clamps to 2 and gives [B, C, A].
template <class T>
void MoveWithin(std::vector<T*>& list, T* item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}
}  // namespace

void Transform::SetSiblingIndex(int index) {
    StructureChanged();
    if (_parent != nullptr) {
        MoveWithin(_parent->_children, this, index);
        return;
    }
    if (std::vector<GameObject*>* roots = SceneRegistry::RootListOf(gameObject())) {
        MoveWithin(*roots, gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    // The count is one past the last index, and MoveWithin clamps it to the end.
    int count = _parent != nullptr ? _parent->childCount() : gameObject()->scene().rootCount();
    SetSiblingIndex(count);
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (t->_parent != nullptr) t = t->_parent;
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform* parent) const {
    if (parent == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == parent) return true;
    }
    return false;
}

// Does not leave an earlier parent: the caller must have detached first, or two parents would list
// the same transform.
void Transform::AttachTo(Transform* parent) {
    StructureChanged();
    _parent = parent;
    parent->_children.push_back(this);
    MarkChanged();
}

void Transform::DetachFromParent() {
    if (_parent == nullptr) return;
    StructureChanged();
    std::erase(_parent->_children, this);
    // Cleared before MarkChanged, so world values read during the notification no longer include
    // the old parent.
    _parent = nullptr;
    MarkChanged();
}

// Local values

namespace {
// Bit for bit: a write of exactly the value held changes nothing, and is
// not reported (units face their targets and poses are set every frame).
template <class T>
bool Same(const T& a, const T& b) {
    // Comparing bits makes 0.0 and -0.0 differ, while a NaN equals a NaN of the same bits.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void Transform::SetLocalPosition(const Vector3& position) {
    if (Same(_localPosition, position)) return;
    _localPosition = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    // The held rotation is normalized, so the new one must be too before the comparison; otherwise
    // a scaled copy of the same rotation would count as a change.
    const Quaternion normalized = rotation.normalized();
    if (Same(_localRotation, normalized)) return;
    _localRotation = normalized;
    MarkChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (Same(_localScale, scale)) return;
    _localScale = scale;
    MarkChanged();
}

// World values

namespace {
// One listener serves all transforms, but it is called only for those with a change watch set.
Transform::ChangeListener g_changeListener = nullptr;
}

void Transform::SetChangeListener(ChangeListener listener) { g_changeListener = listener; }

// Called directly for the transform that was written, so each change to it is reported;
// descendants go through MarkMoved and may be skipped. The dirty flag is set before the listener
// and OnTransformChanged run, so a world value they read here is rebuilt from the new local
// values.
void Transform::MarkChanged() {
    _worldDirty = true;
    _hasChanged = true;
    if (_changeWatch != nullptr && g_changeListener != nullptr) g_changeListener(this);
    OnTransformChanged();
    for (Transform* child : _children) child->MarkMoved();
    _subtreeMarked = true;
}

void Transform::MarkMoved() {
    // Units move every frame with deep hierarchies under them: a subtree
    // that already carries an unread change is not walked again.
    if (_subtreeMarked) return;
    MarkChanged();
}

void Transform::ForgetSubtreeMarked() {
    // The whole chain is cleared because a mark on any ancestor would stop the walk above this
    // transform, and its next change would go unnoticed.
    for (Transform* t = this; t != nullptr; t = t->_parent) t->_subtreeMarked = false;
}

void Transform::SetHasChanged(bool changed) {
    _hasChanged = changed;
    if (!changed) ForgetSubtreeMarked();
}

void Transform::SetChangeWatch(void* tag) {
    _changeWatch = tag;
    // Without this, a watch set beneath a marked ancestor would miss that ancestor's next move.
    ForgetSubtreeMarked();
}

void Transform::UpdateWorld() const {
    if (!_worldDirty) return;
    Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    if (_parent != nullptr) {
        // The recursion climbs until it meets a clean ancestor, so the parent's cached values are
        // current before they are combined here.
        _parent->UpdateWorld();
        _localToWorld = _parent->_localToWorld * local;
        _worldRotation = _parent->_worldRotation * _localRotation;
        // Scales multiply axis by axis and ignore rotation, so 2 under 3 reads 6 even where a
        // turned parent really skews the shape.
        _worldScale = Vector3::Scale(_parent->_worldScale, _localScale);
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    _worldDirty = false;
    // Once the values are fresh, the next move above must reach this transform to dirty it again;
    // a mark left here would make MarkMoved skip it and the cache go stale.
    _subtreeMarked = false;
}

Vector3 Transform::position() const {
    UpdateWorld();
    return {_localToWorld.m(0, 3), _localToWorld.m(1, 3), _localToWorld.m(2, 3)};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    UpdateWorld();
    return _worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(_parent != nullptr ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation);
}

Vector3 Transform::lossyScale() const {
    UpdateWorld();
    return _worldScale;
}

// Writes both values and marks once, where two separate setters could notify twice.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    const Vector3 local = _parent != nullptr ? _parent->InverseTransformPoint(position) : position;
    const Quaternion localRotation =
        (_parent != nullptr ? Quaternion::Inverse(_parent->rotation()) * rotation : rotation).normalized();
    if (Same(_localPosition, local) && Same(_localRotation, localRotation)) return;
    _localPosition = local;
    _localRotation = localRotation;
    MarkChanged();
}

void Transform::SetForward(const Vector3& direction) {
    // A zero vector has no facing, so the rotation stays as it is.
    if (direction.sqrMagnitude() == 0.0f) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::up()));
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    UpdateWorld();
    return _localToWorld;
}

// Inverted anew at each call, not cached.
Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return localToWorldMatrix().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // Undo each level from the top down: cheaper and steadier than a 4x4 inverse.
    Vector3 local = _parent != nullptr ? _parent->InverseTransformPoint(point) : point;
    // Undoes translation, rotation and scale in that order, the reverse of how TRS applies them.
    // With position x = 10, no rotation and scale 2, a world x of 14 becomes 4, then 2.
    Vector3 unrotated = Quaternion::Inverse(_localRotation) * (local - _localPosition);
    return DivideScale(unrotated, _localScale);
}

// Applies rotation only, so length is kept; TransformVector applies scale as well.
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(const Vector3& vector) const { return localToWorldMatrix().MultiplyVector(vector); }

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    // Same descent as InverseTransformPoint, without the positions, since a vector has no place.
    Vector3 local = _parent != nullptr ? _parent->InverseTransformVector(vector) : vector;
    return DivideScale(Quaternion::Inverse(_localRotation) * local, _localScale);
}

void Transform::Translate(const Vector3& translation, Space relativeTo) {
    // Self turns the offset to the transform's axes but does not scale it, so one unit stays one
    // world unit.
    Vector3 offset = relativeTo == Space::Self ? TransformDirection(translation) : translation;
    SetPosition(position() + offset);
}

void Transform::Rotate(const Vector3& eulers, Space relativeTo) {
    Quaternion turn = Quaternion::Euler(eulers);
    // Multiplying the turn on the right rotates about the transform's own axes, on the left about
    // the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vector3& axis, float angle, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * Quaternion::AngleAxis(angle, axis));
    } else {
        SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
    }
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Position and orientation get the same turn, so the object keeps the same side to the point:
    // half a turn about up around the origin takes (1, 0, 0) to (-1, 0, 0).
    Vector3 offset = turn * (position() - point);
    SetPositionAndRotation(point + offset, turn * rotation());
}

void Transform::LookAt(const Vector3& worldPosition, const Vector3& worldUp) {
    Vector3 direction = worldPosition - position();
    // The length is squared, so this ignores targets closer than about 1e-6, where the direction
    // is mostly rounding error.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
    if (target != nullptr) LookAt(target->position(), worldUp);
}
