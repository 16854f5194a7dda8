#pragma once
#include "core/app/IBootstrap.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <map>
#include <string>

namespace Vantu {

/// Drives the visible start-up from the bootstrap scene: splash screen,
/// splash scene, waiting for remote configuration, preloading the pools, the
/// loading bar, the update check, the first content scene, purchases and the
/// app-loaded report. Offers nothing to other code beyond its existence
/// through `Services::Boot()`.
class Bootstrap : public Behaviour, public IBootstrap {
public:
    enum class ProgressType : int { RemoteLoad = 0, PoolLoad = 1, SceneLoad = 2 };

    static IBootstrap* Instance();

    float Progress(ProgressType type) const { return _progressions.at(type); }

    VANTU_FIELDS(Behaviour, _splashObject)

protected:
    void Awake() override;
    void Start() override;

private:
    Routine SplashRoutine();
    Routine LoadingBarRoutine();
    Routine RemoteWait();
    Routine PoolPreload();
    Routine MenuSceneLoad();
    Routine Timed(Routine routine, std::string name);

    bool RemoteAndPoolsLoaded() const;

    Ref<GameObject> _splashObject;
    std::map<ProgressType, float> _progressions{
        {ProgressType::RemoteLoad, 0.0f}, {ProgressType::PoolLoad, 0.0f}, {ProgressType::SceneLoad, 0.0f}};
    bool _splashHidden = false;
};

}  // namespace Vantu
