#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>

class ContentSizeFitter;
class LayoutGroup;

namespace Vantu::UI {

/// Keeps its object's layout group (and content-size fitter, when there is
/// one) switched on only for the few frames after an enable or a
/// ForceUpdate, so a static layout costs nothing the rest of the time.
class UILayoutHandler : public Behaviour {
public:
    /// Frames the layout stays on; it is switched off in the last of them.
    static constexpr int ACTIVE_FRAMES = 4;

    /// Switches the layout on and restarts the countdown.
    void ForceUpdate();

    const char* TypeName() const override { return "UILayoutHandler"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Routine SwitchOffLater();

    Ref<LayoutGroup> _layoutGroup;
    Ref<ContentSizeFitter> _contentSizeFitter;
    RoutineHandle _switchOff;
};

}  // namespace Vantu::UI
