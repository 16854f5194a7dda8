#pragma once
#include <memory>
#include <type_traits>

#include <engine/core/Object.h>

class FieldVisitor;

/// A data asset: an object that holds tuning or records rather than living
/// in a scene. Its file (data/resources/<path>.json) names its class in
/// "$class"; the other keys are the fields its VisitFields lists. Loaded
/// through Resources, which owns it and keeps it for the run: OnEnable runs
/// once its fields are read, OnDisable when the cache lets it go.
class ScriptableObject : public Object {
public:
    ScriptableObject() = default;
    ~ScriptableObject() override = default;

    /// Lists the serialized fields (see the field-list macros).
    virtual void VisitFields(FieldVisitor& visitor) {}
    /// After the fields were read (from a file, or at CreateInstance).
    virtual void OnEnable() {}
    /// Before the asset is let go.
    virtual void OnDisable() {}

    /// A new asset with its defaults, named after nothing, enabled. The caller owns it.
    template <class T>
        requires std::is_base_of_v<ScriptableObject, T>
    static std::unique_ptr<T> CreateInstance() {
        auto asset = std::make_unique<T>();
        asset->OnEnable();
        return asset;
    }
};
