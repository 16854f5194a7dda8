#pragma once
#include "core/managers/IAnalyticsTrack.h"

namespace Vantu {

/// The analytics reporter as other modules reach it: the reports the
/// advertisement modules send.
// STAND-IN: analytics
class Analytics {
public:
    /// The reporter of the run; always usable, also before any scene loads.
    static IAnalyticsTrack& Track();
};

}  // namespace Vantu
