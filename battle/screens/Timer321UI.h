#pragma once
#include "ui/framework/panels/PopupUI.h"

#include "core/services/tweens/Tween.h"

#include <engine/core/Ref.h>
#include <engine/ui/Text.h>

#include <string>

class Animation;

namespace Vantu::UI {

/// The big countdown popup: a first and a last text around the clip's
/// 3-2-1 (the battle's "time is up", the looting's victory text). Callers
/// show it, then set the texts; it hides itself one second after its clip
/// and raises the looting countdown's 3, 2, 1 and 0 events on the way.
class Timer321UI : public PopupUI {
public:
    /// Sets both texts and restarts the hide; the countdown events come 2,
    /// 3, 4 and 5 real seconds after each call (an earlier call's still fire).
    void SetTexts(std::string firstText, std::string lastText);

    /// Seconds of the popup's clip (0 without one).
    float ClipLength() const;

    std::string FirstText;
    std::string LastText;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "Timer321UI"; }

private:
    void StopHideTween();

    Ref<::Text> _firstText;
    Ref<::Text> _lastText;
    Ref<::Animation> _animation;
    TweenPtr _hideTween;
};

}  // namespace Vantu::UI
