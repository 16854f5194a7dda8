#include "ui/widgets/UIHelper.h"

#include <engine/platform/Screen.h>
#include <engine/ui/layout/LayoutGroup.h>
#include <engine/ui/layout/LayoutRebuilder.h>

namespace Vantu::UI {

float UIHelper::GetScreenWidth() {
    const int height = Screen::height();
    // A screen without height has no aspect; answer the reference square.
    if (height <= 0) return REFERENCE_HEIGHT;
    return REFERENCE_HEIGHT / static_cast<float>(height) * static_cast<float>(Screen::width());
}

void UIHelper::ForceUpdateLayout(LayoutGroup* layoutGroup) {
    if (layoutGroup == nullptr) return;
    layoutGroup->CalculateLayoutInputHorizontal();
    layoutGroup->CalculateLayoutInputVertical();
    layoutGroup->SetLayoutHorizontal();
    layoutGroup->SetLayoutVertical();
}

void UIHelper::ForceUpdateLayout(::RectTransform* rect) {
    if (rect == nullptr) return;
    LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

}  // namespace Vantu::UI
