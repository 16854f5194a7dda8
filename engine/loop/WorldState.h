#pragma once
#include <engine/core/Object.h>
#include <engine/loop/BehaviourSequence.h>
#include <engine/loop/FrameSource.h>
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
        std::function<void()> run;
        std::string name;
    };
    struct Build {
        bool toTemplate;
        int sceneHandle;
    };

    /// Owner of every game object, by id (that is, by creation order).
    std::map<InstanceId, std::unique_ptr<GameObject>> objects;
    BehaviourSequence behaviours;
    std::vector<PendingStart> pendingStarts;
    std::vector<DeferredDestroy> destroyQueue;
    /// Dead objects whose memory is freed at the end of the frame.
    std::vector<std::unique_ptr<Object>> graveyard;
    RoutineScheduler routines;
    std::vector<Build> builds;
    std::vector<System> systems;
    int nextSystemId = 1;
    std::unique_ptr<IFrameSource> frameSource;
    std::uint64_t nextCreationOrder = 1;
    bool inFrame = false;
};

WorldState& TheWorld();
