#pragma once
#include <engine/core/Ref.h>
#include <engine/loop/FrameTimer.h>

#include <functional>

namespace Vantu::Entities {

class MortalEntity;

/// The end-of-frame countdown of battle entities (attack interval, target
/// search, stun, life time). It runs as an engine frame timer on its host
/// and, at the end of every frame, takes the frame's scaled time step off
/// the time left. When the time runs out it calls back; a one-shot timer then ends,
/// while a repeating one keeps running without resetting itself, so it
/// fires again at every frame end until somebody restarts it or raises its
/// time. The attack cycle relies on exactly that.
///
/// The run belongs to the host: deactivating the host stops the timer where
/// it stands, and only a new Startimer runs it again.
class EntityTimer {
public:
    /// Makes the timer and starts it at once (as Startimer).
    EntityTimer(MortalEntity* host, float time, std::function<void()> callback, bool repeat);
    /// Stops the run, so nothing ticks a timer that is gone.
    ~EntityTimer() = default;
    EntityTimer(const EntityTimer&) = delete;
    EntityTimer& operator=(const EntityTimer&) = delete;

    /// A full new cycle on `host` with these settings; a run still going
    /// on the previous host is stopped first. The first tick comes at the end
    /// of the current frame. On a host that is inactive the engine refuses
    /// the run (an error log) and the timer stays stopped.
    void Startimer(MortalEntity* host, float time, std::function<void()> callback, bool repeat);
    /// Startimer with the current host, cycle time, callback and repeat flag.
    void RestartTimer();
    /// Stops the run; the times keep their values.
    void Stop();
    /// While paused the timer keeps running but the time does not run down.
    void SetPause(bool pause) { _timer.SetPaused(pause); }
    bool IsPaused() const { return _timer.paused(); }
    /// True once the time left is 0 or less (also for a repeating timer
    /// that fired and was not restarted).
    bool IsEnded() const { return _timer.timeLeft() <= 0.0f; }
    /// Whether the timer is still ticking.
    bool IsRunning() const;

    float GetCurrentTime() const { return _timer.timeLeft(); }
    /// 0 makes the timer fire at the end of the current frame.
    void SetCurrentTime(float time) { _timer.SetTimeLeft(time); }
    float GetCycleTime() const { return _cycleTime; }
    /// Only later restarts use the new cycle.
    void SetCycleTime(float time) { _cycleTime = time; }
    /// The entity the timer runs on (null once it is gone).
    MortalEntity* Host() const { return _host.Get(); }

private:
    void Fire();

    Ref<MortalEntity> _host;
    float _cycleTime = 0.0f;
    bool _repeat = false;
    std::function<void()> _callback;
    // Last: it calls back into the fields above.
    FrameTimer _timer{[](void* self) { static_cast<EntityTimer*>(self)->Fire(); }, this};
};

}  // namespace Vantu::Entities
