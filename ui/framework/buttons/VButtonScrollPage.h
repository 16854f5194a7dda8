#pragma once
#include "ui/framework/buttons/VButton.h"

#include <engine/core/Ref.h>

namespace Vantu::UI {

class ScrollRectPages;

/// A game button that turns a paged scroll view one page left or right.
class VButtonScrollPage : public VButton {
public:
    enum class ScrollType { ToLeftPage = 0, ToRightPage = 1 };

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "VButtonScrollPage"; }

protected:
    void Awake() override;

private:
    void TurnPage();

    ScrollType _scrollType = ScrollType::ToRightPage;
    Ref<ScrollRectPages> _scrollRectPages;
};

}  // namespace Vantu::UI
