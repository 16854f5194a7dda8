#pragma once
#include "ui/widgets/fills/UIFillBase.h"

#include <engine/core/Ref.h>

class Circle;

namespace Vantu::UI {

/// A fill shown as the filled arc of a circle shape (round timers). Without
/// a circle set it fills the circle on its own object.
class UIFillCircle : public UIFillBase {
public:
    float GetFillAmount() const override;
    virtual void UpdateCircleFill(float value01);

    VANTU_DECLARE_FIELDS()

protected:
    void ShowFill01(float value01) override;

private:
    Circle* TargetCircle() const;

    Ref<Circle> _circle;
};

}  // namespace Vantu::UI
