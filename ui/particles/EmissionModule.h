#pragma once
#include <engine/math/MinMaxCurve.h>
#include <engine/serialization/FieldMacros.h>

#include "ui/particles/EmissionBurst.h"

#include <vector>

namespace Vantu::VFX {

/// When a ParticleSystemUI emits: a steady rate (particles per second, at
/// most one per step) and bursts within each loop.
struct EmissionModule {
    bool Enabled = true;
    MinMaxCurve Rate{10.0f};
    std::vector<EmissionBurst> Bursts;

    VANTU_RECORD(Enabled, Rate, Bursts)
};

}  // namespace Vantu::VFX
