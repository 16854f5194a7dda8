#pragma once
#include "core/services/tweens/Tween.h"
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class Text;

namespace Vantu::UI {

/// A number text that shows an increase as a separate "+N" label first:
/// the label stays while animated updates keep coming, and 3 s after the
/// last one the difference is counted over into the number. Driven by the
/// screen that owns the number (the deck power).
class AnimatedCountUI : public UIElement {
public:
    static constexpr float TRANSFER_DELAY = 3.0f;
    static constexpr float TRANSFER_DURATION = 0.5f;

    /// Aims at `count`. Animated, the difference from the number shown goes
    /// to the "+N" label and the transfer waits (the wait restarting with
    /// each animated update); otherwise the number is shown at once. While a
    /// transfer runs the new target is only kept: the transfer ends on it.
    /// While the object is hidden every update shows at once.
    void UpdateCountText(int count, bool animated);

    VANTU_DECLARE_FIELDS()

protected:
    /// Tweens end with the object; the target is shown so that the next
    /// update does not wait for a transfer that will never finish.
    void OnDisable() override;

private:
    void StartCountChange();
    void StartTransfer();
    void ShowTransferStep(int from, int difference, float value01);
    void SetBaseText(int count);
    void ShowAdditional(bool shown);

    Ref<Text> _baseCountText;
    Ref<Text> _additionalCountText;
    int _targetCount = 0;
    int _currentCount = 0;
    int _extraCount = 0;
    TweenPtr _updateTween;
    TweenPtr _completeTween;
};

}  // namespace Vantu::UI
