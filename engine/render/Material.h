#pragma once
#include <engine/core/Ref.h>
#include <engine/math/Color.h>
#include <engine/render/PropertyMap.h>
#include <engine/resources/ScriptableObject.h>

#include <memory>
#include <string>
#include <string_view>

class Texture;

/// A shader and its property values. Loaded by path as a data asset
/// ({"$class": "Material", "shader": "UI/Grayscale", "floats":
/// {"_GrayscaleAmount": 0}, "colors": {"_Color": [1, 1, 1, 1]}}); headless
/// nothing is drawn, so the values are kept for the renderer and read back
/// by code and tests. A copy made with `Copy` belongs to whoever made it:
/// changing it leaves the loaded asset as it was.
class Material : public ScriptableObject {
public:
    Material() = default;
    /// A run-time copy of `source` (its shader and every value), owned by the caller.
    static std::unique_ptr<Material> Copy(const Material& source);

    const std::string& shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }

    bool HasProperty(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// 0 for a property never set.
    float GetFloat(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);
    /// White for a property never set.
    Color GetColor(std::string_view name) const;
    /// Non-owning: textures are assets the resources keep for the run.
    void SetTexture(std::string_view name, Texture* texture);
    /// Null for a property never set, or once its texture was let go.
    Texture* GetTexture(std::string_view name) const;

    void VisitFields(FieldVisitor& visitor) override;

private:
    std::string _shader;
    PropertyMap<float> _floats;
    PropertyMap<Color> _colors;
    // Weak, as a copy may outlive the resources that held its textures.
    PropertyMap<Ref<Texture>> _textures;
    // The asset paths the textures were read from, so they write back.
    PropertyMap<std::string> _texturePaths;
};
