/*
 * Carries clips and their events to and from serialized data with one field list for both
 * directions, then checks and orders what was read. It also maps a state's running time to a time
 * on the clip's curves.
 */
#include <engine/animation/AnimationClip.h>

#include <engine/serialization/FieldVisitor.h>

#include <algorithm>
#include <cmath>

void AnimationEvent::VisitFields(FieldVisitor& v) {
    Visit(v, "time", time);
    Visit(v, "functionName", functionName);
    Visit(v, "floatParameter", floatParameter);
    Visit(v, "intParameter", intParameter);
    Visit(v, "stringParameter", stringParameter);
}

void AnimationClip::VisitFields(FieldVisitor& v) {
    Visit(v, "name", name);
    Visit(v, "length", length);
    Visit(v, "frameRate", frameRate);
    Visit(v, "loop", loop);
    Visit(v, "events", events);
    Visit(v, "curves", curves);
    if (!v.reading()) return;
    if (name.empty()) v.ReportError("an animation clip needs a name");
    // A length of 0 also switches off wrapping in CurveTime, even for a looping clip.
    if (length < 0.0f) {
        v.ReportError("clip \"" + name + "\" has a negative length");
        length = 0.0f;
    }
    if (frameRate <= 0.0f) {
        v.ReportError("clip \"" + name + "\" needs a frame rate above 0");
        frameRate = 30.0f;
    }
    // Events in time order, so a pass fires them in the order they stand in the clip.
    std::stable_sort(events.begin(), events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

float AnimationClip::CurveTime(double seconds) const {
    if (!loop || length <= 0.0f) return static_cast<float>(seconds);
    // Wrapped as a double before narrowing, so many whole loops don't eat the fraction. With
    // length 2, 5.0 gives 1.0, 2.0 gives 0, and -0.5 gives 1.5.
    double wrapped = std::fmod(seconds, static_cast<double>(length));
    if (wrapped < 0.0) wrapped += length;  // a clip run backwards wraps too
    return static_cast<float>(wrapped);
}
