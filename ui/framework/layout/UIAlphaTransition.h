#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class Button;
class CanvasGroup;

namespace Vantu::UI {

/// Fades its object in on every enable: transparent at once, then after
/// `_showDelay` seconds of game time the opacity rises by frame time /
/// `_transitionTime` each frame, so it is opaque at the transition time. A
/// button on the object takes no clicks until the delay is over.
class UIAlphaTransition : public Behaviour {
public:
    bool IsTransitioning() const { return _transition.IsRunning(); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "UIAlphaTransition"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine Transition();

    float _showDelay = 0.5f;
    float _transitionTime = 0.3f;
    Ref<CanvasGroup> _canvasGroup;
    RoutineHandle _transition;
    /// The button kept from clicks while the delay runs.
    Ref<Button> _lockedButton;
};

}  // namespace Vantu::UI
