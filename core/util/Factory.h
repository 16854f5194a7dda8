#pragma once
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

/// Makes new objects by class: each class is mapped to a creator that takes
/// no arguments and returns a new `Base`. The powerups manager holds one
/// keyed by powerup class; an army asks it for the powerup it wants.
///
/// The classes keep the order they were given in, so `Types()` lists them
/// alike on every run and every compiler (type_index order is neither).
template <class Base>
class Factory {
public:
    using Creator = std::function<std::unique_ptr<Base>()>;
    using Entry = std::pair<std::type_index, Creator>;

    /// The entry that makes a default-constructed `T`.
    template <class T> static Entry Of() {
        return {std::type_index(typeid(T)), [] { return std::unique_ptr<Base>(std::make_unique<T>()); }};
    }

    Factory() = default;
    /// A class listed twice is a wiring fault: refused with std::invalid_argument.
    explicit Factory(std::vector<Entry> imps) {
        for (Entry& entry : imps) Add(std::move(entry));
    }

    /// A new object of the class's creator. An unknown class throws
    /// std::out_of_range (the map's missing-key error). A creator that
    /// answers null gives null.
    std::unique_ptr<Base> Create(std::type_index type) const {
        const std::size_t index = _index.at(type);
        const Creator& creator = _imps[index].second;
        return creator ? creator() : nullptr;
    }

    /// The same for class T, as T: null when the creator made another class
    /// (that object is dropped at once).
    template <class T> std::unique_ptr<T> Create() const {
        std::unique_ptr<Base> made = Create(std::type_index(typeid(T)));
        T* cast = dynamic_cast<T*>(made.get());
        if (cast == nullptr) return nullptr;
        made.release();
        return std::unique_ptr<T>(cast);
    }

    /// The classes, in the order they were given.
    std::vector<std::type_index> Types() const {
        std::vector<std::type_index> types;
        types.reserve(_imps.size());
        for (const Entry& entry : _imps) types.push_back(entry.first);
        return types;
    }

    bool Contains(std::type_index type) const { return _index.count(type) != 0; }

private:
    void Add(Entry entry) {
        if (_index.count(entry.first) != 0) {
            throw std::invalid_argument(std::string("Factory: class listed twice: ") + entry.first.name());
        }
        _index.emplace(entry.first, _imps.size());
        _imps.push_back(std::move(entry));
    }

    std::vector<Entry> _imps;
    // Look-up only; never iterated, so its order does not matter.
    std::map<std::type_index, std::size_t> _index;
};
