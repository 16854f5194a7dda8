/*
 * Mixes a tree of groups whose volumes and cutoffs come from snapshots, with exposed parameters
 * that can override a volume. Serialized records are only a description; OnEnable builds the live
 * groups, snapshots and parameters from them through the Add methods. TransitionTo starts a blend,
 * Advance moves its clock, and the current values are worked out on demand rather than stored.
 * GroupGain and GroupCutoff then combine those values from a group up to its root.
 */
#include <engine/audio/AudioMixer.h>

#include <engine/audio/AudioSystem.h>
#include <engine/core/Log.h>
#include <engine/math/Mathf.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr float DEFAULT_VOLUME_DB = 0.0f;
constexpr float DEFAULT_CUTOFF_HZ = 22000.0f;
constexpr float SILENCE_DB = -80.0f;

struct GroupRecord {
    std::string name;
    std::string parent;
    VANTU_RECORD(name, parent)
};

// Both maps are keyed by group name; AddSnapshot turns the names into group indices.
struct SnapshotRecord {
    std::string name;
    std::map<std::string, float> volumes;
    std::map<std::string, float> cutoffs;
    VANTU_RECORD(name, volumes, cutoffs)
};

struct ExposedRecord {
    std::string name;
    std::string group;
    VANTU_RECORD(name, group)
};

/// One group's values in a snapshot or in the mix.
struct GroupValues {
    float volumeDb = DEFAULT_VOLUME_DB;
    float cutoffHz = DEFAULT_CUTOFF_HZ;
};

}  // namespace

float DecibelsToLinear(float decibels) {
    // The floor gives true silence: the formula would still return 0.0001 at -80 dB. Above it, -20
    // dB gives 0.1 and 0 dB gives 1.
    if (decibels <= SILENCE_DB) return 0.0f;
    return std::pow(10.0f, decibels / 20.0f);
}

// Groups and snapshots are referred to by index in here, so their order must not change once
// built. `snapshotValues` runs parallel to `snapshots`, and each of its rows has one entry per
// group.
struct AudioMixer::State {
    // As read (or added in code); OnEnable builds from them.
    std::vector<GroupRecord> groupRecords;
    std::vector<SnapshotRecord> snapshotRecords;
    std::vector<ExposedRecord> exposedRecords;

    // Held by pointer so that a group's address survives growth of the vector: child groups and
    // callers of AddGroup keep raw pointers to it.
    std::vector<std::unique_ptr<AudioMixerGroup>> groups;
    std::vector<std::unique_ptr<AudioMixerSnapshot>> snapshots;
    /// Per snapshot, per group (in group order).
    std::vector<std::vector<GroupValues>> snapshotValues;
    /// Exposed name -> group index.
    std::map<std::string, int> exposed;
    /// Exposed name -> dB set by SetFloat.
    std::map<std::string, float> overrides;

    // The mix: a blend from `from` to the target snapshot's values.
    std::vector<GroupValues> from;
    // -1 until the first snapshot is added; the groups then have the default values.
    int target = -1;
    float duration = 0.0f;
    float elapsed = 0.0f;

    // A duration of 0 counts as finished, which also avoids dividing by it.
    float progress() const { return duration <= 0.0f ? 1.0f : std::min(1.0f, elapsed / duration); }

    GroupValues targetValues(int group) const {
        if (target < 0) return {};
        return snapshotValues[static_cast<std::size_t>(target)][static_cast<std::size_t>(group)];
    }

    GroupValues current(int group) const {
        GroupValues to = targetValues(group);
        float t = progress();
        // A group without a starting value takes the target's value at once.
        if (t >= 1.0f || static_cast<std::size_t>(group) >= from.size()) return to;
        const GroupValues& start = from[static_cast<std::size_t>(group)];
        // The blend is linear in decibels, not in gain: from -20 dB to 0 dB, 1 s into a 4 s
        // transition, the volume is -15 dB.
        return {Mathf::LerpUnclamped(start.volumeDb, to.volumeDb, t),
                Mathf::LerpUnclamped(start.cutoffHz, to.cutoffHz, t)};
    }
};

AudioMixer::AudioMixer() : _state(std::make_unique<State>()) { AudioSystem::AddMixer(this); }

// Pairs with the constructor's AddMixer, so the system is not left holding a pointer to a
// destroyed mixer.
AudioMixer::~AudioMixer() { AudioSystem::RemoveMixer(this); }

void AudioMixerSnapshot::TransitionTo(float seconds) {
    if (_mixer != nullptr) _mixer->StartTransition(this, seconds);
}

void AudioMixer::StartTransition(const AudioMixerSnapshot* target, float seconds) {
    State& s = *_state;
    int index = -1;
    for (std::size_t i = 0; i < s.snapshots.size(); ++i) {
        if (s.snapshots[i].get() == target) index = static_cast<int>(i);
    }
    // A snapshot that isn't one of this mixer's leaves the running transition as it is.
    if (index < 0) return;
    // From where the mix is now, so a transition that interrupts another does not jump.
    std::vector<GroupValues> now;
    // Has to be read for all groups before the fields below change, as `current` depends on the
    // old start, target and clock.
    for (std::size_t g = 0; g < s.groups.size(); ++g) now.push_back(s.current(static_cast<int>(g)));
    s.from = std::move(now);
    s.target = index;
    // Zero or negative seconds switch to the target immediately.
    s.duration = std::max(0.0f, seconds);
    s.elapsed = 0.0f;
    if (s.duration > 0.0f) AudioSystem::Ensure();
}

void AudioMixer::Advance(float unscaledDeltaTime) {
    State& s = *_state;
    if (s.duration <= 0.0f || s.elapsed >= s.duration) return;
    // A negative frame time counts as 0, and the clock stops exactly at the duration, where the
    // early return above takes over.
    s.elapsed = std::min(s.duration, s.elapsed + std::max(0.0f, unscaledDeltaTime));
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
    for (const auto& group : _state->groups) {
        if (group->name() == name) return group.get();
    }
    return nullptr;
}

// Matches anywhere in the full path from the root: "Music" finds "Master/Music" and also its child
// "Master/Music/Drums".
std::vector<AudioMixerGroup*> AudioMixer::FindMatchingGroups(const std::string& subPath) const {
    std::vector<AudioMixerGroup*> found;
    for (const auto& group : _state->groups) {
        std::string path = group->name();
        for (const AudioMixerGroup* up = group->parent(); up != nullptr; up = up->parent()) path = up->name() + "/" + path;
        if (path.find(subPath) != std::string::npos) found.push_back(group.get());
    }
    return found;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(const std::string& name) const {
    for (const auto& snapshot : _state->snapshots) {
        if (snapshot->name() == name) return snapshot.get();
    }
    return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float value) {
    if (_state->exposed.count(name) == 0) return false;
    // The override is kept apart from the snapshots, so transitions go on underneath it and show
    // again after ClearFloat.
    _state->overrides[name] = value;
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& value) const {
    auto it = _state->exposed.find(name);
    if (it == _state->exposed.end()) return false;
    auto set = _state->overrides.find(name);
    // Without an override this is the blended volume at this moment, so it can change from call to
    // call during a transition.
    value = set != _state->overrides.end() ? set->second : _state->current(it->second).volumeDb;
    return true;
}

// True means the parameter exists, even if it had no override to remove.
bool AudioMixer::ClearFloat(const std::string& name) {
    if (_state->exposed.count(name) == 0) return false;
    _state->overrides.erase(name);
    return true;
}

const AudioMixerSnapshot* AudioMixer::targetSnapshot() const {
    const State& s = *_state;
    return s.target >= 0 ? s.snapshots[static_cast<std::size_t>(s.target)].get() : nullptr;
}

float AudioMixer::transitionProgress() const { return _state->progress(); }

// A null group gives -1 like an unknown one, which lets callers pass on the result of FindGroup
// unchecked.
int AudioMixer::IndexOf(const AudioMixerGroup* group) const {
    for (std::size_t i = 0; i < _state->groups.size(); ++i) {
        if (_state->groups[i].get() == group) return static_cast<int>(i);
    }
    return -1;
}

float AudioMixer::GroupVolumeDb(int index) const {
    // An exposed parameter that was set wins over the snapshots (the first by name, should two share a group).
    for (const auto& [name, group] : _state->exposed) {
        if (group != index) continue;
        auto set = _state->overrides.find(name);
        if (set != _state->overrides.end()) return set->second;
    }
    return _state->current(index).volumeDb;
}

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
    if (group == nullptr) return 1.0f;
    // A group of another mixer is handed to that mixer, whose indices and values apply to it.
    if (group->audioMixer() != this) return group->audioMixer() != nullptr ? group->audioMixer()->GroupGain(group) : 1.0f;
    float gain = 1.0f;
    for (const AudioMixerGroup* g = group; g != nullptr; g = g->parent()) {
        int index = IndexOf(g);
        if (index < 0) break;
        // Gains multiply up the tree: a group at -20 dB under a parent at -20 dB gets 0.1 * 0.1 =
        // 0.01, the same as -40 dB. A silent parent silences its whole branch.
        gain *= DecibelsToLinear(GroupVolumeDb(index));
    }
    return gain;
}

float AudioMixer::GroupCutoff(const AudioMixerGroup* group) const {
    float cutoff = DEFAULT_CUTOFF_HZ;
    for (const AudioMixerGroup* g = group; g != nullptr; g = g->parent()) {
        int index = IndexOf(g);
        if (index < 0) break;
        // The lowest cutoff on the way to the root wins: 5000 Hz under a parent at 800 Hz gives
        // 800. Values above the default have no effect, and exposed overrides play no part since
        // they only set volumes.
        cutoff = std::min(cutoff, _state->current(index).cutoffHz);
    }
    return cutoff;
}

// An unknown parent is logged but doesn't stop the group from being added; an empty or taken name
// does.
AudioMixerGroup* AudioMixer::AddGroup(const std::string& name, const std::string& parent) {
    State& s = *_state;
    if (name.empty() || FindGroup(name) != nullptr) {
        Logger::Log(LogType::Error, "AudioMixer '" + this->name() + "': group \"" + name + "\" is empty or taken");
        return nullptr;
    }
    AudioMixerGroup* up = nullptr;
    if (!parent.empty()) {
        // Parents come first, so a mixer's groups can never form a loop.
        up = FindGroup(parent);
        if (up == nullptr) {
            Logger::Log(LogType::Error, "AudioMixer '" + this->name() + "': group \"" + name + "\" names parent \"" +
                                            parent + "\", which is not declared before it; it is a root");
        }
    }
    auto group = std::make_unique<AudioMixerGroup>();
    group->_name = name;
    group->_mixer = this;
    group->_parent = up;
    s.groups.push_back(std::move(group));
    // Every snapshot gets the defaults for the new group; so does the mix.
    for (auto& values : s.snapshotValues) values.push_back({});
    // An empty `from` means no transition has recorded start values, and it is left empty so that
    // `current` goes straight to the target.
    if (!s.from.empty()) s.from.push_back({});
    return s.groups.back().get();
}

AudioMixerSnapshot* AudioMixer::AddSnapshot(const std::string& name, const std::map<std::string, float>& volumes,
                                            const std::map<std::string, float>& cutoffs) {
    State& s = *_state;
    if (name.empty() || FindSnapshot(name) != nullptr) {
        Logger::Log(LogType::Error, "AudioMixer '" + this->name() + "': snapshot \"" + name + "\" is empty or taken");
        return nullptr;
    }
    // Groups that the tables don't mention keep 0 dB and the default cutoff.
    std::vector<GroupValues> values(s.groups.size());
    auto apply = [&](const std::map<std::string, float>& table, bool volume) {
        for (const auto& [groupName, value] : table) {
            int index = IndexOf(FindGroup(groupName));
            if (index < 0) {
                Logger::Log(LogType::Error, "AudioMixer '" + this->name() + "': snapshot \"" + name +
                                                "\" names an unknown group \"" + groupName + "\"");
                // An unknown name costs only its own entry; the snapshot is still added with the
                // rest.
                continue;
            }
            GroupValues& v = values[static_cast<std::size_t>(index)];
            (volume ? v.volumeDb : v.cutoffHz) = value;
        }
    };
    apply(volumes, true);
    apply(cutoffs, false);
    auto snapshot = std::make_unique<AudioMixerSnapshot>();
    snapshot->_name = name;
    snapshot->_mixer = this;
    s.snapshots.push_back(std::move(snapshot));
    s.snapshotValues.push_back(std::move(values));
    // The first snapshot becomes the starting mix, with no blend because the duration is still 0.
    if (s.target < 0) s.target = 0;
    return s.snapshots.back().get();
}

bool AudioMixer::AddExposed(const std::string& name, const std::string& group) {
    int index = IndexOf(FindGroup(group));
    if (index < 0 || name.empty() || _state->exposed.count(name) != 0) {
        Logger::Log(LogType::Error, "AudioMixer '" + this->name() + "': exposed parameter \"" + name +
                                        "\" is taken or names an unknown group \"" + group + "\"");
        return false;
    }
    // The index is stored instead of the name, which works because groups are only ever appended
    // to a built state.
    _state->exposed[name] = index;
    return true;
}

// Only the records pass through here. Fields that were just read have no effect on the mix until
// OnEnable builds from them, and groups added through AddGroup are not written out.
void AudioMixer::VisitFields(FieldVisitor& v) {
    ScriptableObject::VisitFields(v);
    Visit(v, "groups", _state->groupRecords);
    Visit(v, "snapshots", _state->snapshotRecords);
    Visit(v, "exposed", _state->exposedRecords);
}

void AudioMixer::OnEnable() {
    // Everything but the records starts over, so enabling twice builds the mixer once.
    auto fresh = std::make_unique<State>();
    fresh->groupRecords = std::move(_state->groupRecords);
    fresh->snapshotRecords = std::move(_state->snapshotRecords);
    fresh->exposedRecords = std::move(_state->exposedRecords);
    // This destroys the old groups and snapshots, so pointers to them must be fetched again.
    // Overrides and a running transition are dropped as well.
    _state = std::move(fresh);
    const State& s = *_state;
    // Groups must come first, because snapshots and exposed parameters look them up by name and
    // would report them as unknown.
    for (const GroupRecord& g : s.groupRecords) AddGroup(g.name, g.parent);
    for (const SnapshotRecord& snap : s.snapshotRecords) AddSnapshot(snap.name, snap.volumes, snap.cutoffs);
    for (const ExposedRecord& e : s.exposedRecords) AddExposed(e.name, e.group);
}
