/*
 * Keeps the raiders around a castle hub in step with the saved raids. Awake gathers the items and
 * stands up the raids presented earlier, without animation; ShowInvasion applies a raid to the
 * saves and then animates what it did; InvasionRevenged and UpdateInvasions send raiders away or
 * set them all up again. A raid is recognised by its raider's avatar seed, and its position in the
 * saved list picks the item.
 */
#include "meta/castle/InvasionPresentationsContainer.h"

#include "core/events/GameEvents.h"
#include "core/managers/InvasionsManager.h"
#include "meta/castle/BuildHub.h"
#include "meta/castle/BuildingSequence.h"
#include "meta/castle/CastleShots.h"
#include "meta/castle/InvasionPresentationItem.h"
#include "meta/castle/ShieldPresentationsContainer.h"
#include "ui/framework/panels/ScreenUI.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Entities {
namespace {

using Managers::InvadeResult;
using Managers::InvasionState;
using Invasions = Managers::InvasionsManager;

// Raids whose raider stands by the castle from the menu's start on.
bool StandsAtStart(const Managers::InvasionData& raid) {
    const InvasionState state = raid.InvasionState;
    // A raid just revenged still stands here, so InvasionRevenged has a raider to send away; in
    // state Revenged it no longer does.
    const bool standing =
        state == InvasionState::Presented || state == InvasionState::Showed || state == InvasionState::RevengedNew;
    return standing && raid.InvadeResult != InvadeResult::None;
}

}  // namespace

VANTU_DEFINE_FIELDS(InvasionPresentationsContainer, Entity, _invasionsCamera, _presentationItems)

void InvasionPresentationsContainer::Awake() {
    Subscribe();
    FindItems();
    for (const Ref<InvasionPresentationItem>& item : _presentationItems) {
        // All items go dark first, because the loop below only switches on those that have a raid
        // to show.
        if (InvasionPresentationItem* live = item.Get()) live->gameObject()->SetActive(false);
    }
    for (const Managers::InvasionData& raid : Invasions::GetShowedInvasions()) {
        if (!StandsAtStart(raid)) continue;
        if (InvasionPresentationItem* item = GetPresentationItem(raid)) {
            item->gameObject()->SetActive(true);
            item->Init(raid, false);
        }
    }
}

void InvasionPresentationsContainer::Subscribe() {
    // The flag keeps the handler from being added twice, and lets Unsubscribe remove it only if it
    // was added.
    if (_subscribed) return;
    _subscribed = true;
    GameEvents::OnScreenChanged =
        GameEvents::OnScreenChanged + HANDLER(this, InvasionPresentationsContainer::OnScreenChanged);
}

void InvasionPresentationsContainer::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    GameEvents::OnScreenChanged =
        GameEvents::OnScreenChanged - HANDLER(this, InvasionPresentationsContainer::OnScreenChanged);
}

void InvasionPresentationsContainer::FindItems() {
    _parentHub = Ref<BuildingMeta::BuildHub>(GetComponentInParent<BuildingMeta::BuildHub>(true));
    // The template's list wins; without one every raider below is an item,
    // in hierarchy order.
    if (!_presentationItems.empty()) return;
    for (InvasionPresentationItem* item : GetComponentsInChildren<InvasionPresentationItem>(true))
        _presentationItems.emplace_back(item);
}

BuildingMeta::BuildHub* InvasionPresentationsContainer::ParentHub() const { return _parentHub.Get(); }

void InvasionPresentationsContainer::OnScreenChanged(UI::ScreenUI* /*previous*/, UI::ScreenUI* next) {
    // Going to any other screen, or to none, lowers the raiders' camera. Entering the raids screen
    // raises nothing here; that takes a call to SetInvasionsCameraState(true).
    if (next == nullptr || next->Kind() != PanelKind::CastleInvasions) SetInvasionsCameraState(false);
}

InvasionPresentationItem* InvasionPresentationsContainer::GetPresentationItem(const Managers::InvasionData& invasion) {
    const std::vector<Managers::InvasionData>& raids = Invasions::GetInvasions();
    // The index counts in the full saved list, not in a filtered one, so a raid keeps its item
    // while other raids change state. With three items, a raid at index 3 gets null.
    for (std::size_t i = 0; i < raids.size(); ++i) {
        if (raids[i].InvaderAvatarSeed != invasion.InvaderAvatarSeed) continue;
        return i < _presentationItems.size() ? _presentationItems[i].Get() : nullptr;
    }
    return nullptr;
}

InvasionPresentationItem* InvasionPresentationsContainer::ShowInvasion(const Managers::InvasionData& invasion) {
    InvasionPresentationItem* item = GetPresentationItem(invasion);
    if (item != nullptr) item->gameObject()->SetActive(true);

    // A copy, because ApplyInvasion may turn Succeeded into ShieldBroke. `succeeded` keeps the
    // result from before the call, so a raid that comes in as ShieldBroke already does not hide a
    // second shield.
    Managers::InvasionData applied = invasion;
    const bool succeeded = invasion.InvadeResult == InvadeResult::Succeeded;
    // The raid takes effect in the saves first, once; the objects then only
    // show what happened, so a quit now or a second showing takes nothing more.
    const int bricks = succeeded ? Invasions::ApplyInvasion(applied) : 0;
    BuildingMeta::BuildHub* hub = _parentHub.Get();
    if (succeeded && applied.InvadeResult == InvadeResult::ShieldBroke) {
        if (ShieldPresentationsContainer* shields = hub != nullptr ? hub->GetShieldPresentationsContainer() : nullptr)
            shields->HideShield();
    } else if (succeeded) {
        BuildingMeta::BuildingSequence* sequence = BuildingMeta::BuildingSequence::Instance();
        // The decrease plays only if bricks were really taken and the sequence is working on this
        // very hub; otherwise the hub just refreshes its burning parts.
        if (bricks > 0 && sequence != nullptr && sequence->CurrentHub() == hub) {
            StartRoutine(sequence->InvasionDecreaseSequence());
        } else if (hub != nullptr) {
            // Nothing to sink (the castle stands on its floor), but it burns.
            hub->UpdatePartsInvasionParticles();
        }
    }

    // The item gets the applied copy, so its GetInvasionData reports the result after a shield
    // broke.
    if (item != nullptr) item->Init(applied, true);
    return item;
}

InvasionPresentationItem* InvasionPresentationsContainer::InvasionRevenged(const Managers::InvasionData& invasion) {
    // Matches the raid each item stored in its last Init rather than the saved list, so it finds
    // the raider whatever position the raid has now.
    for (const Ref<InvasionPresentationItem>& ref : _presentationItems) {
        InvasionPresentationItem* item = ref.Get();
        if (item == nullptr || item->GetInvasionData().InvaderAvatarSeed != invasion.InvaderAvatarSeed) continue;
        item->Revenged();
        return item;
    }
    return nullptr;
}

void InvasionPresentationsContainer::UpdateInvasions() {
    for (const Ref<InvasionPresentationItem>& item : _presentationItems) {
        if (InvasionPresentationItem* live = item.Get()) live->gameObject()->SetActive(false);
    }
    // Unlike Awake, this leaves out raids in state RevengedNew and lets the remaining raiders grow
    // in again.
    for (const Managers::InvasionData& raid : Invasions::GetNotRevengedInvasions()) {
        if (InvasionPresentationItem* item = GetPresentationItem(raid)) {
            item->gameObject()->SetActive(true);
            item->Init(raid, true);
        }
    }
}

void InvasionPresentationsContainer::SetInvasionsCameraState(bool active) {
    // The priority is also kept in the field, so CameraPriority can answer without asking the
    // camera object.
    _cameraPriority = active ? CAMERA_ACTIVE_PRIORITY : CAMERA_INACTIVE_PRIORITY;
    BuildingMeta::SetShotPriority(_invasionsCamera.Get(), _cameraPriority);
}

}  // namespace Vantu::Entities
