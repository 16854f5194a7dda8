#pragma once
#include "core/util/lut/LUTTemplateElement.h"

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::LUT {

/// The layout of a colour look-up table: its named rows. Shared by every
/// table baked from it.
class LUTTemplateAsset : public ScriptableObject {
public:
    std::vector<LUTTemplateElement> Elements;

    VANTU_FIELDS(ScriptableObject, Elements)
};

}  // namespace Vantu::LUT
