#include <engine/core/Component.h>

#include <engine/core/GameObject.h>
#include <engine/core/TypeNames.h>
#include <engine/loop/Lifecycle.h>

#include <map>
#include <string>
#include <typeindex>
#include <typeinfo>

Transform* Component::transform() const { return _gameObject != nullptr ? _gameObject->transform() : nullptr; }

const std::string& Component::name() const {
    return _gameObject != nullptr ? _gameObject->name() : Object::name();
}

void Component::SetName(std::string name) {
    if (_gameObject != nullptr) {
        _gameObject->SetName(std::move(name));
    } else {
        Object::SetName(std::move(name));
    }
}

const std::string& Component::tag() const {
    static const std::string untagged = "Untagged";
    return _gameObject != nullptr ? _gameObject->tag() : untagged;
}

bool Component::CompareTag(const std::string& tag) const { return this->tag() == tag; }

const char* Component::TypeName() const {
    // One name per class, not one per component: a battle has thousands of
    // components of a few classes. Map nodes stay put, so the text does too.
    // A class's name never changes, so the table is like a constant and
    // outlives world resets: a name handed out stays valid for the run.
    static std::map<std::type_index, std::string> names;
    auto [at, added] = names.try_emplace(std::type_index(typeid(*this)));
    if (added) {
        const std::string full = DemangledTypeName(typeid(*this));
        // Drop namespaces, but not inside template arguments.
        std::size_t cut = full.rfind("::", full.find('<'));
        at->second = cut == std::string::npos ? full : full.substr(cut + 2);
    }
    return at->second.c_str();
}

void Component::DestroyNow() { Lifecycle::DestroyComponent(this); }
