#pragma once
#include "core/entity/Entity.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class Button;
class EventTrigger;

namespace Vantu::UI {

/// Holds the title panel's settings button and tap-to-start trigger for
/// whoever drives the title; it has no behaviour of its own.
class TitleUI : public Entity {
public:
    Ref<::Button> SettingsButton;
    Ref<::EventTrigger> TapToStartTrigger;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "TitleUI"; }
};

}  // namespace Vantu::UI
