// The per-frame hooks run from lists of the behaviours that have work: the
// calls must be those a walk over every behaviour in creation order would make.
#include <engine/core/Behaviour.h>
#include <engine/core/GameObject.h>
#include <engine/loop/World.h>

#include <gtest/gtest.h>
#include "tests/support/HookProbe.h"
#include "tests/support/WorldTest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using FrameHookLists = WorldTest;
using Log = std::vector<std::string>;

/// Declares its Update idle: only LateUpdate is called.
class LateOnly : public Behaviour {
public:
    // Must be set before the first step, because the hooks write through it unchecked.
    Log* log = nullptr;
    // hooks is a mask that replaces the one set before, so passing 0 makes every hook busy again.
    void DeclareIdle(std::uint8_t hooks) { SetIdleFrameHooks(hooks); }

protected:
    void Update() override { log->push_back("Update"); }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

// Picks the log entries with the given ending, in their order. Pass the leading dot: ".Update"
// leaves out "Early.LateUpdate", which "Update" would match.
Log Only(const std::string& what) {
    Log picked;
    for (const std::string& entry : HookProbe::log()) {
        if (entry.ends_with(what)) picked.push_back(entry);
    }
    return picked;
}

}  // namespace

TEST_F(FrameHookLists, AnIdleHookIsSkippedUntilDeclaredBusyAgain) {
    Log log;
    auto* idle = GameObject::Create("Idle")->AddComponent<LateOnly>();
    idle->log = &log;
    idle->DeclareIdle(Behaviour::UPDATE_HOOK);
    World::StepFrames(2);
    EXPECT_EQ(log, (Log{"LateUpdate", "LateUpdate"}));
    log.clear();
    idle->DeclareIdle(0);
    World::Step();
    EXPECT_EQ(log, (Log{"Update", "LateUpdate"}));
}

TEST_F(FrameHookLists, ABehaviourMadeLiveDuringAPassIsCalledOnlyIfItComesLater) {
    auto* early = GameObject::Create("Early")->AddComponent<HookProbe>();
    auto* middle = GameObject::Create("Middle")->AddComponent<HookProbe>();
    auto* late = GameObject::Create("Late")->AddComponent<HookProbe>();
    // Gets the Starts out of the way while all three are active, so that waking one later only
    // brings back its frame hooks.
    World::Step();  // the Starts
    early->gameObject()->SetActive(false);
    late->gameObject()->SetActive(false);
    bool woken = false;
    middle->onUpdate = [&](HookProbe&) {
        if (woken) return;
        woken = true;
        early->gameObject()->SetActive(true);
        late->gameObject()->SetActive(true);
    };
    HookProbe::log().clear();
    World::Step();
    // Middle wakes both during its own Update. The pass has already gone by Early's place, so
    // Early misses this Update, while Late is still ahead and gets it. LateUpdate is a new pass,
    // so there all three are called in creation order, not in the order they were woken.
    EXPECT_EQ(Only(".Update"), (Log{"Middle.Update", "Late.Update"}));
    EXPECT_EQ(Only(".LateUpdate"), (Log{"Early.LateUpdate", "Middle.LateUpdate", "Late.LateUpdate"}));

    // Deactivated during the pass before its turn: skipped in the same frame.
    middle->onUpdate = [&](HookProbe&) { late->gameObject()->SetActive(false); };
    HookProbe::log().clear();
    World::Step();
    // Early is called now, since it was active before this pass began.
    EXPECT_EQ(Only(".Update"), (Log{"Early.Update", "Middle.Update"}));
}

TEST_F(FrameHookLists, AParkedCopyWaitsForItsStartUntilItIsActiveAgain) {
    auto* parked = GameObject::Create("Parked")->AddComponent<HookProbe>();
    // The object goes inactive before any frame has run, so its Start is still pending, and it
    // must neither run nor be lost during the three frames below.
    parked->gameObject()->SetActive(false);  // before its Start
    World::StepFrames(3);
    EXPECT_TRUE(Only(".Start").empty());
    parked->gameObject()->SetActive(true);
    World::StepFrames(2);
    EXPECT_EQ(Only(".Start"), (Log{"Parked.Start"}));
    // Two updates in two frames mean that Start ran in the first frame after waking, ahead of that
    // frame's Update.
    EXPECT_EQ(Only(".Update").size(), 2u);
}
