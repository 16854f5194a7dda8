#pragma once
#include "app/FrameDisplay.h"

#include <memory>
#include <string>

class GlRenderer;
class OffscreenGlContext;

namespace Vantu::App {

/// No window: frames are shown nowhere and step at a fixed 1/60 s. For a
/// screenshot the world is drawn into an off-screen context of the screen's
/// size, only when captured.
class HeadlessDisplay final : public IFrameDisplay {
public:
    /// Without `canCapture` it needs nothing and never fails; with it, null
    /// and the reason when no off-screen context or renderer comes up.
    static std::unique_ptr<HeadlessDisplay> Create(bool canCapture, std::string& reason);
    ~HeadlessDisplay() override;

    void Present() override {}
    bool pacesItself() const override { return false; }
    bool realTime() const override { return false; }
    bool Capture(FramePixels& out, std::string& error) override;

private:
    HeadlessDisplay() = default;
    std::unique_ptr<OffscreenGlContext> _context;
    std::unique_ptr<GlRenderer> _renderer;
};

}  // namespace Vantu::App
