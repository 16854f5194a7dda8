#pragma once
#include <string>

#include <engine/serialization/FieldVisitor.h>

class GameObject;

// How a reference read from data finds its target once the object or the
// resource it names is known. Shared by the scene, template and data-asset
// loaders.

/// Stores into `slot` what `type` names on `target`: "GameObject" the object,
/// "Transform" or a registered class its first component of that class, ""
/// the first thing that fits (the object, then its components in order).
/// Answers "" when done, else what went wrong.
std::string AssignReference(GameObject* target, const std::string& type, const ObjectRefSlot& slot);

/// The same for a resource: a template root as above, a data asset itself.
std::string AssignAssetReference(const std::string& asset, const std::string& type, const ObjectRefSlot& slot);
