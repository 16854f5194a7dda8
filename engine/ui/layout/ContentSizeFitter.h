#pragma once
#include <engine/core/Behaviour.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/layout/ILayoutElement.h>

/// Sizes its own rectangle to its content: per axis, to the min or the
/// preferred size its object's layout elements report (a text's measured
/// size, a layout group's totals), or leaves that axis alone. The size is
/// set with the current anchors, so it grows around the pivot.
class ContentSizeFitter : public Behaviour, public ILayoutSelfController, public IRectTransformDimensionsListener {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

    void OnRectTransformDimensionsChange() override;

    /// Marks this rectangle's layout for the next Layout phase.
    void SetDirty();

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "ContentSizeFitter"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void FitAlongAxis(int axis);
    RectTransform* rectTransform() const;

    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
    Vector2 _lastSize{-1.0f, -1.0f};
};

template <> struct EnumNames<ContentSizeFitter::FitMode> {
    static constexpr std::pair<ContentSizeFitter::FitMode, const char*> entries[] = {
        {ContentSizeFitter::FitMode::Unconstrained, "Unconstrained"},
        {ContentSizeFitter::FitMode::MinSize, "MinSize"},
        {ContentSizeFitter::FitMode::PreferredSize, "PreferredSize"},
    };
};
