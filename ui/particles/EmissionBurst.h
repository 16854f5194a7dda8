#pragma once
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::VFX {

/// A group of particles emitted at once, `Cycles` times per loop of the
/// system, `Interval` seconds apart, starting at `Time` in the loop. Its
/// counters are run state: they are not part of the settings and start at
/// zero in every copy.
struct EmissionBurst {
    float Time = 0.0f;
    int Count = 30;
    int Cycles = 1;
    float Interval = 0.01f;

    /// Answers whether the burst fires at this cycle time, counting the firing.
    bool Emit(float time);
    /// Forgets this loop's firings.
    void Reset();

    void VisitFields(FieldVisitor& v);

private:
    int _cycles = 0;
    float _lastEmitTime = 0.0f;
};

}  // namespace Vantu::VFX
