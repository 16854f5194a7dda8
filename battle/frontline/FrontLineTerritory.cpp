#include "battle/frontline/FrontLine.h"

#include "battle/frontline/FrontGroupUnit.h"

namespace Vantu::Frontline {

// STAND-IN: territory simulation (contract stub; the simulation's own work replaces it).

void FrontLine::TerritoryLogic(float) {}
void FrontLine::WarmArea(ArmyType) {}

}  // namespace Vantu::Frontline
