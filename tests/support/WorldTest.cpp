/*
 * Clears the log after the reset, dropping hook calls logged during destruction.
 */
#include "WorldTest.h"

#include "HookProbe.h"

#include <engine/loop/World.h>

void WorldTest::SetUp() {
    World::Reset();
    HookProbe::log().clear();
}

void WorldTest::TearDown() {
    World::Reset();
    HookProbe::log().clear();
}
