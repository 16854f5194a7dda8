#pragma once
#include <engine/core/Behaviour.h>
#include <engine/serialization/FieldMacros.h>

class PlayableDirector;

/// Sets the speed of one root playable of the timeline director on the same
/// object, before the object's first frame (and whenever `UpdateSpeed` is
/// called again after a change of `_speed`).
class TimelineSpeed : public Behaviour {
public:
    /// Sets root playable `_layer` of the director's graph to `_speed`; a
    /// missing director or a layer outside the graph is logged and skipped.
    void UpdateSpeed();

    float speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "TimelineSpeed"; }

protected:
    void Start() override;

private:
    float _speed = 1.0f;
    /// Index of the root playable in the director's graph.
    int _layer = 0;
};
