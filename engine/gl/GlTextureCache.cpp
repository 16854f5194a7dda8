/*
 * Maps engine textures to GL textures by instance id, in one table for images and one for render
 * targets. Get looks in both and, on a miss, loads the file or has TargetOf make the target;
 * whatever cannot be drawn falls back to a shared white pixel. That pixel's id may stand in the
 * image table many times, so the code that deletes entries has to spare it. Uploads bind textures
 * directly, which is why a pass calls GlState::ForgetBindings before it binds its own.
 */
#include <engine/gl/GlTextureCache.h>

#if VANTU_HAS_GL
#include <engine/core/Log.h>
#include <engine/gl/ImageFile.h>
#include <engine/render/RenderTexture.h>
#include <engine/ui/Texture.h>

#include <epoxy/gl.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

GLuint MakeTexture(int width, int height, const void* pixels) {
    GLuint id = 0;
    glGenTextures(1, &id);
    GlTextureCache::Define(id, width, height, false, pixels);
    return id;
}

void DeleteTarget(GlTextureCache::Target& target) {
    glDeleteFramebuffers(1, &target.framebuffer);
    glDeleteTextures(1, &target.colour);
    glDeleteRenderbuffers(1, &target.depthStencil);
}

}  // namespace

// Deletes no GL objects; Release does that and has to be called first, with the context current.
GlTextureCache::~GlTextureCache() = default;

// Leaves `id` bound to the active texture unit. Calling it again for the same id replaces the
// storage under the same name, which is how TargetOf resizes.
void GlTextureCache::Define(unsigned id, int width, int height, bool singleChannel, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, id);
    // GL's default minifying filter expects mipmaps, and none are made here: without this line the
    // texture would be incomplete and would not sample its pixels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // GL assumes rows padded to 4 bytes by default. A single-channel image 5 pixels wide has rows
    // of 5 bytes, which would be read as 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (singleChannel) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
}

unsigned GlTextureCache::white() {
    if (_white == 0) {
        const std::uint8_t pixel[4] = {255, 255, 255, 255};
        _white = MakeTexture(1, 1, pixel);
    }
    return _white;
}

// Does not compare sizes for a target it already knows; TargetOf does that when a camera draws
// into it.
unsigned GlTextureCache::Get(const Texture* texture) {
    if (texture == nullptr) return white();
    const InstanceId id = texture->GetInstanceID();
    if (auto at = _targets.find(id); at != _targets.end()) return at->second.colour;
    if (auto at = _images.find(id); at != _images.end()) return at->second;
    if (auto* target = dynamic_cast<RenderTexture*>(const_cast<Texture*>(texture))) {
        // Drawn before any camera rendered into it: the cleared target.
        const Target* made = TargetOf(*target);
        return made != nullptr ? made->colour : white();
    }
    const unsigned loaded = Load(*texture);
    // A failed load is stored too, as the white id, so the file is not tried again for this
    // texture.
    _images[id] = loaded;
    return loaded;
}

// Failures are kept by path, so a second texture naming the same bad file gets white without
// another read or warning.
unsigned GlTextureCache::Load(const Texture& texture) {
    const std::string& file = texture.sourceFile();
    if (file.empty() || _failedFiles.count(file) != 0) return white();
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    std::string error;
    if (!ImageFile::ReadPng(file, rgba, width, height, error)) {
        _failedFiles.insert(file);
        Logger::Log(LogType::Warning, "Texture '" + texture.name() + "': " + error + "; drawn white");
        return white();
    }
    // Texture coordinates start at the bottom row, image files at the top one.
    ImageFile::FlipRows(rgba, width, height);
    return MakeTexture(width, height, rgba.data());
}

// The pointer stays valid while other targets are added, since unordered_map does not move its
// elements, but not past the Sweep or Release that erases the entry.
const GlTextureCache::Target* GlTextureCache::TargetOf(RenderTexture& texture) {
    if (texture.width() <= 0 || texture.height() <= 0) return nullptr;
    texture.Create();
    // Finds the entry or makes an empty one in a single lookup; `made` tells which, and GL names
    // are generated only for a new one.
    auto [at, made] = _targets.try_emplace(texture.GetInstanceID());
    Target& target = at->second;
    if (made) {
        glGenFramebuffers(1, &target.framebuffer);
        glGenTextures(1, &target.colour);
        glGenRenderbuffers(1, &target.depthStencil);
    }
    // A resize keeps the three GL names and replaces their storage, so a colour id handed out
    // earlier still names this texture. The contents are lost and cleared again below.
    if (made || target.width != texture.width() || target.height != texture.height()) {
        target.width = texture.width();
        target.height = texture.height();
        Define(target.colour, target.width, target.height, false, nullptr);
        glBindRenderbuffer(GL_RENDERBUFFER, target.depthStencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, target.width, target.height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
        // The caller may be in the middle of drawing to another framebuffer, so its binding is
        // saved here and restored at the end.
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.colour, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, target.depthStencil);
        // A new target reads as cleared, not as whatever the memory held. A
        // pass may be under way (a raw image showing a target not drawn yet),
        // so every write mask is opened for the clear and put back after it.
        GLboolean depthWrite = GL_TRUE;
        GLboolean colourWrite[4] = {GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE};
        GLint stencilWrite = 0xFF;
        glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
        glGetBooleanv(GL_COLOR_WRITEMASK, colourWrite);
        glGetIntegerv(GL_STENCIL_WRITEMASK, &stencilWrite);
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilMask(0xFF);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDepthMask(depthWrite);
        glColorMask(colourWrite[0], colourWrite[1], colourWrite[2], colourWrite[3]);
        // The mask was read as a signed int, so a mask with all 32 bits set arrives as -1; the
        // cast gives the same bits back.
        glStencilMask(static_cast<GLuint>(stencilWrite));
        if (scissor == GL_TRUE) glEnable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    }
    return &target;
}

// Asks by instance id alone, so it never touches a texture object that is gone. `erase` returns
// the next entry, so the loops advance by hand only when they keep one.
void GlTextureCache::Sweep() {
    for (auto it = _images.begin(); it != _images.end();) {
        if (Object::IsAlive(it->first)) {
            ++it;
            continue;
        }
        // The white pixel is shared by other entries and by untextured draws, so it outlives the
        // texture that fell back to it.
        if (it->second != _white) glDeleteTextures(1, &it->second);
        it = _images.erase(it);
    }
    for (auto it = _targets.begin(); it != _targets.end();) {
        if (Object::IsAlive(it->first)) {
            ++it;
            continue;
        }
        DeleteTarget(it->second);
        it = _targets.erase(it);
    }
}

// The white pixel is skipped in the loop and deleted once at the end. Setting it to 0 lets white()
// make a new one if the cache is used again.
void GlTextureCache::Release() {
    for (auto& [id, texture] : _images) {
        if (texture != _white) glDeleteTextures(1, &texture);
    }
    for (auto& [id, target] : _targets) DeleteTarget(target);
    _images.clear();
    _targets.clear();
    if (_white != 0) glDeleteTextures(1, &_white);
    _white = 0;
}

#endif
