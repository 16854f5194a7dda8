#include <engine/render/MaterialPropertyBlock.h>

#include <engine/ui/Texture.h>

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { SetProperty(_floats, name, value); }

float MaterialPropertyBlock::GetFloat(std::string_view name) const { return GetProperty(_floats, name, 0.0f); }

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) { SetProperty(_colors, name, value); }

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    return GetProperty(_colors, name, Color::white());
}

void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* texture) {
    SetProperty(_textures, name, Ref<Texture>(texture));
}

Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    return GetProperty(_textures, name, Ref<Texture>()).Get();
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return _floats.contains(name) || _colors.contains(name) || _textures.contains(name);
}

void MaterialPropertyBlock::Clear() {
    _floats.clear();
    _colors.clear();
    _textures.clear();
}
