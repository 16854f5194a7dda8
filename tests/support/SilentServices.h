#pragma once
#include "core/services/audio/IAudioService.h"
#include "core/services/haptics/IFeedbackService.h"

#include <string>

namespace TestSupport {

/// An audio service that does nothing; a test overrides what it watches.
class SilentAudioService : public Vantu::IAudioService {
public:
    void InitLevelMusic() override {}
    // Overriding one overload in a subclass hides its namesakes for calls through that subclass;
    // calls through the interface still reach them all.
    void PlaySource(int, const Vantu::AudioServiceData&, bool) override {}
    void PlaySource(const std::string&, const Vantu::AudioServiceData&, bool) override {}
    void PlaySourceOnce(int, const Vantu::AudioServiceData&) override {}
    void PlaySourceOnce(const std::string&, const Vantu::AudioServiceData&) override {}
    void PlaySourceOnce(const std::string&, const Vantu::AudioServiceData&, float) override {}
    void PauseSource(const std::string&) override {}
    void StopSource(const std::string&) override {}
    void StopSource(int) override {}
    void PlayFX(const Vantu::AudioServiceData&) override {}
    void PlayFX(const Vantu::AudioServiceData&, float) override {}
    void SetFloatParam(const std::string&, float) override {}
    void SetActiveSnapshot(const std::string&, float) override {}
    // Stays false even after SetMute(true), so code that checks it first still goes on to play.
    bool Mute() const override { return false; }
    void SetMute(bool) override {}
    void Clear() override {}
    // No source exists here, so the id is -1 and both GetSource overloads return null.
    int GetSourceId(AudioSource*) override { return -1; }
    void ReloadAudioObject() override {}
    void UpdateMainMusicState() override {}
    void ChangeMainMusicVolume(float) override {}
    AudioSource* GetSource(Vantu::AudioSourceType) override { return nullptr; }
    AudioSource* GetSource(const std::string&) override { return nullptr; }
};

/// A haptics service that does nothing; a test overrides what it watches.
class SilentFeedbackService : public Vantu::IFeedbackService {
public:
    void Haptic(Vantu::FeedbackHapticTypes) override {}
    void Haptic(float, float) override {}
    void Haptic(const Vantu::HapticData&) override {}
    void HapticLimited(Vantu::FeedbackHapticTypes) override {}
    void StartContinuousHaptic(float, float, float) override {}
    void StopContinuousHaptic() override {}
    bool Enabled() const override { return true; }
    void SetEnabled(bool) override {}
};

}  // namespace TestSupport
