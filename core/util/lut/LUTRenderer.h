#pragma once
#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/render/MaterialPropertyBlock.h>
#include <engine/serialization/FieldMacros.h>

#include <optional>
#include <string>

class Renderer;

namespace Vantu::LUT {

class LUTAsset;

/// Hands a look-up table to a renderer: each frame the renderer's property
/// block gets the asset's baked texture under the shader property named in
/// the template, leaving the shared material alone. Nothing happens while
/// the renderer or the asset is missing.
class LUTRenderer : public Behaviour {
public:
    Ref<LUTAsset> Asset;

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "LUTRenderer"; }

protected:
    void Update() override;

private:
    Ref<::Renderer> _renderer;
    /// The shader's texture property.
    std::string _property;
    // Made on first use and reused, so a frame allocates no block.
    std::optional<MaterialPropertyBlock> _block;
};

}  // namespace Vantu::LUT
