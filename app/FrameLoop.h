#pragma once
#include "app/CommandLine.h"

namespace Vantu::App {

class IFrameDisplay;

/// Stops the loop at the next frame on SIGINT or SIGTERM, as a quit request.
void StopOnInterrupt();

/// Steps and shows frames until the game quits or the run's length (from
/// --frames or --seconds) is reached. Headless, --seconds counts fixed
/// frames; in the window it is real time. An unbounded run is paced to the
/// display (vsync), else to 60 frames a second; a bounded one runs flat out.
void RunFrames(IFrameDisplay& display, const CommandLine& options);

}  // namespace Vantu::App
