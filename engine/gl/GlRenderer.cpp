#include <engine/gl/GlRenderer.h>

// STAND-IN: the OpenGL renderer
struct GlRenderer::State {};

GlRenderer::GlRenderer() : _state(std::make_unique<State>()) {}

GlRenderer::~GlRenderer() = default;

std::unique_ptr<GlRenderer> GlRenderer::Create(std::string& reason) {
    reason = "the renderer is not built yet";
    return nullptr;
}

void GlRenderer::RenderFrame(int, int, unsigned) {}

bool GlRenderer::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) const {
    rgba.clear();
    width = height = 0;
    return false;
}
