#include "battle/frontline/FrontLineDrawArea.h"

namespace Vantu::Frontline {

// STAND-IN: territory meshes (contract stub; the draw area's own work replaces it).

FrontLineDrawArea::FrontLineDrawArea(ArmyType side, Material* areaMaterial, Material* borderMaterial)
    : _type(side),
      _areaMaterial(areaMaterial),
      _borderMaterial(borderMaterial),
      _isRenderArea(areaMaterial != nullptr),
      _isRenderBorder(borderMaterial != nullptr) {}
FrontLineDrawArea::~FrontLineDrawArea() = default;
void FrontLineDrawArea::Clear() {}
void FrontLineDrawArea::Update(const FrontLineGridPoint&, const FrontLineGridPoint&, const FrontLineGridPoint&,
                               const FrontLineGridPoint&) {}
void FrontLineDrawArea::Render(Camera*, const Vector3&) {}

}  // namespace Vantu::Frontline
