#pragma once
#include "core/app/GameEventsListener.h"

#include <engine/loop/Routine.h>

namespace Vantu::App {

/// Plays one story level from its start, for `--level`: once start-up has
/// reached a content scene (the menu, or a new player's first battle), the
/// save's level is set to it, with the castles and the place in the location
/// that go with it, the level's battle scene loads with initialisation and
/// its game starts at once, with no match making or card selection. The
/// result is logged; the run goes on until its frames end.
class StoryLevelRun : public GameEventsListener {
public:
    /// Creates the run's object, kept across scene loads.
    static StoryLevelRun* Create(int level);

    void GameVictoryEvent() override { LogResult("Victory"); }
    void GameDefeatEvent() override { LogResult("Defeat"); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Play();
    /// The save put at the level's start: the castle it belongs to, its place in that castle's location.
    void PutSaveAt(int level) const;
    void LogResult(const char* result) const;

    int _level = 1;
    float _startTime = 0.0f;
};

}  // namespace Vantu::App
