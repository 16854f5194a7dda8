/*
 * Puts the target of a reference into its slot, whose set function answers whether the object fits
 * the field. Asset references load the resource first and, if it is a template root, continue as
 * object references, so their type may also name a component on that root.
 */
#include <engine/serialization/ReferenceTargets.h>

#include <engine/core/GameObject.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/TypeRegistry.h>

std::string AssignReference(GameObject* target, const std::string& type, const ObjectRefSlot& slot) {
    if (type == "GameObject") {
        return slot.set(slot.field, target) ? std::string() : "a GameObject does not fit the field";
    }
    if (type.empty()) {
        if (slot.set(slot.field, target)) return {};
        for (Component* component : target->components()) {
            if (slot.set(slot.field, component)) return {};
        }
        return "nothing on \"" + target->name() + "\" fits the field";
    }
    // Checked apart from the search below so that a misspelled type is not reported as a missing
    // component.
    if (TypeRegistry::Find(type) == nullptr) return "unknown type \"" + type + "\"";
    for (Component* component : target->components()) {
        if (!TypeRegistry::IsInstance(component, type)) continue;
        if (slot.set(slot.field, component)) return {};
        // Only the first component of the type is tried; a later one is not used as a substitute.
        return "a " + type + " does not fit the field";
    }
    return "no " + type + " on \"" + target->name() + "\"";
}

std::string AssignAssetReference(const std::string& asset, const std::string& type, const ObjectRefSlot& slot) {
    if (!Resources::Exists(asset)) return "no resource \"" + asset + "\"";
    Object* resource = Resources::LoadObject(asset);
    if (resource == nullptr) return "resource \"" + asset + "\" could not be loaded";
    if (auto* root = dynamic_cast<GameObject*>(resource)) return AssignReference(root, type, slot);
    // An empty type skips this test and leaves the decision to the slot.
    if (!type.empty() && !TypeRegistry::IsInstance(resource, type)) {
        return "resource \"" + asset + "\" is not a " + type;
    }
    if (!slot.set(slot.field, resource)) return "resource \"" + asset + "\" does not fit the field";
    return {};
}
