#pragma once
#include "core/services/tweens/Tween.h"
#include "entities/zones/EntityListenerBase.h"

#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>

namespace Vantu::Flow {

/// A scene object that waits hidden, displaced from its place, until every
/// entity it watches has been killed, then glides into place and has the
/// characters find their paths anew (a passage that opens once its guards
/// are gone). An entity that goes back to its pool is only dropped from the
/// watch; with nothing to watch from the start it stays hidden.
class ObjectTransitionListener : public Entities::EntityListenerBase {
public:
    /// The watched entity's kill notification besides the base's.
    void SubscribeToEntity(Entities::MortalEntity* entity) override;
    void UnSubscribeFromEntity(Entities::MortalEntity* entity) override;

    /// Seconds between reaching the end and the path update.
    static constexpr float PATH_UPDATE_DELAY = 0.15f;

    /// Glides to the hidden or the placed position, then after
    /// PATH_UPDATE_DELAY raises the path update.
    void Transition(bool hide, bool immediate);

    bool IsShown() const { return _shown; }
    const Vector3& DefaultPosition() const { return _defaultPosition; }

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEntityKilled(Entities::MortalEntity* entity, Entities::MortalEntity* killer);

    Vector3 _hiddedOffset = Vector3(0.0f, -5.0f, 0.0f);
    /// Seconds.
    float _transitionTime = 1.0f;
    Vector3 _defaultPosition;
    bool _shown = true;
    /// The entity whose kill is being announced: its handler stays attached
    /// until the announcement is over.
    const Entities::MortalEntity* _killing = nullptr;
    TweenPtr _transition;
};

}  // namespace Vantu::Flow
