#pragma once

namespace Vantu::UI {

/// The main menu bar's buttons, each opening one menu view.
enum class MenuButtonType { None = 0, Battle = 1, Inventory = 2, Leaderboard = 3, Shop = 4, PreludeSeason = 5 };

}  // namespace Vantu::UI
