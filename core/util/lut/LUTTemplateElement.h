#pragma once
#include <engine/serialization/FieldMacros.h>

#include <cstdint>
#include <string>

namespace Vantu::LUT {

/// One named entry of a look-up-table template: the name a designer picks
/// a colour by, and the table row it bakes into.
struct LUTTemplateElement {
    std::string Name;
    std::uint8_t Value = 0;

    VANTU_RECORD(Name, Value)
};

}  // namespace Vantu::LUT
