/*
 * Writes the asset's texture into the renderer's property block every Update, so a swapped Asset
 * shows without further calls.
 */
#include "core/util/lut/LUTRenderer.h"

#include "core/util/lut/LUTAsset.h"

#include <engine/render/Renderer.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::LUT {

VANTU_DEFINE_FIELDS(LUTRenderer, Behaviour, _renderer, _property, Asset)

void LUTRenderer::Update() {
    ::Renderer* renderer = _renderer.Get();
    const LUTAsset* asset = Asset.Get();
    if (renderer == nullptr || asset == nullptr) return;
    if (!_block) _block.emplace();
    // Reading the current block first keeps properties that other code has set on this renderer.
    renderer->GetPropertyBlock(*_block);
    _block->SetTexture(_property, asset->LUT.Get());
    renderer->SetPropertyBlock(*_block);
}

}  // namespace Vantu::LUT
