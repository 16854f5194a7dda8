// What the build run plays besides the bricks: the haptic ticks, the finish
// effect and the finger's place.

#include "meta/castle/BuildingSequence.h"

#include "core/app/Services.h"
#include "core/services/haptics/IFeedbackService.h"

#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/particles/ParticleSystem.h>

namespace Vantu::BuildingMeta {
namespace {

StaticSlot<Vector3> g_holdPosition("BuildingSequence.BuildingProcessHoldPosition");

}  // namespace

Vector3 BuildingSequence::BuildingProcessHoldPosition() { return *g_holdPosition; }
void BuildingSequence::SetBuildingProcessHoldPosition(Vector3 position) { g_holdPosition = position; }

// Ticks are throttled on real time, so a changed time scale neither speeds them up nor holds them
// back. The value drives both curves, intensity and sharpness.
void BuildingSequence::PlayBuildHaptic(float value01) {
    const float now = Time::realtimeSinceStartup();
    // The comparison also drops a call that lands exactly on the limit: with a delay of 0.05 and
    // the last tick at 10.00, 10.05 is still too early.
    if (now <= _lastHapticTickTime + BuildHapticData.DelayPerTick) return;
    _lastHapticTickTime = now;
    if (IFeedbackService* feedback = Services::Feedback()) {
        feedback->Haptic(BuildHapticData.CustomIntensity.Evaluate(value01),
                         BuildHapticData.CustomSharpness.Evaluate(value01));
    }
}

void BuildingSequence::PlayCompleteParticles(Vector3 position) {
    ::ParticleSystem* particles = _buildFinishParticles.Get();
    if (particles == nullptr) return;
    // The effect is moved before it plays, so that it starts at the new place and not where it
    // last ran.
    particles->transform()->SetPosition(position);
    particles->Play();
}

}  // namespace Vantu::BuildingMeta
