#include "battle/screens/BattleScreenTypes.h"

#include "battle/screens/BattleFinishUI.h"
#include "battle/screens/BattleStartUI.h"
#include "battle/screens/CastleLootingUI.h"
#include "battle/screens/ComplexityViewUI.h"
#include "battle/screens/DefeatUI.h"
#include "battle/screens/GameUI.h"
#include "battle/screens/MatchMakingUI.h"
#include "battle/screens/PreBattleInfoUI.h"
#include "battle/screens/PreGameUI.h"
#include "battle/screens/VictoryUI.h"

#include <engine/serialization/TypeRegistry.h>

namespace Vantu::UI {

void RegisterBattleScreenTypes() {
    TypeRegistry::RegisterComponent<PreGameUI>("PreGameUI");
    TypeRegistry::RegisterComponent<GameUI>("GameUI");
    TypeRegistry::RegisterComponent<CastleLootingUI>("CastleLootingUI");
    TypeRegistry::RegisterComponent<BattleFinishUI>("BattleFinishUI");
    TypeRegistry::RegisterComponent<VictoryUI>("VictoryUI");
    TypeRegistry::RegisterComponent<DefeatUI>("DefeatUI");
    TypeRegistry::RegisterComponent<MatchMakingUI>("MatchMakingUI");
    TypeRegistry::RegisterComponent<PreBattleInfoUI>("PreBattleInfoUI");
    TypeRegistry::RegisterComponent<BattleStartUI>("BattleStartUI");
    TypeRegistry::RegisterComponent<ComplexityViewUI>("ComplexityViewUI");
}

}  // namespace Vantu::UI
