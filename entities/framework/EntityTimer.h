#pragma once
#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>

#include <functional>
#include <memory>

namespace Vantu::Entities {

class MortalEntity;

/// The end-of-frame countdown of battle entities (attack interval, target
/// search, stun, life time). It runs as a routine on its host and, at the
/// end of every frame, takes the frame's scaled time step off the time
/// left. When the time runs out it calls back; a one-shot timer then ends,
/// while a repeating one keeps running without resetting itself, so it
/// fires again at every frame end until somebody restarts it or raises its
/// time. The attack cycle relies on exactly that.
///
/// The routine belongs to the host: deactivating the host stops the timer
/// where it stands, and only a new Startimer runs it again.
class EntityTimer {
public:
    /// Makes the timer and starts it at once (as Startimer).
    EntityTimer(MortalEntity* host, float time, std::function<void()> callback, bool repeat);
    /// Stops the routine, so nothing ticks a timer that is gone.
    ~EntityTimer();
    EntityTimer(const EntityTimer&) = delete;
    EntityTimer& operator=(const EntityTimer&) = delete;

    /// A full new cycle on `host` with these settings; a routine still running
    /// on the previous host is stopped first. The first tick comes at the end
    /// of the current frame. On a host that is inactive the engine refuses
    /// the routine (an error log) and the timer stays stopped.
    void Startimer(MortalEntity* host, float time, std::function<void()> callback, bool repeat);
    /// Startimer with the current host, cycle time, callback and repeat flag.
    void RestartTimer();
    /// Stops the routine; the times keep their values.
    void Stop();
    /// While paused the routine keeps running but the time does not run down.
    void SetPause(bool pause) { _isPaused = pause; }
    bool IsPaused() const { return _isPaused; }
    /// True once the time left is 0 or less (also for a repeating timer
    /// that fired and was not restarted).
    bool IsEnded() const { return _currentTime <= 0.0f; }
    /// Whether the routine is still ticking.
    bool IsRunning() const;

    float GetCurrentTime() const { return _currentTime; }
    /// 0 makes the timer fire at the end of the current frame.
    void SetCurrentTime(float time) { _currentTime = time; }
    float GetCycleTime() const { return _cycleTime; }
    /// Only later restarts use the new cycle.
    void SetCycleTime(float time) { _cycleTime = time; }
    /// The entity the routine runs on (null once it is gone).
    MortalEntity* Host() const { return _host.Get(); }

private:
    // `alive` and `cycle` let a tick tell, after its callback, whether the
    // callback destroyed or restarted this timer: then it must not touch it.
    Routine Tick(std::shared_ptr<bool> alive, unsigned cycle);

    Ref<MortalEntity> _host;
    float _cycleTime = 0.0f;
    float _currentTime = 0.0f;
    bool _repeat = false;
    bool _isPaused = false;
    std::function<void()> _callback;
    RoutineHandle _timerCoroutine;
    unsigned _cycle = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Vantu::Entities
