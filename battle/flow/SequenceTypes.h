#pragma once

namespace Vantu::Flow {

/// Registers the level sequences, the level timer and its battle panels. Idempotent.
void RegisterSequenceTypes();

}  // namespace Vantu::Flow
