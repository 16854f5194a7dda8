#pragma once
#include <string>
#include <utility>

#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>

/// A resource named by its path and loaded on first use (through the
/// Resources cache). In data it is the path text, or null for none:
///   "_settings": "Data/Entities/KnightSettings"
/// Where a field must hold the loaded object at once, use a pointer or Ref
/// field with {"asset": "Path"} instead.
template <class T> class AssetRef {
public:
    AssetRef() = default;
    explicit AssetRef(std::string path) : _path(std::move(path)) {}

    const std::string& path() const { return _path; }
    bool empty() const { return _path.empty(); }
    /// The loaded resource; null (and an error log) when it is missing or not a T.
    T* Get() const { return _path.empty() ? nullptr : Resources::Load<T>(_path); }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    void VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags) {
        v.VisitString(name, _path, flags | FieldFlags::NullWhenEmpty);
    }

    friend bool operator==(const AssetRef& a, const AssetRef& b) { return a._path == b._path; }

private:
    std::string _path;
};
