#pragma once
#include "core/events/EventListenData.h"
#include "core/services/haptics/HapticData.h"

namespace Vantu {

/// A listener entry that plays a haptic pattern through the haptics service.
struct VibrationListenData : EventListenData {
    Vantu::HapticData HapticData;

    void VisitFields(FieldVisitor& v) override {
        EventListenData::VisitFields(v);
        Visit(v, "HapticData", HapticData);
    }
};

}  // namespace Vantu
