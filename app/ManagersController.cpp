#include "app/ManagersController.h"

#include "battle/drawing/SpellsManager.h"
#include "battle/screens/PreBattleInfoUI.h"
#include "core/app/Services.h"
#include "core/services/ui/IUIController.h"
#include "battle/flow/TimeScaleManager.h"
#include "battle/powerups/PowerupsManager.h"
#include "core/managers/AvatarsManager.h"
#include "core/managers/LevelsManager.h"
#include "core/app/TimesManager.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/units/StatsManager.h"
#include "core/managers/CastleLootingManager.h"
#include "core/managers/InvasionsManager.h"
#include "meta/castle/CastlesManager.h"
#include "meta/progress/DorvCalculator.h"
#include "core/managers/MissionEnergyManager.h"
#include "core/managers/DifficultyManager.h"
#include "core/managers/DrawEnergyManager.h"
#include "core/managers/ChestsManager.h"
#include "core/managers/InventoryManager.h"
#include "core/managers/PvPManager.h"
#include "core/managers/StatisticManager.h"
#include "core/managers/TiersManager.h"
#include "meta/economy/LeaderboardManager.h"
#include "meta/economy/SkillsManager.h"
#include "meta/progress/PreludeSeasonManager.h"

#include <engine/core/StaticSlot.h>

#include <algorithm>
#include <set>

namespace Vantu::Managers {

namespace {
// The initialiser of a manager without code of its own: it subscribes
// nothing; each entry that names it is replaced by that manager's Init.
// STAND-IN: each manager whose entry names it
void NotWrittenYet() {}

void InitCastleLooting() {
    CastleLootingManager::GetQueries().IsSomeSpellAvailable = &SpellsManager::IsSomeSpellAvailable;
    CastleLootingManager::GetQueries().GetPlayerTier = &TiersManager::GetCurrentTier;
    CastleLootingManager::GetQueries().GetUserCurrentWinStreak = &StatisticManager::GetUserCurrentWinStreak;
    CastleLootingManager::GetQueries().IsInvasionsStarted = &InvasionsManager::IsInvasionsStarted;
    CastleLootingManager::GetQueries().IsMaxShieldsCount = &InvasionsManager::IsMaxShieldsCount;
    CastleLootingManager::Init();
}

void InitInvasions() {
    InvasionsManager::GetQueries().ManagersInitCompleted = &ManagersController::ManagersInitComplited;
    InvasionsManager::Init();
}

void InitPvP() {
    // The next match is offered on the menu, after the popups queued before it.
    PvPManager::GetPopups().OfferNextMatch = [](std::function<void()> start) {
        IUIController* ui = Services::UI();
        if (ui == nullptr) return;
        ui->ShowPopupQueued<UI::PreBattleInfoUI>(nullptr, [start](UI::PopupUI* popup) {
            static_cast<UI::PreBattleInfoUI*>(popup)->Init(start, UI::PreBattleInfoUI::PreBattleInfoType::PVP);
        });
    };
    // The ticket shop popup is not written yet: a match asked with no ticket does nothing.
    // STAND-IN: PvP tickets popup
    PvPManager::Init();
}

const std::vector<ManagersController::Initializer> INITIALIZERS{
    {"ArmyManager", &ArmyManager::Init},
    {"AvatarsManager", &AvatarsManager::Init},
    {"BotsManager", &NotWrittenYet},
    {"CastleLootingManager", &InitCastleLooting},
    {"CastlesManager", &CastlesManager::Init},
    {"CharacterManager", &CharacterManager::Init},
    {"ChestsManager::DorvCalculator", &DorvCalculator::Init},
    {"ChestsManager", &ChestsManager::Init},
    {"DailyOffersManager", &NotWrittenYet},
    {"DifficultyManager", &DifficultyManager::Init},
    {"DrawEnergyManager", &DrawEnergyManager::Init},
    {"ExtraBotsManager", &NotWrittenYet},
    // Its subscriptions are made by its Init, which start-up calls itself.
    {"FeedbackManager", &NotWrittenYet},
    {"InvasionsManager", &InitInvasions},
    {"InventoryManager", &InventoryManager::Init},
    {"JourneyManager", &JourneyManager::Init},
    {"LeaderboardManager", &LeaderboardManager::Init},
    {"LevelsManager", &LevelsManager::Init},
    {"ManagersController", &NotWrittenYet},
    {"MissionEnergyManager", &MissionEnergyManager::Init},
    {"OfferPurchasesManager", &NotWrittenYet},
    {"PowerupsManager", &PowerupsManager::Init},
    {"PreludeSeasonManager", &PreludeSeason::PreludeSeasonManager::Init},
    // The store starts from start-up's Initialize call, not from here.
    {"PurchasesManager", &NotWrittenYet},
    {"PvPManager", &InitPvP},
    {"RewardsManager", &NotWrittenYet},
    {"SkillsManager", &SkillsManager::Init},
    {"SpellsManager", &SpellsManager::Init},
    {"StatisticManager", &StatisticManager::Init},
    {"StatsManager", &StatsManager::Init},
    {"TiersManager", &TiersManager::Init},
    {"TimeScaleManager", &TimeScaleManager::Init},
    {"TimesManager", &TimesManager::Init},
    {"VIPManager", &NotWrittenYet},
    {"OfferHandler", &NotWrittenYet},
};

StaticSlot<bool> g_managersInitCompleted("ManagersController.initCompleted", false);
// Names of the managers whose initialiser has run (a set of names: looked up only).
StaticSlot<std::set<std::string>> g_ran("ManagersController.ran");

const ManagersController::Initializer* Find(const std::string& name) {
    auto it = std::find_if(INITIALIZERS.begin(), INITIALIZERS.end(),
                           [&name](const ManagersController::Initializer& entry) { return name == entry.name; });
    return it == INITIALIZERS.end() ? nullptr : &*it;
}

void Run(const ManagersController::Initializer& entry) {
    if (g_ran->count(entry.name) != 0) return;
    entry.init();
    // Marked only once it has succeeded: a failed initialiser is not one that ran.
    g_ran->insert(entry.name);
}
}  // namespace

void ManagersController::LoadMethod() { LoadMethod(INITIALIZERS); }

void ManagersController::LoadMethod(const std::vector<Initializer>& initializers) {
    for (const Initializer& entry : initializers) Run(entry);
    g_managersInitCompleted = true;
}

std::vector<std::string> ManagersController::GetInitializationTypes() {
    std::vector<std::string> names;
    names.reserve(INITIALIZERS.size());
    for (const Initializer& entry : INITIALIZERS) names.emplace_back(entry.name);
    return names;
}

bool ManagersController::ManagersInitComplited() { return *g_managersInitCompleted; }

bool ManagersController::EnsureInitialized(const std::string& name) {
    const Initializer* entry = Find(name);
    if (entry == nullptr) return false;
    Run(*entry);
    return true;
}

bool ManagersController::HasRun(const std::string& name) { return g_ran->count(name) != 0; }

const std::vector<ManagersController::Initializer>& ManagersController::Initializers() { return INITIALIZERS; }

}  // namespace Vantu::Managers
