/*
 * Keeps a shader name and its values, with floats, colours and textures in separate maps, so one
 * name may hold a value of more than one kind. A texture has two records: a weak reference that
 * GetTexture reads, and the asset path that serialization writes. Reading rebuilds the references
 * from the paths, while SetTexture drops the path of the texture it replaces.
 */
#include <engine/render/Material.h>

#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Sprite.h>
#include <engine/ui/Texture.h>

std::unique_ptr<Material> Material::Copy(const Material& source) {
    auto copy = std::make_unique<Material>();
    copy->SetName(source.name());
    copy->_shader = source._shader;
    copy->_floats = source._floats;
    copy->_colors = source._colors;
    copy->_textures = source._textures;
    // The paths go along with the references, so the copy still writes its loaded textures back.
    copy->_texturePaths = source._texturePaths;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    return _floats.contains(name) || _colors.contains(name) || _textures.contains(name);
}

void Material::SetFloat(std::string_view name, float value) { SetProperty(_floats, name, value); }

float Material::GetFloat(std::string_view name) const { return GetProperty(_floats, name, 0.0f); }

void Material::SetColor(std::string_view name, const Color& value) { SetProperty(_colors, name, value); }

Color Material::GetColor(std::string_view name) const { return GetProperty(_colors, name, Color::white()); }

void Material::SetTexture(std::string_view name, Texture* texture) {
    // A texture given by code has no path of its own to write back.
    _texturePaths.erase(std::string(name));
    SetProperty(_textures, name, Ref<Texture>(texture));
}

Texture* Material::GetTexture(std::string_view name) const {
    return GetProperty(_textures, name, Ref<Texture>()).Get();
}

void Material::VisitFields(FieldVisitor& v) {
    ScriptableObject::VisitFields(v);
    Visit(v, "shader", _shader);
    Visit(v, "floats", _floats);
    Visit(v, "colors", _colors);
    // Textures are named by asset path: a Texture, or a sprite's texture.
    Visit(v, "textures", _texturePaths);
    // Writing ends here, as the paths already stand for the textures.
    if (!v.reading()) return;
    _textures.clear();
    for (const auto& [property, path] : _texturePaths) {
        Texture* texture = nullptr;
        if (!path.empty()) {
            // A null result fails both casts, so it is reported like an asset of the wrong type.
            Object* loaded = Resources::LoadObject(path);
            if (auto* asTexture = dynamic_cast<Texture*>(loaded)) {
                texture = asTexture;
            } else if (auto* asSprite = dynamic_cast<Sprite*>(loaded)) {
                texture = asSprite->texture();
            } else {
                v.ReportError("texture \"" + property + "\": \"" + path + "\" is not a texture");
            }
        }
        // An empty or failed path still gets an entry: HasProperty is then true while GetTexture
        // gives null.
        _textures.emplace(property, Ref<Texture>(texture));
    }
}
