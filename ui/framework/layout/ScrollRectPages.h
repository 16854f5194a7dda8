#pragma once
#include <engine/math/Vector2.h>
#include <engine/ui/widgets/ScrollRect.h>

namespace Vantu::UI {

/// A horizontal scroll view whose content children are pages it snaps to.
/// With P pages the step between them is 1 / (P - 1) of the normalised
/// position, computed on every enable. Releasing a drag aims at where the
/// view is minus its release speed (in screen widths per second, at most one
/// step), so a fast flick moves one page further; every frame after the
/// view's own movement the aim is snapped to the nearest page and the view
/// eases toward it on game time. Only the axes the view scrolls on move.
class ScrollRectPages : public ScrollRect {
public:
    static constexpr float PAGE_NORMALIZE_SPEED = 5.0f;

    /// Moves the aim by `direction` pages (kept within the first and last)
    /// and resumes snapping.
    void JumpTo(int direction);
    /// The page aimed at and the page shown now (nearest, halves to even).
    int GetTargetPageId() const;
    int GetCurrentPageId() const;
    /// Those pages' normalised positions.
    float GetTargetPageEndPosition() const;
    float GetCurrentPageEndPosition() const;
    /// Shows `defaultPage` at once and tells the value-changed listeners.
    void ResetPosition(int defaultPage);

    /// The normalised distance between pages; 0 with fewer than two pages.
    float ContentNormalizedStep() const { return _contentNormalizedStep; }
    /// The page at normalised x `position` (0 with fewer than two pages).
    int PageAt(float position) const;
    Vector2 TargetPosition() const { return _targetPosition; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    const char* TypeName() const override { return "ScrollRectPages"; }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    void ApplyNormalizedPosition(Vector2 position);

    bool _isDrag = false;
    float _contentNormalizedStep = 0.0f;
    Vector2 _targetPosition;
};

}  // namespace Vantu::UI
