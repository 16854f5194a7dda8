#include "core/util/FloatModifiers.h"

#include <engine/loop/Time.h>

namespace Vantu::Utils {

float FloatCurvedMultiplier::Sample(float input) {
    const float now = Time::time();
    t = 1.0f - (TimeToStop - now) / Duration;
    mod = Value * input - input;
    return mod * Curve.Evaluate(t) + input;
}

}  // namespace Vantu::Utils
