/*
 * Resolves a sprite to its texture, turns its pixel rectangle into UV fractions and reads image
 * sizes from PNG headers. The named texture is looked up by path at each call, while the sprite
 * owns a fallback texture that OnEnable builds from the rectangle. OnEnable therefore has to run
 * after the fields are set and before texture() can offer that fallback.
 */
#include <engine/ui/Sprite.h>

#include <engine/core/Log.h>
#include <engine/platform/FileSystem.h>
#include <engine/resources/Resources.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/UIFields.h>

#include <array>
#include <cstdint>
#include <fstream>

std::unique_ptr<Sprite> Sprite::Create(const std::string& name, int width, int height, Vector4 border) {
    auto sprite = std::make_unique<Sprite>();
    sprite->SetName(name);
    sprite->_rect = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    sprite->_border = border;
    // Called last because it sizes and names the own texture from the fields set above.
    sprite->OnEnable();
    return sprite;
}

Texture* Sprite::texture() const {
    if (!_texturePath.empty() && Resources::Exists(_texturePath)) {
        Object* loaded = Resources::LoadObject(_texturePath);
        if (auto* texture = dynamic_cast<Texture*>(loaded)) return texture;
        // A path may name another sprite, whose texture is then used; a sprite that names itself
        // gets its own texture.
        if (auto* other = dynamic_cast<Sprite*>(loaded); other != nullptr && other != this) return other->texture();
    }
    return _ownTexture.get();
}

Vector4 Sprite::outerUV() const {
    Texture* t = texture();
    // Without a usable size the whole texture is answered, which also avoids dividing by zero.
    if (t == nullptr || t->width() <= 0 || t->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    // On a 128 x 64 texture, a 64 x 32 rectangle at (32, 0) gives (0.25, 0, 0.75, 0.5).
    return {_rect.xMin() / w, _rect.yMin() / h, _rect.xMax() / w, _rect.yMax() / h};
}

Vector4 Sprite::innerUV() const {
    Texture* t = texture();
    if (t == nullptr || t->width() <= 0 || t->height() <= 0) return {0.0f, 0.0f, 1.0f, 1.0f};
    float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
    // Left and bottom borders raise the minimum, right and top lower the maximum: borders of 8 on
    // that rectangle give (0.3125, 0.125, 0.6875, 0.375).
    return {(_rect.xMin() + _border.x) / w, (_rect.yMin() + _border.y) / h, (_rect.xMax() - _border.z) / w,
            (_rect.yMax() - _border.w) / h};
}

void Sprite::VisitFields(FieldVisitor& v) {
    ScriptableObject::VisitFields(v);
    Visit(v, "texture", _texturePath);
    VisitRectField(v, "rect", _rect);
    Visit(v, "border", _border);
    Visit(v, "pivot", _pivot);
    Visit(v, "pixelsPerUnit", _pixelsPerUnit);
}

void Sprite::OnEnable() {
    // Without a usable texture the sprite is its own image; a missing rect
    // then means the whole of the named texture.
    if (_pixelsPerUnit <= 0.0f) _pixelsPerUnit = 100.0f;
    bool hasTexture = !_texturePath.empty() && Resources::Exists(_texturePath);
    if (!_texturePath.empty() && !hasTexture) {
        Logger::Log(LogType::Warning,
                    "Sprite '" + name() + "': no texture \"" + _texturePath + "\"; the sprite stands alone");
    }
    if (hasTexture && (_rect.width <= 0.0f || _rect.height <= 0.0f)) {
        // texture() falls back to the own texture when the path holds some other kind of object;
        // its size comes from this very rectangle, so it says nothing new.
        if (Texture* t = texture(); t != nullptr && t != _ownTexture.get()) {
            _rect = Rect(0.0f, 0.0f, static_cast<float>(t->width()), static_cast<float>(t->height()));
        }
    }
    // Sized to the far corner rather than to the width, so an offset rectangle still lies inside:
    // x 10 with width 20 needs 30 pixels. Each call replaces the previous own texture, ending the
    // life of pointers to it.
    _ownTexture = std::make_unique<Texture>(static_cast<int>(_rect.xMax()), static_cast<int>(_rect.yMax()));
    _ownTexture->SetName(name());
}

void Texture::VisitFields(FieldVisitor& v) {
    ScriptableObject::VisitFields(v);
    Visit(v, "width", _width);
    Visit(v, "height", _height);
}

// The two outputs are written only on success.
bool ReadPngSize(const std::string& filePath, int& width, int& height) {
    // Only a regular file: a named pipe would block the read for good.
    if (!FileSystem::WhyNotReadable(filePath).empty()) return false;
    std::ifstream in(filePath, std::ios::binary);
    std::array<unsigned char, 24> header{};
    // A file shorter than 24 bytes fails here.
    if (!in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()))) return false;
    static constexpr std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    for (std::size_t i = 0; i < signature.size(); ++i) {
        if (header[i] != signature[i]) return false;
    }
    // The first chunk is IHDR: width and height big-endian at bytes 16..23.
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') return false;
    auto be32 = [&](std::size_t at) {
        // Widened before shifting so a high top byte cannot run into the sign bit of an int; bytes
        // 0, 0, 1, 64 give 320.
        return (std::uint32_t{header[at]} << 24) | (std::uint32_t{header[at + 1]} << 16) |
               (std::uint32_t{header[at + 2]} << 8) | std::uint32_t{header[at + 3]};
    };
    std::uint32_t w = be32(16), h = be32(20);
    if (w == 0 || h == 0 || w > 65535 || h > 65535) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}
