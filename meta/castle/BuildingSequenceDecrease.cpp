// Taking the castle down when the wallet holds fewer than zero bricks, or
// after a raid.

#include "meta/castle/BuildingSequence.h"

#include "core/app/Services.h"
#include "core/services/pools/IPoolService.h"
#include "entities/effects/CastleParticles.h"
#include "meta/castle/BuildPart.h"
#include "meta/castle/BuildingSequenceSupport.h"
#include "meta/castle/CastlesManager.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>

#include <algorithm>

namespace Vantu::BuildingMeta {
namespace {

using namespace SequenceSupport;

// The castle falls by a tenth of its height a second.
constexpr float DECREASE_SPEED = 0.1f;
// Seconds between two puffs of loose bricks.
constexpr float LOOSE_BRICKS_INTERVAL = 0.1f;

template <class Particle>
void PlaceParticle(const Vector3& position) {
    if (IPoolService* pools = Services::Pools()) {
        pools->TakeElement<Particle>([position](Particle* taken) { taken->transform()->SetPosition(position); });
    }
}

}  // namespace

Routine BuildingSequence::DecreaseSequence(float delay, int fixedCount) {
    co_await WaitForSeconds(delay);
    co_await LowerToTarget();

    const int bricks = fixedCount != 0 ? fixedCount : WalletBricks();
    Managers::CastlesManager::SpendBricks(bricks);
    if (BuildHub* hub = _currentHub.Get()) hub->UpdatePartsInvasionParticles();
    co_await NextFrame{};
    ShowAfterBuildingInterstitial();
}

Routine BuildingSequence::InvasionDecreaseSequence() {
    // The raid's bricks are already out of the castle's save: the target is
    // the saved progress, the shown one sinks from where it stands.
    _nextProgression = std::max(Managers::CastlesManager::GetCastleBuildProgress(0), MIN_NEXT_PROGRESSION);
    co_await LowerToTarget();
    if (BuildHub* hub = _currentHub.Get()) hub->UpdatePartsInvasionParticles();
    co_await NextFrame{};
    ShowAfterBuildingInterstitial();
}

Routine BuildingSequence::LowerToTarget() {
    float particleTimer = LOOSE_BRICKS_INTERVAL;
    while (_currentProgression > _nextProgression) {
        _currentProgression = std::max(_currentProgression - DECREASE_SPEED * Time::deltaTime(), _nextProgression);
        particleTimer += Time::deltaTime();
        ShowDecrease(particleTimer);
        co_await NextFrame{};
    }
}

void BuildingSequence::ShowDecrease(float& particleTimer) {
    BuildHub* hub = _currentHub.Get();
    if (hub == nullptr || !(IsScreen(PanelKind::Menu) || IsScreen(PanelKind::CastleInvasions))) return;
    hub->UpdateProgressionInMenu(_currentProgression, true, [](BuildPart& part) {
        PlaceParticle<Entities::CastleDestroyParticle>(part.Get01ParticlesPosition(0.0f));
    });
    if (particleTimer < LOOSE_BRICKS_INTERVAL) return;
    if (const BuildHub::BuildPartWeight* last = hub->GetLastActiveBuildPartWeight(_currentProgression)) {
        if (const BuildPart* part = last->BuildPart.Get())
            PlaceParticle<Entities::CastleLooseBricksParticle>(part->Get01ParticlesPosition(part->Value()));
    }
    particleTimer = 0.0f;
}

}  // namespace Vantu::BuildingMeta
