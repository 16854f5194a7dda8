/*
 * Pushes the stored speed to one root playable of the director on the same object. Start does it
 * once; SetSpeed only stores a value, which takes effect at the next UpdateSpeed call.
 */
#include "core/util/TimelineSpeed.h"

#include "core/util/Debug.h"

#include <engine/animation/PlayableDirector.h>
#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

VANTU_DEFINE_FIELDS(TimelineSpeed, Behaviour, _speed, _layer)

void TimelineSpeed::Start() { UpdateSpeed(); }

void TimelineSpeed::UpdateSpeed() {
    PlayableDirector* director = GetComponent<PlayableDirector>();
    if (director == nullptr) {
        Debug::LogError("TimelineSpeed on '" + gameObject()->name() + "' needs a PlayableDirector");
        return;
    }
    // A false result is reported as a missing layer, with the graph's count for comparison.
    if (!director->SetRootPlayableSpeed(_layer, _speed)) {
        Debug::LogError("TimelineSpeed on '" + gameObject()->name() + "': no root playable " +
                        std::to_string(_layer) + " (the graph has " +
                        std::to_string(director->rootPlayableCount()) + ")");
    }
}
