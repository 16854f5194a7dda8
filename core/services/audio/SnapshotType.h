#pragma once

namespace Vantu {

/// The mixer snapshots the screens move the mix to; the mixer asset names
/// its snapshots exactly so. The "FreqCut" ones muffle the mix behind a
/// result screen or a popup.
enum class SnapshotType : int {
    Menu = 0,
    MenuFreqCut = 1,
    Battle = 2,
    BattleFreqCut = 3,
};

/// The snapshot's name in the mixer; "Menu" for a value outside the enumeration.
constexpr const char* SnapshotName(SnapshotType type) {
    switch (type) {
        case SnapshotType::MenuFreqCut: return "MenuFreqCut";
        case SnapshotType::Battle: return "Battle";
        case SnapshotType::BattleFreqCut: return "BattleFreqCut";
        default: return "Menu";
    }
}

}  // namespace Vantu
