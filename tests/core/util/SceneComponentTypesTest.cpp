/*
 * Checks that the scene components can be created from template data with the fields the scenes
 * give them. One large template takes them all through loading at once, with the log captured to
 * catch any error. A second test checks that TargetFramerate acts during instantiation, both with
 * its field given and with it left out.
 */
#include "core/util/SceneComponentTypes.h"

#include "core/util/AnimationPlayback.h"
#include "core/util/ParticleHandler.h"
#include "core/util/TargetFramerate.h"

#include "tests/core/util/SceneComponentsFixture.h"

#include <engine/core/LogCapture.h>
#include <engine/platform/Application.h>

namespace {

using SceneComponentTypesTest = SceneComponentsTest;

// Every component with every field the scenes may give it, as a template would.
constexpr const char* EVERY_COMPONENT = R"({"name": "Everything", "components": [
    {"type": "ParticleHandler", "castParticle": {"ref": "Cast", "type": "GameObject"}, "castFXDuration": 0.5,
     "loopingParticle": {"ref": "Cast", "type": "GameObject"}, "loopDuration": 1, "endParticle": null},
    {"type": "TargetFramerate", "_frameRate": 30},
    {"type": "Animator"},
    {"type": "AnimatorRandomOffset"},
    {"type": "PlayableDirector", "rootPlayableCount": 2},
    {"type": "TimelineSpeed", "_speed": 2, "_layer": 1},
    {"type": "AnimatorCallback", "OnCallback": [{"target": {"ref": "", "type": "TimelineSpeed"}, "method": "UpdateSpeed"}]},
    {"type": "ParentChanger", "_parent": null},
    {"type": "Animation", "clip": "Idle", "clips": [{"name": "Idle", "length": 1}]},
    {"type": "AnimationPlayback", "_clipNames": ["Idle"], "_updateType": "Unscaled", "_playAutomatically": true,
     "_deltaTime": 0},
    {"type": "MeshRenderer"},
    {"type": "LUTRenderer", "_renderer": {"ref": "", "type": "MeshRenderer"}, "_property": "_Lut", "Asset": null}],
  "children": [
    {"name": "Cast"},
    {"name": "Box", "components": [{"type": "RenderBox", "_camera": {"ref": "Box", "type": "Camera"},
        "_point": {"ref": "Box", "type": "Transform"}, "_textureSize": 32, "_textureFormat": 0, "_active": false},
        {"type": "Camera"}]}]})";

TEST_F(SceneComponentTypesTest, ATemplateNamingEveryComponentLoadsWithoutErrors) {
    // The fixture's SetUp has already registered the types, so this call is the second one.
    RegisterSceneComponentTypes();  // a second registration is harmless
    LogCapture log;
    GameObject* everything = Spawn("Everything", EVERY_COMPONENT);
    ASSERT_NE(everything, nullptr);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log.errors().empty()) << log.errors().front().message;
    ASSERT_NE(everything->GetComponent<AnimationPlayback>(), nullptr);
    // The template gives the update type as the text "Unscaled", so this shows that enum names are
    // read and do not quietly fall back to another value.
    EXPECT_EQ(everything->GetComponent<AnimationPlayback>()->updateType(), AnimationPlayback::UpdateType::Unscaled);
    EXPECT_FLOAT_EQ(everything->GetComponent<ParticleHandler>()->castFXDuration, 0.5f);
}

TEST_F(SceneComponentTypesTest, TheFrameRateIsSetWhenItsObjectIsCreated) {
    struct Case {
        const char* name;
        const char* fields;
        int expected;
    };
    // The first case leaves the field out and so tests the component's own default of 60; the
    // second overrides it with 30.
    for (const Case& c : {Case{"Default", "", 60}, Case{"Slow", R"(, "_frameRate": 30)", 30}}) {
        SCOPED_TRACE(c.name);
        // Clears the rate left by the previous case, so that a component which did nothing would
        // show up as -1.
        Application::SetTargetFrameRate(-1);
        // The fields text starts with its own comma because it is spliced in right after the type;
        // an empty text still leaves valid JSON. The rate is checked without a world step, so it
        // must be set during the spawn.
        Spawn(c.name, std::string(R"({"name": "Rate", "components": [{"type": "TargetFramerate")") + c.fields + "}]}");
        EXPECT_EQ(Application::targetFrameRate(), c.expected);
    }
}

}  // namespace
