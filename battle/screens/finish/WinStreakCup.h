#pragma once
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

class GameObject;

namespace Vantu::UI {

/// One cup of the win-streak row: filled for a win of the streak, empty
/// otherwise, crossed when a defeat loses it.
class WinStreakCup : public UIElement {
public:
    /// Filled shows the cup and hides the empty look; the cross is hidden.
    void Init(bool enabled);
    void ActivateCross();
    void PlayAnimation();

    bool IsFilled() const;
    bool IsCrossed() const;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "WinStreakCup"; }

private:
    Ref<GameObject> _cupImage;
    Ref<GameObject> _emptyImage;
    Ref<GameObject> _crossImage;
};

}  // namespace Vantu::UI
