/*
 * Turns particle settings into values: a birth position and direction from the shape, a number
 * from a curve, a colour from a gradient. Shape sampling draws from the generator it is given,
 * while the two evaluators take their random factor from the caller, so the same factor gives the
 * same blend at each call. The VisitFields methods present each module's settings to a
 * FieldVisitor under fixed names.
 */
#include <engine/particles/ParticleModules.h>

#include <engine/math/Mathf.h>
#include <engine/math/SeededRandom.h>

#include <cmath>

namespace {

constexpr float DEG_TO_RAD = 3.14159265358979f / 180.0f;

float Unit(SeededRandom& random) { return static_cast<float>(random.NextDouble()); }

// Uniform inside (or, for a shell, on) the unit sphere, by rejection so a seed repeats exactly.
Vector3 InSphere(SeededRandom& random, bool shell) {
    for (;;) {
        const Vector3 p(Unit(random) * 2.0f - 1.0f, Unit(random) * 2.0f - 1.0f, Unit(random) * 2.0f - 1.0f);
        const float squared = p.sqrMagnitude();
        // Points outside the sphere, nearly half of them, are drawn again, so the number of draws
        // per point varies. Points very close to the centre go too, since the shell case divides
        // by the length.
        if (squared > 1.0f || squared < 1e-8f) continue;
        return shell ? p * (1.0f / std::sqrt(squared)) : p;
    }
}

// Uniform inside (or on the rim of) the unit circle in the xy plane.
Vector3 InCircle(SeededRandom& random, bool rim) {
    const float angle = Unit(random) * 2.0f * 3.14159265358979f;
    // The square root evens out the density: a draw of 0.25 gives distance 0.5, and the inner half
    // of the radius holds a quarter of the area.
    const float distance = rim ? 1.0f : std::sqrt(Unit(random));
    return {std::cos(angle) * distance, std::sin(angle) * distance, 0.0f};
}

}  // namespace

// Writes both outputs for each listed shape, with a direction of unit length; a shapeType outside
// the list leaves them untouched.
void ParticleShapeModule::Sample(SeededRandom& random, Vector3& position, Vector3& direction) const {
    if (!enabled) {
        position = Vector3::zero();
        direction = Vector3::forward();
        return;
    }
    switch (shapeType) {
        case ParticleSystemShapeType::Sphere:
        case ParticleSystemShapeType::Hemisphere: {
            Vector3 p = InSphere(random, emitFromShell);
            // Folding the lower half up keeps the points uniform, as the halves mirror each other.
            if (shapeType == ParticleSystemShapeType::Hemisphere) p.z = std::fabs(p.z);
            // Only the position is scaled; the direction comes from the unscaled p, so a radius of
            // 0 still sends particles outwards.
            position = p * radius;
            // From the centre outwards; the centre itself leaves along the axis.
            direction = p.sqrMagnitude() > 1e-8f ? p.normalized() : Vector3::forward();
            return;
        }
        case ParticleSystemShapeType::Cone: {
            const Vector3 onBase = InCircle(random, emitFromShell);
            position = onBase * radius;
            // Born off the axis, a particle leans out in proportion, up to the cone's angle at the rim.
            const float spread = std::tan(Mathf::Clamp(angle, 0.0f, 89.0f) * DEG_TO_RAD);
            // At angle 45 the spread is 1: a point on the rim leaves at 45 degrees, one halfway
            // out at about 27. The clamp to 89 keeps the tangent from running off towards
            // infinity.
            direction = Vector3(onBase.x * spread, onBase.y * spread, 1.0f).normalized();
            return;
        }
        case ParticleSystemShapeType::Box: {
            // Scale is the full edge length, so 4 spans -2 to 2. The box fills its volume whatever
            // emitFromShell says.
            position = {(Unit(random) - 0.5f) * scale.x, (Unit(random) - 0.5f) * scale.y,
                        (Unit(random) - 0.5f) * scale.z};
            direction = Vector3::forward();
            return;
        }
        case ParticleSystemShapeType::Circle: {
            const Vector3 p = InCircle(random, emitFromShell);
            position = p * radius;
            direction = p.sqrMagnitude() > 1e-8f ? p.normalized() : Vector3::right();
            return;
        }
    }
}

// Reads t in the curve modes and random in the two-sided ones; curveMultiplier does not touch
// constants.
float EvaluateCurve(const MinMaxCurve& curve, float t, float random) {
    switch (curve.mode) {
        case MinMaxCurveMode::Constant: return curve.constantMax;
        case MinMaxCurveMode::TwoConstants: return Mathf::Lerp(curve.constantMin, curve.constantMax, random);
        case MinMaxCurveMode::Curve: return curve.curveMax.Evaluate(t) * curve.curveMultiplier;
        case MinMaxCurveMode::TwoCurves:
            // Blends first, then scales: curves at 0.2 and 0.6 with random 0.5 and multiplier 10
            // give 4.
            return Mathf::Lerp(curve.curveMin.Evaluate(t), curve.curveMax.Evaluate(t), random) * curve.curveMultiplier;
    }
    return curve.constantMax;
}

Color EvaluateGradient(const MinMaxGradient& gradient, float t, float random) {
    switch (gradient.mode) {
        case MinMaxGradientMode::Color: return gradient.colorMax;
        case MinMaxGradientMode::TwoColors: return Color::Lerp(gradient.colorMin, gradient.colorMax, random);
        case MinMaxGradientMode::Gradient: return gradient.gradientMax.Evaluate(t);
        case MinMaxGradientMode::TwoGradients:
            return Color::Lerp(gradient.gradientMin.Evaluate(t), gradient.gradientMax.Evaluate(t), random);
        // Ignores t, so a fixed random keeps one colour picked from the gradient.
        case MinMaxGradientMode::RandomColor: return gradient.gradientMax.Evaluate(random);
    }
    return gradient.colorMax;
}

void ParticleMainModule::VisitFields(FieldVisitor& v) {
    Visit(v, "duration", duration);
    Visit(v, "loop", loop);
    Visit(v, "prewarm", prewarm);
    Visit(v, "startDelay", startDelay);
    Visit(v, "startLifetime", startLifetime);
    Visit(v, "startSpeed", startSpeed);
    Visit(v, "startSize", startSize);
    Visit(v, "startRotation", startRotation);
    Visit(v, "startColor", startColor);
    Visit(v, "gravityModifier", gravityModifier);
    Visit(v, "simulationSpace", simulationSpace, FieldFlags::EnumAsName);
    Visit(v, "simulationSpeed", simulationSpeed);
    Visit(v, "playOnAwake", playOnAwake);
    Visit(v, "maxParticles", maxParticles);
    Visit(v, "stopAction", stopAction, FieldFlags::EnumAsName);
}

void ParticleBurst::VisitFields(FieldVisitor& v) {
    Visit(v, "time", time);
    Visit(v, "count", count);
    Visit(v, "cycles", cycles);
    Visit(v, "interval", interval);
}

void ParticleEmissionModule::VisitFields(FieldVisitor& v) {
    Visit(v, "enabled", enabled);
    Visit(v, "rateOverTime", rateOverTime);
    Visit(v, "bursts", bursts);
}

// The fields are visited whatever the shape type, so settings the chosen shape ignores are still
// passed on.
void ParticleShapeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "enabled", enabled);
    Visit(v, "shapeType", shapeType, FieldFlags::EnumAsName);
    Visit(v, "radius", radius);
    Visit(v, "angle", angle);
    Visit(v, "scale", scale);
    Visit(v, "emitFromShell", emitFromShell);
}

void ParticleColorOverLifetimeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "enabled", enabled);
    Visit(v, "color", color);
}

void ParticleSizeOverLifetimeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "enabled", enabled);
    Visit(v, "size", size);
}

void ParticleVelocityOverLifetimeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "enabled", enabled);
    Visit(v, "x", x);
    Visit(v, "y", y);
    Visit(v, "z", z);
}

// Visits no enabled flag, unlike the emission, shape and over-lifetime modules.
void ParticleRendererModule::VisitFields(FieldVisitor& v) {
    Visit(v, "material", material);
    Visit(v, "renderMode", renderMode, FieldFlags::EnumAsName);
}
