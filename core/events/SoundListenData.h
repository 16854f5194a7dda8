#pragma once
#include "core/events/EventListenData.h"
#include "core/services/audio/AudioServiceData.h"
#include "core/services/audio/AudioTypes.h"

namespace Vantu {

/// A listener entry that plays a sound once on a channel of the audio service.
struct SoundListenData : EventListenData {
    AudioServiceData SoundData;
    AudioSourceType SourceType = AudioSourceType::UI;

    void VisitFields(FieldVisitor& v) override {
        EventListenData::VisitFields(v);
        Visit(v, "SoundData", SoundData);
        Visit(v, "SourceType", SourceType);
    }
};

}  // namespace Vantu
