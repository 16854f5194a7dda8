/*
 * Stores overriding floats, colours and textures by name, one list per kind, with textures held as
 * weak references. Setting a name again replaces its value within that kind only, and reading a
 * name never set gives a default without adding an entry.
 */
#include <engine/render/MaterialPropertyBlock.h>

#include <engine/ui/Texture.h>

void MaterialPropertyBlock::SetFloat(std::string_view name, float value) { _floats.Set(name, value); }

float MaterialPropertyBlock::GetFloat(std::string_view name) const {
    const float* value = _floats.Find(name);
    return value != nullptr ? *value : 0.0f;
}

void MaterialPropertyBlock::SetColor(std::string_view name, const Color& value) { _colors.Set(name, value); }

Color MaterialPropertyBlock::GetColor(std::string_view name) const {
    const Color* value = _colors.Find(name);
    return value != nullptr ? *value : Color::white();
}

void MaterialPropertyBlock::SetTexture(std::string_view name, Texture* texture) {
    _textures.Set(name, Ref<Texture>(texture));
}

Texture* MaterialPropertyBlock::GetTexture(std::string_view name) const {
    const Ref<Texture>* value = _textures.Find(name);
    // Null has two causes, a name never set or a texture since destroyed; HasProperty stays true
    // for the second.
    return value != nullptr ? value->Get() : nullptr;
}

bool MaterialPropertyBlock::HasProperty(std::string_view name) const {
    return _floats.contains(name) || _colors.contains(name) || _textures.contains(name);
}

void MaterialPropertyBlock::Clear() {
    _floats.clear();
    _colors.clear();
    _textures.clear();
}
