#pragma once
#include "entities/bars/MortalEntityBar.h"

#include <engine/serialization/FieldMacros.h>

namespace Vantu::Entities::Bars {

/// A generic progress bar over any entity, fed by whatever the scene sets
/// up: shown while its progress is above 0, hidden when its owner's object
/// is inactive.
class UniversalBar : public EntityBar {
public:
    Vector3 GetBarPosition() const override;
    float GetTargetProgress() const override { return _progress; }
    bool CanShowed() const { return _progress > 0.0f; }
    void SetProgress(float progress) { _progress = progress; }

    int GetPoolStartElementsCount() const override { return 2; }

    VANTU_DECLARE_FIELDS()

protected:
    bool ShouldShow() const override { return CanShowed(); }
    bool ShouldHide() const override;

    float _progress = 0.0f;
    Vector3 _barOffset{0.0f, 3.0f, 0.0f};
};

class UniversalBar2D : public Bar2D<UniversalBar> {};

}  // namespace Vantu::Entities::Bars
