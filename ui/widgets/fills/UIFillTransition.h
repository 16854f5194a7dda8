#pragma once
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>

class RectTransform;

namespace Vantu::UI {

/// A fill shown as a marker moved between two anchored positions. With
/// `_autoY` the way runs from y 0 up to the parent's height, so the marker
/// climbs its parent whatever size that has. Without rectangles set it moves
/// its own within its parent's.
class UIFillTransition : public UIFillBase {
public:
    VANTU_DECLARE_FIELDS()

protected:
    void ShowFill01(float value01) override;

private:
    ::RectTransform* TargetRect();
    ::RectTransform* ParentRect();

    bool _autoY = false;
    Vector2 _minAnchoredPosition;
    Vector2 _maxAnchoredPosition;
    Ref<::RectTransform> _rectTransform;
    Ref<::RectTransform> _parentRect;
};

}  // namespace Vantu::UI
