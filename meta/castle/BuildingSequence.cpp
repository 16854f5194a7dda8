/*
 * Holds the menu's copies of the current and the next castle, together with the shown and the
 * target build progress. Awake records where the two castle parents stand, and OnEnable then
 * starts the ApplySkin routine. SetupHubs relies on those recorded places: it removes earlier
 * copies, puts the parents back, creates and places new hubs, and ends by setting the progress
 * through InitProgression. The instance and the building flag are static, so they are shared by
 * all users of the class.
 */
#include "meta/castle/BuildingSequence.h"

#include "core/app/ILocationsService.h"
#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/types/LocationSettings.h"
#include "entities/effects/BuildParticles.h"
#include "meta/castle/BuildingSequenceSupport.h"
#include "meta/castle/CastlesManager.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/math/Mathf.h>
#include <engine/math/Quaternion.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/render/Renderer.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/serialization/Instantiate.h>

#include <algorithm>

namespace Vantu::BuildingMeta {
namespace {

// The slot is built on the first call, so it does not depend on the order in which other static
// objects are initialised.
Ref<BuildingSequence>& InstanceRef() {
    static StaticSlot<Ref<BuildingSequence>> slot("BuildingSequence.Instance");
    return *slot;
}

StaticSlot<bool> g_isInBuildingProcess("BuildingSequence.IsInBuildingProcess", false);

}  // namespace

VANTU_DEFINE_FIELDS(BuildingSequence, Entity, DebugFullBuild, StartDebugProgress, EndDebugProgress,
                    _completeAnimations, _backOutDelay, _uiCompleteDelay, _idleAnimation, _backSphere,
                    _currentCastleParent, _nextCastleParent, BuildFillCurve, BuildScaleCurve, BuildHapticData,
                    HoldParticles, BuildParticles, _buildFinishParticles)

BuildingSequence* BuildingSequence::Instance() { return InstanceRef().Get(); }
bool BuildingSequence::IsInBuildingProcess() { return *g_isInBuildingProcess; }
void BuildingSequence::SetIsInBuildingProcess(bool inProcess) { g_isInBuildingProcess = inProcess; }

void BuildingSequence::Awake() {
    Entity::Awake();
    // A later sequence that wakes up replaces the earlier one here.
    InstanceRef() = Ref<BuildingSequence>(this);
    // Has to be recorded before a location change swaps the parents, because SetupHubs returns
    // them to these places.
    if (Transform* parent = _currentCastleParent.Get()) _currentParentHome = parent->localPosition();
    if (Transform* parent = _nextCastleParent.Get()) _nextParentHome = parent->localPosition();
}

void BuildingSequence::OnEnable() {
    Entity::OnEnable();
    // Runs on each enable, not once per object, so the routine has to cope with state left from an
    // earlier visit.
    StartRoutine(ApplySkin());
}

void BuildingSequence::SetObjectsActive(bool active) {
    if (MeshRenderer* sphere = _backSphere.Get()) sphere->gameObject()->SetActive(active);
    for (const Ref<Transform>& parent : {_currentCastleParent, _nextCastleParent}) {
        if (Transform* live = parent.Get()) live->gameObject()->SetActive(active);
    }
}

BuildHub* BuildingSequence::CreateBuildHub(const LocationSettings& data, int castleNum) {
    GameObject* castle = data.Castle.Get();
    BuildHub* original = castle == nullptr ? nullptr : castle->GetComponent<BuildHub>();
    // A missing template and a template without a BuildHub end the same way, with null, which the
    // callers in SetupHubs accept.
    if (original == nullptr) return nullptr;
    BuildHub* hub = Instantiate(original);
    hub->Init(castleNum);
    return hub;
}

void BuildingSequence::SetupHubs() {
    // A visit after an earlier one in the same scene places fresh copies;
    // the old ones would stand inside them.
    DestroyHubs();
    // A location change leaves the parents swapped. Without this reset the new current castle
    // would stand in the next one's place.
    if (Transform* parent = _currentCastleParent.Get()) parent->SetLocalPosition(_currentParentHome);
    if (Transform* parent = _nextCastleParent.Get()) parent->SetLocalPosition(_nextParentHome);

    const int castle = Managers::CastlesManager::GetCurrentCastleIndex();
    if (ILocationsService* locations = Services::Locations()) {
        // Castle numbers start one above the index: index 4 shows castle 5 here and castle 6 as
        // the next. Without the service both hubs stay empty, and the steps below skip them.
        _currentHub = Ref<BuildHub>(CreateBuildHub(locations->GetCurrentLocationSettings(), castle + 1));
        _nextHub = Ref<BuildHub>(CreateBuildHub(locations->GetNextLocationSettings(), castle + 2));
    }
    _activeCastle = _currentHub;
    PlaceHub(_nextHub.Get(), _nextCastleParent.Get());
    PlaceHub(_currentHub.Get(), _currentCastleParent.Get());
    ShowBackground(_currentHub.Get());
    InitProgression(0);
    if (BuildHub* hub = _currentHub.Get()) hub->UpdatePartsInvasionParticles();
}

void BuildingSequence::DestroyHubs() {
    // The active castle is one of these two hubs, so it is only forgotten below and not destroyed
    // a second time.
    for (Ref<BuildHub>* hub : {&_currentHub, &_nextHub}) {
        if (BuildHub* live = hub->Get()) Object::Destroy(live->gameObject());
        *hub = Ref<BuildHub>();
    }
    _activeCastle = Ref<BuildHub>();
}

void BuildingSequence::PlaceHub(BuildHub* hub, Transform* parent) {
    if (hub == nullptr) return;
    Transform* transform = hub->transform();
    // The local values are reset after parenting, so the copy lands exactly on its parent whatever
    // transform the template had.
    transform->SetParent(parent, false);
    transform->SetLocalPosition(Vector3::zero());
    transform->SetLocalRotation(Quaternion::identity());
    transform->SetLocalScale(Vector3::one());
    hub->SetActive(true);
}

// Our renderers draw one material, so the sphere shows one location's
// background at a time: the current one, then the next after the change.
void BuildingSequence::ShowBackground(const BuildHub* hub) {
    MeshRenderer* sphere = _backSphere.Get();
    // A hub without a background material leaves the sphere as it was.
    if (sphere == nullptr || hub == nullptr || hub->BackgroundMaterial.empty()) return;
    sphere->SetSharedMaterialPath(hub->BackgroundMaterial.path());
}

void BuildingSequence::InitProgression(int fixedCount) {
    if (DebugFullBuild) {
        _currentProgression = StartDebugProgress;
        _nextProgression = EndDebugProgress;
    } else {
        // Zero extra bricks gives the progress already saved, which is where the shown build
        // starts.
        _currentProgression = Managers::CastlesManager::GetCastleBuildProgress(0);
        const int bricks = fixedCount != 0 ? fixedCount : SequenceSupport::WalletBricks();
        // Clamped first, then raised to the minimum: a result of 1.2 becomes 1, and a negative
        // one, from a wallet below zero, becomes 0.005.
        _nextProgression =
            std::max(Mathf::Clamp01(Managers::CastlesManager::GetCastleBuildProgress(bricks)), MIN_NEXT_PROGRESSION);
    }
    // Only the debug values can get here, as the other branch never goes below the minimum. A
    // start of 0.5 with an end of 0 then builds up to 1.
    if (_currentProgression > 0.0f && _nextProgression == 0.0f) _nextProgression = 1.0f;
    // The next castle is shown unbuilt, whatever the current one has reached.
    if (BuildHub* hub = _nextHub.Get()) hub->UpdateProgressionInMenu(0.0f, false);
    if (BuildHub* hub = _currentHub.Get()) hub->UpdateProgressionInMenu(_currentProgression, false);
}

void BuildingSequence::UpdateProgression() {
    BuildHub* hub = _currentHub.Get();
    if (hub == nullptr) return;
    // A finished castle passes false even when the building tutorial has been shown.
    if (_currentProgression >= 1.0f) {
        hub->UpdateProgressionInMenu(_currentProgression, false);
    } else {
        hub->UpdateProgressionInMenu(_currentProgression, SequenceSupport::IsBuildingTutorialShowed());
    }
}

void BuildingSequence::CurrentCastleCompleted() { Managers::CastlesManager::CreateNextCastleSave(); }

}  // namespace Vantu::BuildingMeta
