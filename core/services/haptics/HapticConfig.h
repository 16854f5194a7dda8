#pragma once
// Haptics tuning read by the haptics service.

#include "core/config/Config.h"
#include <engine/serialization/FieldVisitor.h>

class HapticConfig : public Vantu::Configs::Config {
public:
    /// Divides a pulse's strength into the custom Android vibration.
    float AndroidCustomHapticDivider = 50.0f;

    VANTU_FIELDS(Vantu::Configs::Config, AndroidCustomHapticDivider)
};
