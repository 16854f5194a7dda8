#pragma once

namespace Vantu {

/// Registers the bots' data asset classes. Idempotent.
void RegisterBotsTypes();

}  // namespace Vantu
