#include "ui/framework/lists/ItemsListScroll.h"

#include <engine/ui/RectTransform.h>

namespace Vantu::UI {

Vector2 ItemsListScroll::CentredContentPosition(::RectTransform* list, ::RectTransform* content,
                                                Transform* layoutSpace, Transform* item) {
    const float a = layoutSpace->InverseTransformPoint(content->position()).y;
    const float b = layoutSpace->InverseTransformPoint(item->position()).y;
    const float h = list->rect().height;
    const float m = content->rect().height - h;
    float y = a - b - h / 2.0f;
    // Below 0 wins over the top limit: content shorter than the list stays at its start.
    if (y < 0.0f) {
        y = 0.0f;
    } else if (y > m) {
        y = m;
    }
    return {0.0f, y};
}

}  // namespace Vantu::UI
