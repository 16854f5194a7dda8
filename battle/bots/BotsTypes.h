#pragma once

namespace Vantu {

/// Registers the bots' data asset classes and brains. Idempotent.
void RegisterBotsTypes();

}  // namespace Vantu
