#pragma once
#include "ui/widgets/fills/UIFillTransition.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector2.h>

namespace Vantu::UI {

class ScrollRectPages;

/// A page marker: follows a paged scroll view, jumping from page to page
/// as the view scrolls (the proportion is the nearest page's position).
class UIFillTransitionByPage : public UIFillTransition {
public:
    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnScrollChanged(Vector2 normalizedPosition);

    Ref<ScrollRectPages> _scrollRectPages;
};

}  // namespace Vantu::UI
