#pragma once
#include <engine/core/Object.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

class RenderTexture;
class Texture;

/// Textures on the device, by the texture's instance id: an image file's
/// pixels read on first use (a texture without a file, or one whose file
/// cannot be read, draws white), and the render targets of render textures
/// (colour texture, depth-stencil buffer and framebuffer), remade at a new
/// size. Entries of textures that are gone are freed. Needs the renderer's
/// context current.
class GlTextureCache {
public:
    struct Target {
        unsigned framebuffer = 0;
        unsigned colour = 0;
        unsigned depthStencil = 0;
        int width = 0;
        int height = 0;
    };

    ~GlTextureCache();
    /// Gives the texture `id` its pixels (null: undefined), filtered linearly
    /// and clamped at the edges; one channel or RGBA.
    static void Define(unsigned id, int width, int height, bool singleChannel, const void* pixels);

    /// One white pixel: what draws where no texture is.
    unsigned white();
    /// The device texture to draw `texture` with; white for null.
    unsigned Get(const Texture* texture);
    /// The render target of a render texture (made or resized to its size);
    /// null for a texture of no pixels.
    const Target* TargetOf(RenderTexture& texture);
    void Sweep();
    void Release();

private:
    unsigned Load(const Texture& texture);

    unsigned _white = 0;
    std::unordered_map<InstanceId, unsigned> _images;
    std::unordered_map<InstanceId, Target> _targets;
    // Files that could not be read: warned about once, then drawn white.
    std::unordered_set<std::string> _failedFiles;
};
