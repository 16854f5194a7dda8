#pragma once
#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

namespace Vantu::Entities {

/// A map that also keeps its keys in the order they were first added, so a
/// summary can be walked in a fixed order and cleared without reallocating.
template <class TKey, class TValue>
class DictionaryList {
public:
    /// Adding a key that is present is the caller's fault: it throws.
    void Add(const TKey& key, const TValue& value) {
        if (!_map.emplace(key, value).second) throw std::invalid_argument("An item with the same key has already been added.");
        if (std::find(_keys.begin(), _keys.end(), key) == _keys.end()) _keys.push_back(key);
    }
    void Remove(const TKey& key) {
        _map.erase(key);
        _keys.erase(std::remove(_keys.begin(), _keys.end(), key), _keys.end());
    }
    /// Every value back to zero; the keys stay.
    void ClearValues() {
        for (const TKey& key : _keys) _map[key] = TValue{};
    }

    bool ContainsKey(const TKey& key) const { return _map.count(key) != 0; }
    /// The value of a present key; throws for a missing one.
    TValue& operator[](const TKey& key) { return _map.at(key); }
    const TValue& operator[](const TKey& key) const { return _map.at(key); }
    const std::vector<TKey>& KeysList() const { return _keys; }
    int Count() const { return static_cast<int>(_map.size()); }

private:
    std::map<TKey, TValue> _map;
    std::vector<TKey> _keys;
};

}  // namespace Vantu::Entities
