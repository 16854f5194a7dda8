#pragma once

namespace Vantu::UI {

/// Registers the currency counters, the currency bars, the title holder and
/// the bars' plus-button methods. Safe to call more than once.
void RegisterCounterTypes();

}  // namespace Vantu::UI
