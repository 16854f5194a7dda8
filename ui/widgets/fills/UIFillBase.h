#pragma once
#include "entities/framework/Entity.h"

#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

/// Base of every progress bar: shows a value between MinValue and MaxValue
/// as a proportion from 0 to 1. Each kind shows the proportion its own way.
class UIFillBase : public Entity {
public:
    /// The fill shown now by kinds that have one; 0 for the others.
    virtual float GetFillAmount() const { return 0.0f; }
    virtual void SetMinMaxValue(float minValue, float maxValue);
    /// Shows `value` of the range, clamped to it.
    virtual void UpdateFill(float value);
    /// Shows a proportion directly; the base only turns it round when the
    /// input is reverted. Kinds call it first, then show the result.
    virtual void UpdateFill01(float value01);

    float MinValue = 0.0f;
    float MaxValue = 0.0f;

    VANTU_FIELDS(Entity, _revertInput, MinValue, MaxValue)

protected:
    /// What a kind shows for the proportion it was given.
    float Shown(float value01) const { return _revertInput ? 1.0f - value01 : value01; }

    bool _revertInput = false;
};

}  // namespace Vantu::UI
