#pragma once
#include "core/events/VEventAsset.h"
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <vector>

namespace Vantu {

/// One entry of a listener asset: the events it listens to. Derived entries
/// add what to do when one of them is raised (a sound, a haptic pattern).
struct EventListenData {
    static constexpr const char* DEFAULT_NAME = "New Event";

    /// The entry's label: its first event's name, or "New Event" for an empty list.
    std::string name;
    std::vector<VEventAsset> EventDatas;

    virtual ~EventListenData() = default;

    /// The validation step, run when the asset's data is loaded or edited.
    void OnValidate() { name = EventDatas.empty() ? DEFAULT_NAME : EventDatas.front().EventName; }

    virtual void VisitFields(FieldVisitor& v) {
        Visit(v, "name", name);
        Visit(v, "EventDatas", EventDatas);
    }
};

}  // namespace Vantu
