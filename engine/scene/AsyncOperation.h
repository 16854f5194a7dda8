#pragma once
#include <engine/core/Delegate.h>

/// A scene load or unload that advances over a few frames in the frame's
/// asynchronous-operation stage. `progress` rises to at most 0.9 until the
/// last frame, in which the work is done, `isDone` turns true (progress 1)
/// and `completed` fires once. Operations complete in the order they
/// started. A routine can `co_await` one.
///
/// Owned by the engine: it stays valid until the world is reset (only the
/// oldest of many completed operations are freed earlier), so the pointer
/// handed out may be kept while a load is tracked.
class AsyncOperation {
public:
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;

    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    /// While false, the operation holds at 0.9 (and so do the ones after it).
    bool allowSceneActivation() const { return _allowSceneActivation; }
    void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }

    Delegate<AsyncOperation*> completed;

private:
    friend class SceneRegistry;
    AsyncOperation() = default;

    float _progress = 0.0f;
    int _stepsTaken = 0;
    bool _done = false;
    bool _allowSceneActivation = true;
};
