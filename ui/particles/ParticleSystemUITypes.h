#pragma once

namespace Vantu::VFX {

/// Registers the UI particle system for scenes and templates, and its Play,
/// Pause and Stop as methods that template events may call. Safe to call again.
void RegisterParticleSystemUITypes();

}  // namespace Vantu::VFX
