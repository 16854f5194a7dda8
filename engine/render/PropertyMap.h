#pragma once
#include <map>
#include <string>
#include <string_view>
#include <utility>

/// Shader values by property name, looked up by string_view without a copy.
/// Materials and property blocks keep their floats, colours and textures so.
template <class Value> using PropertyMap = std::map<std::string, Value, std::less<>>;

template <class Value, class Given> void SetProperty(PropertyMap<Value>& map, std::string_view name, Given&& value) {
    auto at = map.find(name);
    if (at != map.end()) {
        at->second = std::forward<Given>(value);
    } else {
        map.emplace(std::string(name), std::forward<Given>(value));
    }
}

/// The value under `name`, or `fallback` when none was set.
template <class Value> Value GetProperty(const PropertyMap<Value>& map, std::string_view name, Value fallback) {
    auto at = map.find(name);
    return at != map.end() ? at->second : fallback;
}
