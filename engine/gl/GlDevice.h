#pragma once
#include <engine/gl/GlGlyphAtlas.h>
#include <engine/gl/GlMeshCache.h>
#include <engine/gl/GlPrograms.h>
#include <engine/gl/GlRenderer.h>
#include <engine/gl/GlState.h>
#include <engine/gl/GlTextureCache.h>

/// What the renderer's passes share: programs, state, the device caches and
/// the frame being drawn.
struct GlDevice {
    GlPrograms programs;
    GlState state;
    GlMeshCache meshes;
    GlTextureCache textures;
    GlGlyphAtlas glyphs;
    GlRenderer::FrameStats* stats = nullptr;
    /// Counts the frames drawn: the caches' clock.
    int frame = 0;

    /// Counts one draw of `indices` indices (triangles).
    void Counted(int indices) {
        ++stats->drawCalls;
        stats->triangles += indices / 3;
    }
};

/// Pixels of the framebuffer being drawn: the camera's viewport, or the whole target.
struct GlViewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};
