/*
 * Hands the animation components and controller assets to the type registry, each under a string
 * name. For Animator and Animation that string is the same one their TypeName() returns.
 */
#include <engine/animation/AnimationTypes.h>

#include <engine/animation/Animation.h>
#include <engine/animation/Animator.h>
#include <engine/animation/AnimatorController.h>
#include <engine/animation/AnimatorOverrideController.h>
#include <engine/animation/PlayableDirector.h>
#include <engine/serialization/TypeRegistry.h>

void RegisterEngineAnimationTypes() {
    TypeRegistry::RegisterComponent<Animator>("Animator");
    TypeRegistry::RegisterComponent<Animation>("Animation");
    TypeRegistry::RegisterComponent<PlayableDirector>("PlayableDirector");
    TypeRegistry::RegisterAsset<AnimatorController>("AnimatorController");
    TypeRegistry::RegisterAsset<AnimatorOverrideController>("AnimatorOverrideController");
}
