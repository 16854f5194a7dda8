#pragma once
#include <engine/core/Object.h>
#include <engine/loop/BehaviourSequence.h>
#include <engine/loop/FrameSource.h>
#include <engine/loop/HookList.h>
#include <engine/loop/RoutineScheduler.h>
#include <engine/loop/World.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Behaviour;
class GameObject;

/// The state behind the `World` facade. Engine use only.
struct WorldState {
    struct PendingStart {
        Behaviour* behaviour;
        InstanceId id;
    };
    struct DeferredDestroy {
        InstanceId id;
        double dueTime;  // scaled time; <= now for "this frame"
    };
    struct System {
        int id;
        FramePhase phase;
        int order;
        std::shared_ptr<const std::function<void()>> run;
        std::string name;
    };
    struct Build {
        bool toTemplate;
        int sceneHandle;
    };

    /// Owner of every game object, by id (that is, by creation order).
    std::map<InstanceId, std::unique_ptr<GameObject>> objects;
    BehaviourSequence behaviours;
    HookList updateHooks;
    HookList lateUpdateHooks;
    HookList fixedUpdateHooks;
    std::vector<PendingStart> pendingStarts;
    std::vector<PendingStart> startBatch;  // the pass's own, kept for its capacity
    std::vector<DeferredDestroy> destroyQueue;
    /// Dead objects whose memory is freed at the end of the frame.
    std::vector<std::unique_ptr<Object>> graveyard;
    RoutineScheduler routines;
    std::vector<Build> builds;
    std::vector<System> systems;
    std::vector<int> systemIds;  // scratch of the phase being run
    int nextSystemId = 1;
    std::unique_ptr<IFrameSource> frameSource;
    std::uint64_t nextCreationOrder = 1;
    bool inFrame = false;
};

WorldState& TheWorld();
