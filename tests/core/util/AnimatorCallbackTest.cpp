/*
 * Checks that one call of Callback on the relay reaches both a listener wired in a JSON template
 * and one added in code. The first is observed through the speed of the director on the child
 * object, the second through a counter.
 */
#include "core/util/AnimatorCallback.h"

#include "tests/core/util/SceneComponentsFixture.h"

#include <engine/animation/PlayableDirector.h>
#include <engine/core/Delegate.h>
#include <engine/core/Transform.h>
#include <engine/loop/World.h>

namespace {

using AnimatorCallbackTest = SceneComponentsTest;

TEST_F(AnimatorCallbackTest, CallbackRaisesTheListenersWiredInDataAndCode) {
    // The template wires the relay to a timeline speed's "UpdateSpeed".
    GameObject* root = Spawn("Relay", R"({"name": "Relay", "components": [
        {"type": "AnimatorCallback", "OnCallback": [{"target": {"ref": "Timeline", "type": "TimelineSpeed"},
                                                     "method": "UpdateSpeed"}]}],
      "children": [{"name": "Timeline", "components": [{"type": "PlayableDirector"},
                                                       {"type": "TimelineSpeed", "_speed": 0.5}]}]})");
    ASSERT_NE(root, nullptr);
    auto* relay = root->GetComponent<AnimatorCallback>();
    auto* director = root->transform()->Find("Timeline")->gameObject()->GetComponent<PlayableDirector>();
    ASSERT_NE(relay, nullptr);
    ASSERT_NE(director, nullptr);
    int calls = 0;
    relay->OnCallback.AddListener(Handler<>::Closure(1, [&calls] { ++calls; }, "count"));

    // The speed must still be 1 here, otherwise the 0.5 below would not prove that the callback
    // set it. For that reason no frame is stepped after Spawn.
    ASSERT_DOUBLE_EQ(director->rootPlayableSpeed(0), 1.0);  // Start has not run yet
    relay->Callback();
    EXPECT_DOUBLE_EQ(director->rootPlayableSpeed(0), 0.5);
    EXPECT_EQ(calls, 1);
}

}  // namespace
