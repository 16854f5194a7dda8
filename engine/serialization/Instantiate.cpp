/*
 * Duplicates a game object with its whole subtree, and wakes the copy when this code opened a
 * scene build for it. CopyAndWake chooses the build and calls CopyTree, which lists the originals,
 * creates their counterparts and only then carries field values across. The values travel as JSON,
 * written by an original's VisitFields and read back by its counterpart's. The TreeCopy map, from
 * original instance id to copy, ties the steps together: creation fills it, the field pass
 * redirects references through it, and InstantiateComponent looks up its result in it.
 */
#include <engine/serialization/Instantiate.h>

#include <optional>
#include <typeinfo>
#include <utility>
#include <vector>

#include <engine/core/Behaviour.h>
#include <engine/core/Log.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>
#include <engine/math/Quaternion.h>
#include <engine/math/Vector3.h>
#include <engine/scene/SceneManager.h>
#include <engine/serialization/JsonFields.h>
#include <engine/serialization/TypeRegistry.h>

namespace {

/// Reads references written as instance ids: an original inside the copied
/// tree becomes its copy, anything else stays as it was.
class CopyReferences final : public ReferenceSink {
public:
    explicit CopyReferences(const std::map<InstanceId, Object*>& copies) : _copies(copies) {}

    // An id found in the map gives the copy. Any other id is looked up among live objects, so a
    // reference leading out of the tree stays shared with the original. If that finds nothing, the
    // slot is set to null.
    void Reference(const ObjectRefSlot& slot, const WrittenRef& ref, FieldFlags, const std::string&) override {
        if (!ref.byId) return;
        auto it = _copies.find(ref.id);
        Object* target = it != _copies.end() ? it->second : Object::Find(ref.id);
        slot.set(slot.field, target);
    }

private:
    // Held by reference, so the map must outlive the sink.
    const std::map<InstanceId, Object*>& _copies;
};

struct Node {
    GameObject* original;
    int parentIndex;  // into the node list; -1 for the root
};

/// The originals in hierarchy order, taken before anything is created, so
/// that a copy placed inside its own original is not copied again.
void CollectNodes(GameObject* original, int parentIndex, std::vector<Node>& nodes) {
    // Taken before the push, so it is this node's own position, which its children store as
    // parentIndex. A root with children A and B, where A has child C, gives root 0, A 1, C 2, B 3,
    // with parent indices -1, 0, 1, 0.
    int index = static_cast<int>(nodes.size());
    nodes.push_back(Node{original, parentIndex});
    Transform* transform = original->transform();
    for (int i = 0; i < transform->childCount(); ++i) {
        CollectNodes(transform->GetChild(i)->gameObject(), index, nodes);
    }
}

// Returns null both for a plain Transform and for an unregistered class; CopyObject then calls the
// GameObject::Create overload that takes no transform.
std::unique_ptr<Transform> NewTransformLike(const Transform* original) {
    if (typeid(*original) == typeid(Transform)) return nullptr;
    const TypeRegistry::Entry* entry = TypeRegistry::Find(std::type_index(typeid(*original)));
    if (entry == nullptr || !entry->isTransform) {
        Logger::Log(LogType::Error, std::string("Instantiate: the transform class of \"") + original->name() +
                                        "\" is not registered; a plain Transform is used");
        return nullptr;
    }
    std::unique_ptr<Component> made = entry->createComponent();
    // The isTransform check above is what permits this unchecked cast.
    return std::unique_ptr<Transform>(static_cast<Transform*>(made.release()));
}

GameObject* CopyObject(GameObject* original, Transform* parent, TreeCopy& copy,
                       std::vector<std::pair<Component*, Component*>>& pairs) {
    const Transform* from = original->transform();
    std::unique_ptr<Transform> transform = NewTransformLike(from);
    GameObject* made = transform != nullptr ? GameObject::Create(original->name(), parent, std::move(transform))
                                            : GameObject::Create(original->name(), parent);
    made->SetLayer(original->layer());
    made->SetTag(original->tag());
    if (!original->activeSelf()) made->SetActive(false);
    Transform* to = made->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());
    copy.copies[original->GetInstanceID()] = made;
    copy.copies[from->GetInstanceID()] = to;
    // The transform is paired like a component, so fields its class lists in VisitFields are
    // copied too.
    pairs.emplace_back(original->transform(), to);

    // Starts at 1 because the transform was already created and paired above.
    for (int i = 1; i < original->componentCount(); ++i) {
        Component* component = original->GetComponentAt(i);
        const TypeRegistry::Entry* entry = TypeRegistry::Find(std::type_index(typeid(*component)));
        if (entry == nullptr || entry->kind != TypeRegistry::Kind::Component) {
            Logger::Log(LogType::Error, std::string("Instantiate: component ") + component->TypeName() + " of \"" +
                                            original->name() + "\" is not registered and was not copied");
            // A component skipped here gets no entry in the map, so references to it from copied
            // fields keep pointing at the original component.
            continue;
        }
        Component* added = made->AddComponent(entry->createComponent());
        if (added == nullptr) continue;
        auto* behaviour = dynamic_cast<Behaviour*>(component);
        // The entry was looked up by the component's exact class, so what it creates is a
        // Behaviour whenever the original is one.
        if (behaviour != nullptr && !behaviour->enabled()) static_cast<Behaviour*>(added)->SetEnabled(false);
        copy.copies[component->GetInstanceID()] = added;
        pairs.emplace_back(component, added);
    }
    return made;
}

// Runs after the whole tree exists, so a field may refer to an object that comes later in the
// hierarchy.
void CopyFields(const std::vector<std::pair<Component*, Component*>>& pairs, const TreeCopy& copy,
                const std::string& originalName) {
    CopyReferences references(copy.copies);
    FieldReadOptions options;
    options.references = &references;
    // A copy is what the original is: an unset required reference was
    // reported when the original was loaded.
    options.requiredWhenMissing = false;
    options.requiredWhenNull = false;
    options.where = "Instantiate \"" + originalName + "\"";
    for (const auto& [from, to] : pairs) {
        JsonValue fields = WriteFields([from = from](FieldVisitor& v) { from->VisitFields(v); });
        ReadFields(fields, [to = to](FieldVisitor& v) { to->VisitFields(v); }, options);
    }
}

/// Copies under an open build matching the destination, then wakes the copy.
TreeCopy CopyAndWake(GameObject* original, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    TreeCopy copy;
    bool intoTemplate = false;
    {
        // The inner block closes this build before World::Activate runs below.
        std::optional<World::BuildScope> build;
        if (World::isBuilding()) {
            // A loader is at work: the copy becomes part of its build.
        } else if (parent == nullptr) {
            build.emplace(SceneManager::GetActiveScene());
        } else if (parent->gameObject()->scene().IsValid()) {
            build.emplace(parent->gameObject()->scene());
        } else {
            // A parent without a valid scene belongs to a template, so the copy is built as
            // template content and left asleep.
            intoTemplate = true;
            build.emplace(World::TemplateBuild);
        }
        // False as well when a build was already open: build is then empty, and waking is left to
        // whoever opened it.
        bool wake = build.has_value() && !intoTemplate;
        copy = CopyTree(original, parent);
        copy.root->SetName(original->name() + "(Clone)");
        // Position and rotation come together: rotation is dereferenced whenever position is
        // given.
        if (position != nullptr) copy.root->transform()->SetPositionAndRotation(*position, *rotation);
        if (!wake) return copy;
    }
    World::Activate(copy.root);
    return copy;
}

}  // namespace

// Opens no build and wakes nothing, which CopyAndWake does around it. The original must not be
// null.
TreeCopy CopyTree(GameObject* original, Transform* parent) {
    TreeCopy copy;
    std::vector<Node> nodes;
    CollectNodes(original, -1, nodes);
    std::vector<GameObject*> made(nodes.size(), nullptr);
    std::vector<std::pair<Component*, Component*>> pairs;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Parents precede their children in the list, so made[parentIndex] is already filled.
        Transform* under = nodes[i].parentIndex < 0 ? parent : made[nodes[i].parentIndex]->transform();
        made[i] = CopyObject(nodes[i].original, under, copy, pairs);
    }
    copy.root = made[0];
    CopyFields(pairs, copy, original->name());
    return copy;
}

GameObject* Instantiate(GameObject* original, Transform* parent) {
    if (original == nullptr) {
        Logger::Log(LogType::Error, "Instantiate: the object to copy is null");
        return nullptr;
    }
    return CopyAndWake(original, parent, nullptr, nullptr).root;
}

GameObject* Instantiate(GameObject* original, const Vector3& position, const Quaternion& rotation, Transform* parent) {
    if (original == nullptr) {
        Logger::Log(LogType::Error, "Instantiate: the object to copy is null");
        return nullptr;
    }
    return CopyAndWake(original, parent, &position, &rotation).root;
}

Component* InstantiateComponent(Component* original, Transform* parent) {
    if (original == nullptr || original->gameObject() == nullptr) {
        Logger::Log(LogType::Error, "Instantiate: the component to copy is null");
        return nullptr;
    }
    // Read up front, so the original is not touched again after the copy's hooks have run.
    InstanceId originalId = original->GetInstanceID();
    TreeCopy copy = CopyAndWake(original->gameObject(), parent, nullptr, nullptr);
    auto it = copy.copies.find(originalId);
    // Happens when the component itself could not be copied, for example because its class is not
    // registered; the rest of the copied tree remains.
    if (it == copy.copies.end()) return nullptr;
    // The copy's own hooks may have destroyed it already.
    return dynamic_cast<Component*>(Object::Find(it->second->GetInstanceID()));
}
