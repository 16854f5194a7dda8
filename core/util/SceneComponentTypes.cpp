/*
 * Enters component classes, asset classes and two callable methods in the engine's registries
 * under string names. Components and assets go through separate calls, and the methods are bound
 * to the class that implements them.
 */
#include "core/util/SceneComponentTypes.h"

#include "core/util/AnimationPlayback.h"
#include "core/util/AnimatorCallback.h"
#include "core/util/AnimatorRandomOffset.h"
#include "core/util/ParentChanger.h"
#include "core/util/ParticleHandler.h"
#include "core/util/RenderBox.h"
#include "core/util/TargetFramerate.h"
#include "core/util/TimelineSpeed.h"
#include "core/util/lut/LUTAsset.h"
#include "core/util/lut/LUTColorAsset.h"
#include "core/util/lut/LUTRenderer.h"
#include "core/util/lut/LUTTemplateAsset.h"

#include <engine/serialization/TypeRegistry.h>
#include <engine/ui/events/UIMethods.h>

// The strings are lookup keys, independent of the C++ names: LUTRenderer is entered without its
// namespace. Components such as RenderBox and ParentChanger return the same text from TypeName(),
// so a changed key must be changed there too.
void RegisterSceneComponentTypes() {
    TypeRegistry::RegisterComponent<ParticleHandler>("ParticleHandler");
    TypeRegistry::RegisterComponent<RenderBox>("RenderBox");
    TypeRegistry::RegisterComponent<TargetFramerate>("TargetFramerate");
    TypeRegistry::RegisterComponent<AnimatorRandomOffset>("AnimatorRandomOffset");
    TypeRegistry::RegisterComponent<TimelineSpeed>("TimelineSpeed");
    TypeRegistry::RegisterComponent<AnimatorCallback>("AnimatorCallback");
    TypeRegistry::RegisterComponent<ParentChanger>("ParentChanger");
    TypeRegistry::RegisterComponent<AnimationPlayback>("AnimationPlayback");
    TypeRegistry::RegisterComponent<Vantu::LUT::LUTRenderer>("LUTRenderer");

    // These derive from ScriptableObject, not Behaviour, hence RegisterAsset. LUTTemplateElement
    // needs no entry of its own because LUTTemplateAsset stores its elements by value.
    TypeRegistry::RegisterAsset<Vantu::LUT::LUTAsset>("LUTAsset");
    TypeRegistry::RegisterAsset<Vantu::LUT::LUTColorAsset>("LUTColorAsset");
    TypeRegistry::RegisterAsset<Vantu::LUT::LUTTemplateAsset>("LUTTemplateAsset");

    // Animation events and template listeners reach the relay by this name.
    UIMethods::Register<AnimatorCallback>("Callback", &AnimatorCallback::Callback);
    // The editor's "Update" entry of the timeline speed, for listeners wired in data.
    UIMethods::Register<TimelineSpeed>("UpdateSpeed", &TimelineSpeed::UpdateSpeed);
}
