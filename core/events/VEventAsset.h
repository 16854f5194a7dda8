#pragma once
#include <engine/serialization/FieldVisitor.h>

#include <string>

namespace Vantu {

/// An event named in a listener asset: the field name of an event of either hub.
struct VEventAsset {
    std::string EventName;

    VANTU_RECORD(EventName)
};

}  // namespace Vantu
