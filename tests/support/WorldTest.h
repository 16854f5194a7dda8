#pragma once
#include <gtest/gtest.h>

/// A fresh engine world for each test: the world is reset before and after
/// (every object and scene destroyed, routines and systems dropped, time and
/// frame source back to a fixed 1/60 s, every static reset run) and an
/// empty HookProbe log.
class WorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};
