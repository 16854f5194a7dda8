#pragma once
#include <engine/core/Ref.h>

class CanvasGroup;
class Component;
class RectTransform;

namespace Vantu::UI {

/// The components a UI object looks up on first use and keeps: its rect
/// transform and its canvas group. Shared by BaseUI and UIElement, which
/// differ only in whether a missing canvas group is added.
class UICache {
public:
    /// The owner's rect transform (null on an object outside a canvas).
    ::RectTransform* RectTransform(const Component& owner);
    /// The owner's canvas group; when it has none, one is added if asked,
    /// else null (and looked up again next time).
    ::CanvasGroup* CanvasGroup(const Component& owner, bool addWhenMissing);

    /// The owner's object activated or deactivated itself.
    static void SetActive(const Component& owner, bool active);
    static bool ActiveSelf(const Component& owner);

private:
    Ref<::RectTransform> _rectTransform;
    Ref<::CanvasGroup> _canvasGroup;
};

}  // namespace Vantu::UI
