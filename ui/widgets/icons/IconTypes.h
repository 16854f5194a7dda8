#pragma once

namespace Vantu::UI {

/// Registers the flying currency icons. Safe to call more than once.
void RegisterIconTypes();

}  // namespace Vantu::UI
