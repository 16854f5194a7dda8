#pragma once

namespace Vantu::UI {

/// Registers the menu's castle-building panel and its roadmap. Safe to call
/// more than once.
void RegisterBuildingTypes();

}  // namespace Vantu::UI
