#pragma once

class RectTransform;

/// Reads the layout sizes of an object from every layout element on it
/// (graphics, LayoutElement, layout groups). Among the active ones with an
/// opinion (a value of zero or more), the highest layoutPriority wins; on a
/// tie the largest value wins. Without any opinion min and flexible sizes
/// are 0 and the preferred size falls back to the min size, which it is
/// never below. A null rectangle answers 0.
class LayoutUtility {
public:
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);

    /// By axis: 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);

    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    /// Min, preferred and flexible size along `axis` in one look at the
    /// object's components (what a layout group asks of every child).
    static Sizes GetLayoutSizes(const RectTransform* rect, int axis);
};
