#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/render/MaterialPropertyBlockEntries.h>

#include <string_view>

class Texture;

/// Per-renderer overrides of material values (floats, colours, textures by
/// property name), set on a renderer without touching its shared material.
/// A plain value: renderers copy it in and out.
class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value);
    /// 0 for a property never set.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    /// White for a property never set.
    Color GetColor(std::string_view name) const;
    /// Non-owning: textures are assets (or owned by whoever made them).
    void SetTexture(std::string_view name, Texture* texture);
    /// Null for a property never set, or once the texture was destroyed.
    Texture* GetTexture(std::string_view name) const;

    /// Whether any kind of value is set under the name.
    bool HasProperty(std::string_view name) const;
    void Clear();
    bool isEmpty() const { return _floats.empty() && _colors.empty() && _textures.empty(); }

    friend bool operator==(const MaterialPropertyBlock&, const MaterialPropertyBlock&) = default;

private:
    MaterialPropertyBlockEntries<float> _floats;
    MaterialPropertyBlockEntries<Color> _colors;
    MaterialPropertyBlockEntries<Ref<Texture>> _textures;
};
