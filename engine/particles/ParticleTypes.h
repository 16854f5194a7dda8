#pragma once

/// Registers the particle module for scenes and templates: the ParticleSystem component. Idempotent.
void RegisterEngineParticleTypes();
