#pragma once
#include "core/services/audio/AudioServiceData.h"
#include "core/services/haptics/FeedbackHapticTypes.h"
#include "core/services/tweens/ITweenable.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/events/EventData.h>
#include <engine/ui/widgets/Button.h>

class RectTransform;

namespace Vantu::UI {

/// The game's button: the toolkit button with a scale animation for each
/// pointer phase, an optional click delay in real time, an optional click
/// already on pointer down, and a haptic pulse and click sound on every
/// click. Its tweens run on the button itself, on scaled game time, so a
/// paused game freezes the press animation but not the click delay.
class VButton : public ::Button, public ITweenable {
public:
    enum class ButtonAnimationType { None = 0, Scale = 1 };

    /// The scale animation of one pointer phase.
    struct AnimationData {
        /// The uniform scale factor to reach.
        float TargetValue = 1.0f;
        /// Seconds of game time; 0 or less means no animation.
        float AnimationTime = 0.0f;
        VANTU_RECORD(TargetValue, AnimationTime)
    };

    using Button::GetComponent;
    /// Its tweens' host is the button itself.
    Component* GetComponent(std::type_index type) override;

    ::RectTransform* RectTransform();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;

    ButtonAnimationType AnimationType = ButtonAnimationType::Scale;
    AnimationData PointerDown;
    AnimationData PointerUp;
    AnimationData PointerClick;
    /// When above 0, a click comes this many real seconds after the release.
    float ClickDelayInS = 0.0f;
    /// The click happens when the pointer goes down instead of on release.
    bool OnPointerDownClick = false;
    bool DisableFeedback = false;
    /// Kept for the templates; the button itself never reads it.
    bool DrawBaseUI = false;
    FeedbackHapticTypes HapticType = FeedbackHapticTypes::LightImpact;
    bool UseCustomSound = false;
    AudioServiceData CustomSound;

    /// A delayed click is pending.
    bool Clicked = false;

    VANTU_FIELDS(Button, AnimationType, PointerDown, PointerUp, PointerClick, ClickDelayInS, OnPointerDownClick,
                 DisableFeedback, DrawBaseUI, HapticType, UseCustomSound, CustomSound)
    const char* TypeName() const override { return "VButton"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Waits `seconds` of real time, then clicks as a release would have.
    /// Disabling the button ends the wait and the click is lost.
    virtual Routine DelayClick(PointerEventData eventData, float seconds);

    /// The haptic and the click sound, unless feedback is off or the button
    /// is not interactable.
    void Feedback();
    /// Tweens the scale towards the phase's target, from wherever it is.
    void Animate(const AnimationData& data);

private:
    static constexpr Vector3 DEFAULT_SCALE{1.0f, 1.0f, 1.0f};

    Ref<::RectTransform> _rectTransform;
    RoutineHandle _delayClick;
};

}  // namespace Vantu::UI
