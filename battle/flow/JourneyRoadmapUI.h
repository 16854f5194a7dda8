#pragma once

namespace Vantu::UI {

/// The journey's road map, shown when a stage is cleared with the cleared
/// stage and the number of stages.
// STAND-IN: journey roadmap (no popup yet: the call is recorded)
class JourneyRoadmapUI {
public:
    struct Call {
        int Step = -1;
        int StepsCount = 0;
    };

    static void Show(int step, int stepsCount);
    /// The last call, or Step -1 when none since the last Reset.
    static Call LastShown();
    static int ShownCount();
    static void Reset();
};

}  // namespace Vantu::UI
