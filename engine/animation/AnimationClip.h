#pragma once
#include <engine/animation/TransformCurve.h>
#include <engine/core/MethodRegistry.h>

#include <string>
#include <vector>

class FieldVisitor;

/// A point of a clip that calls a method by name on the behaviours of the
/// animator's object when the clip's time passes it (see MethodRegistry).
/// "time" is in seconds of the clip; the three parameters are optional.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int intParameter = 0;
    std::string stringParameter;

    MethodArgument argument() const { return {floatParameter, intParameter, stringParameter}; }
    void VisitFields(FieldVisitor& visitor);
};

/// A clip as data: its name, length in seconds, frame rate (what frame
/// numbers in tuning mean), whether it loops, its events and the curves that
/// pose transforms below the animator (the same headless and in the window).
///
/// Fields: "name", "length" (1), "frameRate" (30), "loop" (false),
/// "events": [{"time": 0.5, "functionName": "Hit", "intParameter": 1}, ...],
/// "curves": [{"path": "Body/RightArm", "property": "localEulerAngles",
/// "keys": [[0, 0, 0, 0], [0.5, 0, 0, 90]]}, ...] (see TransformCurve).
struct AnimationClip {
    std::string name;
    float length = 1.0f;
    float frameRate = 30.0f;
    bool loop = false;
    std::vector<AnimationEvent> events;
    std::vector<TransformCurve> curves;

    /// The clip's time at `seconds` into the state: wrapped into the length
    /// for a looping clip, as it stands otherwise (curves hold past their keys).
    float CurveTime(double seconds) const;
    void VisitFields(FieldVisitor& visitor);
};
