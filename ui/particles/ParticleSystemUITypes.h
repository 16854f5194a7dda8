#pragma once

namespace Vantu::VFX {

/// Registers the UI particle system for scenes and templates. Safe to call again.
void RegisterParticleSystemUITypes();

}  // namespace Vantu::VFX
