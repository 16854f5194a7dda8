#include "WorldTest.h"

#include <engine/loop/World.h>

void WorldTest::SetUp() { World::Reset(); }

void WorldTest::TearDown() { World::Reset(); }
