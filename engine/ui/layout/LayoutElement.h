#pragma once
#include <engine/core/Behaviour.h>
#include <engine/ui/layout/ILayoutElement.h>

class RectTransform;

/// Overrides the layout sizes of its object: any value of zero or more
/// replaces what the object's other layout elements say (its priority, 1 by
/// default, is above theirs); -1 leaves that value to them. With
/// ignoreLayout the object is left out of its parent group's layout and
/// keeps the rectangle it has.
class LayoutElement : public Behaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { SetProperty(_ignoreLayout, value); }

    float minWidth() const override { return _minWidth; }
    void SetMinWidth(float value) { SetProperty(_minWidth, value); }
    float minHeight() const override { return _minHeight; }
    void SetMinHeight(float value) { SetProperty(_minHeight, value); }
    float preferredWidth() const override { return _preferredWidth; }
    void SetPreferredWidth(float value) { SetProperty(_preferredWidth, value); }
    float preferredHeight() const override { return _preferredHeight; }
    void SetPreferredHeight(float value) { SetProperty(_preferredHeight, value); }
    float flexibleWidth() const override { return _flexibleWidth; }
    void SetFlexibleWidth(float value) { SetProperty(_flexibleWidth, value); }
    float flexibleHeight() const override { return _flexibleHeight; }
    void SetFlexibleHeight(float value) { SetProperty(_flexibleHeight, value); }
    int layoutPriority() const override { return _layoutPriority; }
    void SetLayoutPriority(int value) { SetProperty(_layoutPriority, value); }

    void VisitFields(FieldVisitor& visitor) override;
    const char* TypeName() const override { return "LayoutElement"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    template <class T>
    void SetProperty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }
    void SetDirty();
    RectTransform* rectTransform() const;

    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};
