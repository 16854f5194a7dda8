#pragma once
#include <engine/math/Color.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::LUT {

/// One set of colours for a look-up-table template, a colour per row.
class LUTColorAsset : public ScriptableObject {
public:
    std::vector<Color> Values;

    VANTU_FIELDS(ScriptableObject, Values)
};

}  // namespace Vantu::LUT
