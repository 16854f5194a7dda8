#include <engine/gl/OffscreenGlContext.h>

// STAND-IN: the off-screen context
struct OffscreenGlContext::State {};

OffscreenGlContext::OffscreenGlContext() : _state(std::make_unique<State>()) {}

OffscreenGlContext::~OffscreenGlContext() = default;

std::unique_ptr<OffscreenGlContext> OffscreenGlContext::Create(int, int, std::string& reason) {
    reason = "the off-screen context is not built yet";
    return nullptr;
}

void OffscreenGlContext::Resize(int, int) {}
void OffscreenGlContext::MakeCurrent() {}
unsigned OffscreenGlContext::framebuffer() const { return 0; }
int OffscreenGlContext::width() const { return 0; }
int OffscreenGlContext::height() const { return 0; }
