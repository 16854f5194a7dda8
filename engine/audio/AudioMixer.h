#pragma once
#include <engine/resources/ScriptableObject.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class AudioMixer;

/// A bus of a mixer. Sources route to a group; a group's gain is its own
/// volume (decibels, from the current snapshot blend or an exposed
/// parameter's override) times its parents'.
class AudioMixerGroup {
public:
    const std::string& name() const { return _name; }
    AudioMixer* audioMixer() const { return _mixer; }
    /// Null for the root group.
    AudioMixerGroup* parent() const { return _parent; }

private:
    friend class AudioMixer;
    std::string _name;
    AudioMixer* _mixer = nullptr;
    AudioMixerGroup* _parent = nullptr;
};

/// A named set of group values (volume in dB, low-pass cutoff in Hz) that the
/// mixer can move to over time.
class AudioMixerSnapshot {
public:
    const std::string& name() const { return _name; }
    AudioMixer* audioMixer() const { return _mixer; }
    /// Moves the mixer from its current values to this snapshot's over
    /// `seconds` of real time (at once for 0 or less).
    void TransitionTo(float seconds);

private:
    friend class AudioMixer;
    std::string _name;
    AudioMixer* _mixer = nullptr;
};

/// A mixer asset: groups, snapshots and exposed parameters. Loaded from
/// data/resources/<path>.json:
///   {"$class": "AudioMixer",
///    "groups": [{"name": "Master"}, {"name": "Music", "parent": "Master"}, ...],
///    "snapshots": [{"name": "Menu", "volumes": {"Music": 0}, "cutoffs": {"Master": 22000}}, ...],
///    "exposed": [{"name": "MusicVolume", "group": "Music"}, ...]}
/// The first snapshot is the start state. An exposed parameter drives its
/// group's volume in dB; SetFloat overrides the snapshots until ClearFloat.
class AudioMixer : public ScriptableObject {
public:
    AudioMixer();
    ~AudioMixer() override;

    /// The group of that name, or null.
    AudioMixerGroup* FindGroup(const std::string& name) const;
    /// Groups whose name or path ("Master/Music") contains `subPath`, in declaration order.
    std::vector<AudioMixerGroup*> FindMatchingGroups(const std::string& subPath) const;
    /// The snapshot of that name, or null.
    AudioMixerSnapshot* FindSnapshot(const std::string& name) const;

    /// False (nothing set) for a name that is not exposed.
    bool SetFloat(const std::string& name, float value);
    bool GetFloat(const std::string& name, float& value) const;
    bool ClearFloat(const std::string& name);

    /// The snapshot last transitioned to (the first one at load), and the
    /// fraction 0..1 of the running transition (1 when none runs).
    const AudioMixerSnapshot* targetSnapshot() const;
    float transitionProgress() const;

    /// The group's linear gain now (its volume and its parents'), 0..1+.
    float GroupGain(const AudioMixerGroup* group) const;
    /// The group's low-pass cutoff now, in Hz (the lowest along its parents).
    float GroupCutoff(const AudioMixerGroup* group) const;

    /// Advances running transitions by real seconds; the audio system calls it once a frame.
    void Advance(float unscaledDeltaTime);

    // Building in code (tests, generated mixers); a file builds the same way.
    /// A group under `parent` (a group added before; "" for a root). Null,
    /// with an error log, for a name already taken.
    AudioMixerGroup* AddGroup(const std::string& name, const std::string& parent = "");
    /// A snapshot with per-group volumes (dB) and cutoffs (Hz); groups it
    /// leaves out stay at 0 dB and 22000 Hz. The first snapshot is the start state.
    AudioMixerSnapshot* AddSnapshot(const std::string& name, const std::map<std::string, float>& volumes = {},
                                    const std::map<std::string, float>& cutoffs = {});
    /// Exposes `group`'s volume under `name`; false (logged) for an unknown group or a taken name.
    bool AddExposed(const std::string& name, const std::string& group);

    void VisitFields(FieldVisitor& visitor) override;
    /// Builds the groups, snapshots and parameters that were read.
    void OnEnable() override;

private:
    friend class AudioMixerSnapshot;
    void StartTransition(const AudioMixerSnapshot* target, float seconds);
    int IndexOf(const AudioMixerGroup* group) const;
    float GroupVolumeDb(int index) const;

    struct State;
    std::unique_ptr<State> _state;
};

/// 10^(dB/20); -80 dB or below is silence.
float DecibelsToLinear(float decibels);
