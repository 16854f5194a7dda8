#pragma once

class LayoutGroup;
class RectTransform;

namespace Vantu::UI {

/// Static helpers every screen shares. So far the UI's reference size and
/// forced layouts; the number and time texts join them with the widgets
/// that show them.
class UIHelper {
public:
    /// The UI's reference height: every canvas is laid out 1920 units high.
    static constexpr float REFERENCE_HEIGHT = 1920.0f;

    /// Always the reference height.
    static float GetScreenHeight() { return REFERENCE_HEIGHT; }
    /// The reference width of the device's aspect: screen width × 1920 /
    /// screen height (1080 on a 1080 × 1920 screen).
    static float GetScreenWidth();

    /// Makes the group compute its horizontal and vertical input, then set
    /// its horizontal and vertical layout, now and in that order, so a caller
    /// reads final sizes in the same frame. Nothing for null.
    static void ForceUpdateLayout(LayoutGroup* layoutGroup);
    /// The whole layout pass over `rect` and everything it controls, now.
    static void ForceUpdateLayout(::RectTransform* rect);
};

}  // namespace Vantu::UI
