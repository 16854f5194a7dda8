#pragma once
#include "core/services/ads/AdsPlace.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

class GameObject;

namespace Vantu {

/// Shows one object while a rewarded advertisement is available for its
/// place and another while none is, following the ads service's
/// availability updates while enabled.
class RewardStatus : public Behaviour {
public:
    void SetPlace(AdsPlace place) { _adPlace = place; }
    void SetObjects(GameObject* reachable, GameObject* notReachable) {
        _reachabilityObject = reachable;
        _notReachabilityObject = notReachable;
    }

    const char* TypeName() const override { return "RewardStatus"; }
    VANTU_DECLARE_FIELDS()

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateStatus(bool reachable);

    AdsPlace _adPlace = AdsPlace::None;
    Ref<GameObject> _reachabilityObject;
    Ref<GameObject> _notReachabilityObject;
};

}  // namespace Vantu
