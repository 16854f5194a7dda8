/*
 * Switches two objects in opposition from one flag: enabling applies the availability that the
 * subscription answers, and later changes arrive through the same UpdateStatus until disabling
 * unsubscribes it.
 */
#include "core/services/ads/RewardStatus.h"

#include "core/app/Services.h"
#include "core/services/ads/IAdsService.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

VANTU_DEFINE_FIELDS(RewardStatus, Behaviour, _adPlace, _reachabilityObject, _notReachabilityObject)

void RewardStatus::OnEnable() {
    IAdsService* ads = Services::Ads();
    // Without the service nothing can be shown: the unavailable look.
    if (ads == nullptr) {
        UpdateStatus(false);
        return;
    }
    UpdateStatus(ads->SubscribeOnAdsUpdateStatus(_adPlace, HANDLER(this, RewardStatus::UpdateStatus)));
}

void RewardStatus::OnDisable() {
    if (IAdsService* ads = Services::Ads()) {
        // Removal goes by place and handler, so _adPlace must still be the one subscribed in
        // OnEnable; change it only while disabled.
        ads->UnSubscribeOnAdsUpdateStatus(_adPlace, HANDLER(this, RewardStatus::UpdateStatus));
    }
}

void RewardStatus::UpdateStatus(bool reachable) {
    if (GameObject* shown = _reachabilityObject.Get()) shown->SetActive(reachable);
    if (GameObject* hidden = _notReachabilityObject.Get()) hidden->SetActive(!reachable);
}

}  // namespace Vantu
