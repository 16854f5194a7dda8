/*
 * Fires a burst by the loop's clock: Emit counts a firing only when start time, remaining cycles
 * and interval all allow it, until Reset clears that state.
 */
#include "ui/particles/EmissionBurst.h"

namespace Vantu::VFX {

bool EmissionBurst::Emit(float time) {
    if (time < Time || _cycles >= Cycles || time - _lastEmitTime < Interval) return false;
    ++_cycles;
    _lastEmitTime = time;
    return true;
}

void EmissionBurst::Reset() {
    _cycles = 0;
    _lastEmitTime = 0.0f;
}

void EmissionBurst::VisitFields(FieldVisitor& v) {
    Visit(v, "Time", Time);
    Visit(v, "Count", Count);
    Visit(v, "Cycles", Cycles);
    Visit(v, "Interval", Interval);
}

}  // namespace Vantu::VFX
