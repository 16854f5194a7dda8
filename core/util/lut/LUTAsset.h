#pragma once
#include "core/util/lut/LUTColorAsset.h"
#include "core/util/lut/LUTTemplateAsset.h"

#include <engine/core/Ref.h>
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/Texture.h>

#include <vector>

namespace Vantu::LUT {

/// A colour look-up table: the template and colour sets it was baked from,
/// and the baked texture that renderers sample. Baking happens in the
/// content tools; the game only hands `LUT` to renderers.
class LUTAsset : public ScriptableObject {
public:
    Ref<LUTTemplateAsset> Template;
    std::vector<Ref<LUTColorAsset>> Colors;
    /// The baked table.
    Ref<::Texture> LUT;

    VANTU_FIELDS(ScriptableObject, Template, Colors, LUT)
};

}  // namespace Vantu::LUT
