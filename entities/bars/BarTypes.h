#pragma once

namespace Vantu::Entities {

/// Registers the entity bars and level badges so that their templates under
/// "Poolable/" can name them. Safe to call again.
void RegisterBarTypes();

}  // namespace Vantu::Entities
