#include <engine/render/MaterialPropertyBlock.h>

#include <engine/ui/Texture.h>

namespace {

template <class Map, class Value> void Put(Map& map, std::string_view name, Value&& value) {
    auto at = map.find(name);
    if (at != map.end()) {
        at->second = std::forward<Value>(value);
    } else {
        map.emplace(std::string(name), std::forward<Value>(value));
    }
}

}  // namespace

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { Put(_floats, name, value); }

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    auto at = _floats.find(name);
    return at != _floats.end() ? at->second : 0.0f;
}

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) { Put(_colors, name, value); }

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    auto at = _colors.find(name);
    return at != _colors.end() ? at->second : Color::white();
}

void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* texture) {
    Put(_textures, name, Ref<Texture>(texture));
}

Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    auto at = _textures.find(name);
    return at != _textures.end() ? at->second.Get() : nullptr;
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return _floats.find(name) != _floats.end() || _colors.find(name) != _colors.end() ||
           _textures.find(name) != _textures.end();
}

void MaterialPropertyBlock::Clear() {
    _floats.clear();
    _colors.clear();
    _textures.clear();
}
