#pragma once
#include "ui/framework/panels/BaseUI.h"


namespace Vantu::UI {

/// The roadmap of the units the castle unlocks, shown on the building panel
/// while bricks are spent. For now it only keeps the bricks it was given.
// STAND-IN: units roadmap
class UnitsRoadmapUI : public BaseUI {
public:
    void UpdateProgress(int bricks) { _progress = bricks; }
    /// The bricks last given.
    int Progress() const { return _progress; }

    const char* TypeName() const override { return "UnitsRoadmapUI"; }

private:
    int _progress = 0;
};

}  // namespace Vantu::UI
