#pragma once
#include <engine/math/Vector2.h>

class RectTransform;
class Transform;

namespace Vantu::UI {

/// The arithmetic of an item list's scrolling, apart from the list template.
class ItemsListScroll {
public:
    /// The anchored position of `content` that centres `item` in the list's
    /// own rectangle `list`: y = a − b − h / 2 with a and b the content's and
    /// the item's y in `layoutSpace`, h the list's height, clamped to 0 below
    /// and then to the content's height minus h above; x is 0.
    static Vector2 CentredContentPosition(::RectTransform* list, ::RectTransform* content, Transform* layoutSpace,
                                          Transform* item);
};

}  // namespace Vantu::UI
