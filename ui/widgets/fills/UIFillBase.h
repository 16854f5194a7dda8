#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::UI {

/// Base of every progress bar: shows a value between MinValue and MaxValue
/// as a proportion from 0 to 1. Each kind shows the proportion its own way;
/// the additive fills receive every range and proportion this fill receives,
/// so one value drives a bar, its text and its marker together.
class UIFillBase : public Entity {
public:
    /// The fill shown now by kinds that have one; 0 for the others.
    virtual float GetFillAmount() const { return 0.0f; }
    /// The range of this fill and of every additive fill.
    virtual void SetMinMaxValue(float minValue, float maxValue);
    /// Shows `value` of the range, clamped to it. An empty range shows 1 for
    /// values at or above it and 0 below.
    virtual void UpdateFill(float value);
    /// Shows a proportion directly. With the input reverted the additive
    /// fills receive 1 - the proportion (turned once, here); each kind then
    /// shows the proportion its own way (ShowFill01).
    virtual void UpdateFill01(float value01);

    float MinValue = 0.0f;
    float MaxValue = 0.0f;

    VANTU_DECLARE_FIELDS()

protected:
    /// What the kind shows for the proportion this fill was given.
    virtual void ShowFill01(float) {}
    /// The proportion turned round when the input is reverted.
    float Shown(float value01) const { return _revertInput ? 1.0f - value01 : value01; }

    std::vector<Ref<UIFillBase>> _additiveFills;
    bool _revertInput = false;

private:
    // Set while this fill passes a call on to its additive fills, so that a
    // list that leads back to this fill ends there instead of recursing.
    bool _feeding = false;
};

}  // namespace Vantu::UI
