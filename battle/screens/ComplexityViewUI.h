#pragma once
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;

namespace Vantu::UI {

/// The difficulty labels beside the battle buttons: shown on default
/// levels once the player is past the first levels.
class ComplexityViewUI : public BaseUI {
public:
    /// Whether the labels show now.
    static bool LabelsVisible();

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "ComplexityViewUI"; }

protected:
    void OnEnable() override;

private:
    Ref<GameObject> _labels;
};

}  // namespace Vantu::UI
