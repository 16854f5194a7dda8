#include <engine/animation/AnimationTypes.h>
#include <engine/audio/EngineAudioTypes.h>
#include <engine/cameras/CameraRigTypes.h>
#include <engine/core/Transform.h>
#include <engine/navigation/NavigationTypes.h>
#include <engine/particles/ParticleTypes.h>
#include <engine/physics/PhysicsTypes.h>
#include <engine/render/RenderTypes.h>
#include <engine/serialization/TypeRegistry.h>
#include <engine/spline/Spline.h>
#include <engine/ui/UITypes.h>

void RegisterEngineTypes() {
    // The transform's own keys are the object's position, rotation and scale;
    // it is registered so that references may name it and copies find it.
    TypeRegistry::RegisterComponent<Transform>("Transform");
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterEngineUITypes();
    RegisterEngineAudioTypes();
    RegisterEngineAnimationTypes();
    RegisterEngineRenderTypes();
    RegisterEngineCameraRigTypes();
    RegisterEngineParticleTypes();
    RegisterSplineTypes();
}
