#pragma once

namespace Vantu::Entities {

/// Registers the skill classes, the tier-gated model parts and the life
/// timer the lifetime skill drives, so that unit templates can name them.
/// Safe to call again.
void RegisterSkillTypes();

}  // namespace Vantu::Entities
