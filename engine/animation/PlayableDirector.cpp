/*
 * Keeps a clock that runs while playing at the speed of root 0, and registers with the animation
 * system only between OnEnable and OnDisable.
 */
#include <engine/animation/PlayableDirector.h>

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>

void PlayableDirector::SetRootPlayableCount(int count) {
    // The clamp comes before the cast, as a negative count would turn into a huge size.
    _speeds.resize(static_cast<std::size_t>(std::max(0, count)), 1.0);
}

bool PlayableDirector::SetRootPlayableSpeed(int index, double speed) {
    if (index < 0 || index >= rootPlayableCount()) return false;
    _speeds[static_cast<std::size_t>(index)] = speed;
    return true;
}

double PlayableDirector::rootPlayableSpeed(int index) const {
    if (index < 0 || index >= rootPlayableCount()) return 0.0;
    return _speeds[static_cast<std::size_t>(index)];
}

void PlayableDirector::Awake() {
    if (_playOnAwake) Play();
}

void PlayableDirector::OnEnable() { AnimationSystem::Track(GetInstanceID(), this); }

void PlayableDirector::OnDisable() { AnimationSystem::Untrack(GetInstanceID()); }

void PlayableDirector::AdvanceAnimation(float scaledDelta, float) {
    // A 0.02 s frame at speed 1.5 adds 0.03 s; without roots the speed is 0 and time stands still.
    if (_playing) _time += static_cast<double>(scaledDelta) * rootPlayableSpeed(0);
}

void PlayableDirector::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    int count = rootPlayableCount();
    Visit(v, "rootPlayableCount", count);
    if (v.reading()) SetRootPlayableCount(count);
    Visit(v, "playOnAwake", _playOnAwake);
}
