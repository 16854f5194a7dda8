/*
 * Plays named clips by keeping a state with time, speed and play flag for each distinct clip name.
 * The clip list is the source, and RebuildStates derives the states from it after AddClip and
 * after fields are read. Play enables one state and rewinds the others; AdvanceAnimation then
 * moves the enabled states and samples once.
 */
#include <engine/animation/Animation.h>

#include <engine/core/Log.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

namespace {

void StopAndRewind(AnimationState& state) {
    state.SetEnabled(false);
    state.SetTime(0.0f);
}

}  // namespace

void Animation::ClipInfo::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "length", length);
    Visit(v, "loop", loop);
}

void Animation::AddClip(const std::string& name, float length, bool loop) {
    auto known = std::find_if(_clips.begin(), _clips.end(), [&](const ClipInfo& c) { return c.name == name; });
    if (known != _clips.end()) {
        known->length = length;
        known->loop = loop;
    } else {
        _clips.push_back({name, length, loop});
    }
    if (_clip.empty()) _clip = name;
    RebuildStates();
}

void Animation::RebuildStates() {
    // States are rebuilt from the clip list, keeping the time and play flag
    // of those that stay, so re-reading fields never jumps a running clip.
    std::vector<std::unique_ptr<AnimationState>> rebuilt;
    for (const ClipInfo& clip : _clips) {
        // The first entry of a name wins; later duplicates get no state, so a lookup by name has
        // one answer.
        if (std::any_of(rebuilt.begin(), rebuilt.end(), [&](const auto& s) { return s->name() == clip.name; })) {
            continue;
        }
        auto next = std::make_unique<AnimationState>(clip.name, std::max(0.0f, clip.length), clip.loop);
        // This lookup still searches the old states, which is why the new ones are collected apart
        // and swapped in last.
        if (const AnimationState* old = state(clip.name)) {
            next->SetTime(old->time());
            next->SetSpeed(old->speed());
            next->SetEnabled(old->enabled());
        }
        rebuilt.push_back(std::move(next));
    }
    // Destroys the old states, so pointers obtained from state() before this must not be used
    // afterwards.
    _states = std::move(rebuilt);
}

AnimationState* Animation::state(std::string_view name) {
    for (auto& s : _states) {
        if (s->name() == name) return s.get();
    }
    return nullptr;
}

const AnimationState* Animation::state(std::string_view name) const {
    return const_cast<Animation*>(this)->state(name);
}

bool Animation::Play() {
    if (_clip.empty()) {
        Logger::Log(LogType::Warning, "Animation '" + name() + "': no default clip to play", this);
        return false;
    }
    return Play(_clip);
}

bool Animation::Play(std::string_view clipName) {
    // Looked up before anything is stopped: an unknown name leaves the running clips alone.
    AnimationState* target = state(clipName);
    if (target == nullptr) {
        Logger::Log(LogType::Warning,
                    "Animation '" + name() + "': no clip \"" + std::string(clipName) + "\" to play", this);
        return false;
    }
    for (auto& s : _states) {
        if (s.get() != target) StopAndRewind(*s);
    }
    // The time is left as it is, so playing a clip that already runs does not restart it.
    target->SetEnabled(true);
    return true;
}

void Animation::Stop() {
    for (auto& s : _states) StopAndRewind(*s);
}

void Animation::Stop(std::string_view clipName) {
    if (AnimationState* s = state(clipName)) StopAndRewind(*s);
}

bool Animation::IsPlaying(std::string_view clipName) const {
    const AnimationState* s = state(clipName);
    return s != nullptr && s->enabled();
}

bool Animation::isPlaying() const {
    return std::any_of(_states.begin(), _states.end(), [](const auto& s) { return s->enabled(); });
}

void Animation::Sample() { ++_sampleCount; }

void Animation::OnEnable() {
    AnimationSystem::Track(GetInstanceID(), this);
    if (_playAutomatically && !_clip.empty()) Play();
}

// States keep their time and play flag while disabled, so a running clip can carry on later,
// unless OnEnable plays a different default clip.
void Animation::OnDisable() { AnimationSystem::Untrack(GetInstanceID()); }

void Animation::AdvanceAnimation(float scaledDelta, float) {
    if (_manualTime) return;
    bool any = false;
    for (auto& s : _states) {
        if (!s->enabled()) continue;
        any = true;
        float time = s->time() + scaledDelta * s->speed();
        if (s->loop() && s->length() > 0.0f) {
            // With length 2, time 1.9 plus 0.3 wraps from 2.2 to 0.2. Played backwards, 0.1 minus
            // 0.3 gives -0.2; fmod keeps the sign, so adding the length yields 1.8.
            time = std::fmod(time, s->length());
            if (time < 0.0f) time += s->length();
            s->SetTime(time);
        } else if (time >= s->length() || time < 0.0f) {
            // A looping clip of length 0 also ends here, since the check above keeps it away from
            // fmod by zero.
            StopAndRewind(*s);
        } else {
            s->SetTime(time);
        }
    }
    // The flag is set before a clip can end, so the frame that rewinds it is still sampled.
    if (any) Sample();
}

void Animation::VisitFields(FieldVisitor& v) {
    Behaviour::VisitFields(v);
    Visit(v, "clip", _clip);
    Visit(v, "clips", _clips);
    Visit(v, "playAutomatically", _playAutomatically);
    if (v.reading()) {
        // Data that names no default clip gets the first in the list, as AddClip does.
        if (_clip.empty() && !_clips.empty()) _clip = _clips.front().name;
        RebuildStates();
    }
}
