#pragma once
#include <cstdint>

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::Managers {

/// The stage of a held chest. Stored as its number.
enum class ChestState : int {
    None = 0,
    New = 1,
    InQueue = 2,
    InProgress = 3,
    Ready = 4,
};

/// One chest the player holds, as stored in the chests save; the chests
/// manager names it as its nested `ChestData`.
class ChestData {
public:
    Managers::ChestState ChestState = Managers::ChestState::New;
    /// Game time when opening started; -1 before.
    std::int64_t OpenStartsAt = -1;
    /// Seconds taken off the opening time.
    std::int64_t TimeReducing = 0;
    int SettingsIndex = 0;

    ChestData() = default;
    explicit ChestData(int settingsIndex) : SettingsIndex(settingsIndex) {}

    VANTU_RECORD(ChestState, OpenStartsAt, TimeReducing, SettingsIndex)
};

}  // namespace Vantu::Managers
