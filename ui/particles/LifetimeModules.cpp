/*
 * Recomputes a particle's colour, size, spin and speed from its age in each step. Colour and size
 * are derived from the start values, so repeated steps do not compound, while speed carries over
 * from the step before and keeps falling to its limit.
 */
#include "ui/particles/LifetimeModules.h"

#include "ui/particles/ParticleSystemUI.h"

#include <algorithm>

namespace Vantu::VFX {

void ColorOverLifetimeModule::Apply(ParticleSystemUI& /*context*/, ParticleUI& particle) {
    particle.Color = particle.StartColor * Color.Evaluate(particle.NormalizedLifetime());
}

void ColorOverLifetimeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "Enabled", Enabled);
    Visit(v, "Color", Color);
}

void SizeOverLifetimeModule::Apply(ParticleSystemUI& /*context*/, ParticleUI& particle) {
    particle.Size = particle.StartSize + Size.Evaluate(particle.NormalizedLifetime());
}

void SizeOverLifetimeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "Enabled", Enabled);
    Visit(v, "Size", Size);
}

void RotationOverLifetimeModule::Apply(ParticleSystemUI& context, ParticleUI& particle) {
    particle.AngularVelocity = context.GetValueFromMinMaxCurve(Rotation, particle.NormalizedLifetime());
}

void RotationOverLifetimeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "Enabled", Enabled);
    Visit(v, "Rotation", Rotation);
}

void LimitVelocityOverLifetimeModule::Apply(ParticleSystemUI& context, ParticleUI& particle) {
    float limit = context.GetValueFromMinMaxCurve(Speed, particle.NormalizedLifetime());
    // With start speed 10, Dampen 0.5 and a 0.1 s step the speed drops by 0.5, so 10 becomes 9.5
    // and then 9, until the limit stops it.
    float damped = particle.Speed - particle.StartSpeed * Dampen * context.DeltaTime();
    particle.Speed = std::max(limit, damped);
}

void LimitVelocityOverLifetimeModule::VisitFields(FieldVisitor& v) {
    Visit(v, "Enabled", Enabled);
    Visit(v, "Speed", Speed);
    Visit(v, "Dampen", Dampen);
}

}  // namespace Vantu::VFX
