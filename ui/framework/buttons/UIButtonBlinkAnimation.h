#pragma once
#include "core/entity/Entity.h"

#include "core/services/tweens/Tween.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

class FieldVisitor;

namespace Vantu::UI {

class UIFillBase;

/// Draws attention to a button: after a wait, a quick squeeze and rebound
/// of the scale while a shine sweeps across it through a fill, then a pause
/// of 4 s; endlessly in Loop mode, once in Single mode. It starts every time
/// it is enabled; its tweens run on it, on scaled game time.
class UIButtonBlinkAnimation : public Entity {
public:
    enum class AnimMode { Loop = 0, Single = 1 };

    /// Seconds of the pause after each blink.
    static constexpr float PAUSE_AFTER_BLINK = 4.0f;
    /// The range of the random wait before a blink when no delay is set.
    static constexpr float MIN_RANDOM_DELAY = 0.5f;
    static constexpr float MAX_RANDOM_DELAY = 2.0f;

    using Entity::GetComponent;
    /// Its tweens' host is this component itself.
    Component* GetComponent(std::type_index type) override;

    /// Scale and fill back to rest, then the blinking afresh with a new wait.
    void StartAnimation();
    /// Stops the blinking and puts the scale and the fill back to rest.
    void StopAnimation();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "UIButtonBlinkAnimation"; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Blink();
    void StopTweens();
    void SetBlinkFill(float value01);
    /// Cosmetic: its own generator, so a blink never shifts the game's random sequence.
    static float RandomDelay();

    Ref<UIFillBase> _blink;
    AnimMode _mode = AnimMode::Loop;
    float _customDelay = 0.0f;
    Vector3 _startScale{1.0f, 1.0f, 1.0f};
    TweenPtr _animation1;
    TweenPtr _animation2;
    TweenPtr _animation3;
};

}  // namespace Vantu::UI
