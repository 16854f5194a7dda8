#pragma once
#include <cstdint>

/// Where the frame loop gets the next frame's unscaled delta from: a fixed
/// step headless and in tests, the real clock in the window.
class IFrameSource {
public:
    virtual ~IFrameSource() = default;
    /// Seconds since the previous frame.
    virtual float NextUnscaledDelta() = 0;
};

/// The same delta every frame (1/60 s unless told otherwise).
class FixedFrameSource final : public IFrameSource {
public:
    explicit FixedFrameSource(float delta = 1.0f / 60.0f) : _delta(delta) {}
    float NextUnscaledDelta() override { return _delta; }
    float delta() const { return _delta; }

private:
    float _delta;
};

/// The real time between calls; the first call answers `firstDelta`.
class RealTimeFrameSource final : public IFrameSource {
public:
    explicit RealTimeFrameSource(float firstDelta = 1.0f / 60.0f) : _firstDelta(firstDelta) {}
    float NextUnscaledDelta() override;

private:
    float _firstDelta;
    bool _started = false;
    std::int64_t _lastNanos = 0;  // steady clock
};
