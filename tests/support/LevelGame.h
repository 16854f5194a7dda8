#pragma once
// A game service that only answers the player's level (5 unless set); every
// other question gets the interface's "not yet". Fakes that answer more
// derive from it.

#include "core/app/IGameService.h"

namespace TestSupport {

class LevelGame : public Vantu::IGameService {
public:
    explicit LevelGame(int level = 5) : level(level) {}

    void Init() override {}
    void DeInit() override {}
    int Level() const override { return level; }

    int level;
};

/// Counts the game starts.
class StartCountingGame : public LevelGame {
public:
    explicit StartCountingGame(int level = 10) : LevelGame(level) {}
    void StartGame() override { ++starts; }

    int starts = 0;
};

}  // namespace TestSupport
