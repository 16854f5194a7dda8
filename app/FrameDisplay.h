#pragma once
#include "app/Screenshot.h"

#include <string>

namespace Vantu::App {

/// Where the frames the loop steps are shown: the desktop window, or nowhere
/// (headless, drawn off-screen only for a screenshot).
class IFrameDisplay {
public:
    virtual ~IFrameDisplay() = default;
    /// Shows the frame just stepped.
    virtual void Present() = 0;
    /// True when Present waits for the display (vsync), so the loop does not
    /// pace itself.
    virtual bool pacesItself() const = 0;
    /// True in the window: the frame's real delta drives the loop.
    virtual bool realTime() const = 0;
    /// Draws the world as it stands now and reads its pixels.
    virtual bool Capture(FramePixels& out, std::string& error) = 0;
};

}  // namespace Vantu::App
