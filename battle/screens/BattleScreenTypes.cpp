/*
 * Fills the type registry with the component classes that make up the battle's interface: whole
 * screens, popups, the parts of the finish screen and the small items of the battle display. Each
 * class is paired with a string name, so that code holding only the name can reach the type
 * through the registry. The work is one flat run of calls with no state of its own, and it ends by
 * handing over to the powerup screens' own registration.
 */
#include "battle/screens/BattleScreenTypes.h"

#include "battle/screens/BattleFinishUI.h"
#include "battle/screens/BattleStartUI.h"
#include "battle/screens/CastleLootingBarUI.h"
#include "battle/screens/CastleLootingUI.h"
#include "battle/screens/ComplexityViewUI.h"
#include "battle/screens/DefeatUI.h"
#include "battle/screens/DefenseLevelUI.h"
#include "battle/screens/GameUI.h"
#include "battle/screens/LevelTimerUI.h"
#include "battle/screens/MatchMakingUI.h"
#include "battle/screens/PreBattleInfoUI.h"
#include "battle/screens/PreGameUI.h"
#include "battle/screens/Timer321UI.h"
#include "battle/screens/VictoryUI.h"
#include "battle/screens/finish/ClickHandleUI.h"
#include "battle/screens/finish/FinishUI.h"
#include "battle/screens/finish/MultiplierBarUI.h"
#include "battle/screens/finish/RewardsContainer.h"
#include "battle/screens/finish/RewardsItem.h"
#include "battle/screens/finish/RewardsItemWide.h"
#include "battle/screens/finish/RvTimer.h"
#include "battle/screens/finish/WinStreakCup.h"
#include "battle/screens/finish/WinStreakCupsContainer.h"
#include "battle/screens/hud/BattleSpeedUI.h"
#include "battle/screens/hud/BattleUI.h"
#include "battle/screens/hud/CompasItem.h"
#include "battle/screens/hud/CompasZone.h"
#include "battle/screens/hud/EnergyCloud.h"
#include "battle/screens/hud/OneShotCloud.h"
#include "battle/screens/hud/TargetCloud.h"
#include "battle/screens/powerups/PowerupsScreenTypes.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

// Each line gives the class twice, as the template argument and as a string, and the compiler
// checks only the first. A renamed class therefore keeps its old key until the string is changed
// too. For BattleFinishUI, BattleStartUI and CastleLootingBarUI the key is also what TypeName()
// returns, so the two have to change together.
void RegisterBattleScreenTypes() {
    TypeRegistry::RegisterComponent<PreGameUI>("PreGameUI");
    TypeRegistry::RegisterComponent<GameUI>("GameUI");
    TypeRegistry::RegisterComponent<CastleLootingUI>("CastleLootingUI");
    TypeRegistry::RegisterComponent<CastleLootingBarUI>("CastleLootingBarUI");
    TypeRegistry::RegisterComponent<BattleFinishUI>("BattleFinishUI");
    TypeRegistry::RegisterComponent<VictoryUI>("VictoryUI");
    TypeRegistry::RegisterComponent<DefeatUI>("DefeatUI");
    TypeRegistry::RegisterComponent<MatchMakingUI>("MatchMakingUI");
    TypeRegistry::RegisterComponent<PreBattleInfoUI>("PreBattleInfoUI");
    TypeRegistry::RegisterComponent<LevelTimerUI>("LevelTimerUI");
    TypeRegistry::RegisterComponent<Timer321UI>("Timer321UI");
    TypeRegistry::RegisterComponent<DefenseLevelUI>("DefenseLevelUI");
    TypeRegistry::RegisterComponent<FinishUI>("FinishUI");
    TypeRegistry::RegisterComponent<RewardsContainer>("RewardsContainer");
    TypeRegistry::RegisterComponent<RewardsItem>("RewardsItem");
    TypeRegistry::RegisterComponent<RewardsItemWide>("RewardsItemWide");
    TypeRegistry::RegisterComponent<MultiplierBarUI>("MultiplierBarUI");
    TypeRegistry::RegisterComponent<WinStreakCupsContainer>("WinStreakCupsContainer");
    TypeRegistry::RegisterComponent<WinStreakCup>("WinStreakCup");
    TypeRegistry::RegisterComponent<RvTimer>("RvTimer");
    TypeRegistry::RegisterComponent<ClickHandleUI>("ClickHandleUI");
    TypeRegistry::RegisterComponent<BattleStartUI>("BattleStartUI");
    TypeRegistry::RegisterComponent<ComplexityViewUI>("ComplexityViewUI");
    TypeRegistry::RegisterComponent<BattleUI>("BattleUI");
    TypeRegistry::RegisterComponent<BattleSpeedUI>("BattleSpeedUI");
    // The spelling with one "s" is part of the key here and in the next line, so correcting it in
    // the class alone would leave the string behind.
    TypeRegistry::RegisterComponent<CompasZone>("CompasZone");
    TypeRegistry::RegisterComponent<CompasItem>("CompasItem");
    TypeRegistry::RegisterComponent<EnergyCloud>("EnergyCloud");
    TypeRegistry::RegisterComponent<TargetCloud>("TargetCloud");
    TypeRegistry::RegisterComponent<OneShotCloud>("OneShotCloud");
    // The powerup screens keep their own list, so a new one belongs there; this call makes a
    // single call to RegisterBattleScreenTypes cover both lists.
    RegisterPowerupsScreenTypes();
}

}  // namespace Vantu::UI
