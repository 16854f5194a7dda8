#pragma once

namespace Vantu::Entities {

/// Registers the standalone navigation agents (NavigationAgentBase, Bot)
/// for scenes and templates. Safe to call again.
void RegisterNavigationAgentTypes();

}  // namespace Vantu::Entities
