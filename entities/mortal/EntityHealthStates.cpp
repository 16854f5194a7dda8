/*
 * Switches damage models by health share, refreshed by the owner's hit and stats events.
 */
#include "entities/mortal/EntityHealthStates.h"

#include "entities/mortal/MortalEntity.h"

#include <engine/core/GameObject.h>

#include <algorithm>

namespace Vantu::Entities {

void EntityHealthStates::Awake() {
    MortalEntity* owner = GetComponent<MortalEntity>();
    _owner = owner;
    if (owner != nullptr) {
        const Handler<> update = HANDLER(this, EntityHealthStates::UpdateState);
        owner->OnHited += update;
        owner->OnStatsInited += update;
    }
    Subscribe();
}

void EntityHealthStates::UpdateState() {
    const MortalEntity* owner = _owner.Get();
    if (owner == nullptr || !owner->EntityData.StatsInited) return;
    const float health = owner->EntityData.CurrentHitPoints / owner->EntityData.MaxHitPoints();
    // An override may report more states than are listed; the smaller count keeps the index in
    // range.
    const int used = std::min(OverrideStatesLenght(), static_cast<int>(_states.size()));
    for (int i = 0; i < used; ++i) {
        GameObject* object = _states[i].StateObject.Get();
        if (object == nullptr) continue;
        const bool last = i == used - 1;
        // Each band excludes its lower end. With states at 1.0, 0.6 and 0.3, health 0.5 shows only
        // the second; the last reaches down to zero.
        object->SetActive(health <= _states[i].StateHealth && (last || _states[i + 1].StateHealth < health));
    }
}

}  // namespace Vantu::Entities
