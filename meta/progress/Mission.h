#pragma once
#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>

namespace Vantu::PreludeSeason {

/// One mission of a season chapter, a data asset. Its state (passed, then
/// rewarded) lives in the missions record under its id, so ids are unique
/// over the whole season. While its chapter is active it is enabled and
/// re-checks itself on the events its kind listens to.
class Mission : public ScriptableObject {
public:
    ~Mission() override = default;

    int MissionID() const { return _missionID; }
    void SetMissionID(int id) { _missionID = id; }
    bool IsPassed() const;
    bool IsRewarded() const;
    float GetPreviousShowedProgression() const;
    /// The class name, which keys the presentation metadata.
    virtual const char* GetMissionType() const = 0;

    void Enable() { Subscribe(); }
    void Disable() { UnSubscribe(); }
    /// Marks it passed once: saves and announces it.
    void SetPassed();
    /// Marks it rewarded once: saves and announces it (the chapter may advance).
    void SetRewarded();

    /// The localised title and description of its kind's metadata; empty
    /// outside a running game or without a text.
    std::string GetLocalisedTitle() const;
    std::string GetLocalisedDescription() const;

    virtual std::string GetMissionTitle() const = 0;
    virtual std::string GetUserDescription() const { return {}; }
    /// Passes the mission when its goal is met; a passed mission stays passed.
    virtual void UpdateStatus() {}

    VANTU_FIELDS(ScriptableObject, _missionID)

protected:
    virtual void Subscribe() {}
    virtual void UnSubscribe() {}

    int _missionID = 0;
};

/// A mission passed once a counter reaches `Count`.
class MissionWithCounter : public Mission {
public:
    int Count = 1;

    virtual int GetCurrentProgress() const { return 0; }
    virtual int GetEndProgress() const { return Count; }
    /// Progress over the goal in [0, 1]; a goal of 0 or less is met at once.
    float GetProgress01() const;
    void UpdateStatus() override;

    VANTU_FIELDS(Mission, Count)
};

}  // namespace Vantu::PreludeSeason
