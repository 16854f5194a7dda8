/*
 * Runs a fixed table of named initialisers, each at most once between resets. The bulk pass and
 * the request for a single manager both go through Run, which skips names already in the shared
 * set, so the two can be mixed in either order. A separate flag tells that a bulk pass reached its
 * end. The registered reset clears the set and the flag together, after which the initialisers can
 * run again.
 */
#include "core/app/ManagersController.h"

#include "core/app/TimesManager.h"
#include "meta/castles/CastlesManager.h"

#include <engine/core/StaticState.h>

#include <algorithm>
#include <set>

namespace Vantu::Managers {

namespace {
// Managers whose own code is not written yet: their initialisers subscribe
// nothing so far, and each is replaced by the manager's Init when it lands.
void ArmyManagerInit() {}
void AvatarsManagerInit() {}
void BotsManagerInit() {}
void CastleLootingManagerInit() {}
void CharacterManagerInit() {}
void DorvCalculatorInit() {}
void ChestsManagerInit() {}
void DailyOffersManagerInit() {}
void DifficultyManagerInit() {}
void DrawEnergyManagerInit() {}
void ExtraBotsManagerInit() {}
// The feedback manager's subscriptions are made by its Init, which start-up
// calls itself; the class has nothing else to set up.
void FeedbackManagerInit() {}
void InvasionsManagerInit() {}
void InventoryManagerInit() {}
void JourneyManagerInit() {}
void LeaderboardManagerInit() {}
void LevelsManagerInit() {}
void ManagersControllerInit() {}
void MissionEnergyManagerInit() {}
void OfferPurchasesManagerInit() {}
void PowerupsManagerInit() {}
void PreludeSeasonManagerInit() {}
// The store starts from start-up's Initialize call, not from here.
void PurchasesManagerInit() {}
void PvPManagerInit() {}
void RewardsManagerInit() {}
void SkillsManagerInit() {}
void SpellsManagerInit() {}
void StatisticManagerInit() {}
void StatsManagerInit() {}
void TiersManagerInit() {}
void TimeScaleManagerInit() {}
void VIPManagerInit() {}
void OfferHandlerInit() {}

// Table order is run order in the bulk pass: CastlesManager::Init comes before TimesManager::Init
// unless the latter was asked for by name earlier. The names are the keys of the run-once check,
// so they must be unique; a second entry with the same name would be skipped.
const std::vector<ManagersController::Initializer> INITIALIZERS{
    {"ArmyManager", &ArmyManagerInit},
    {"AvatarsManager", &AvatarsManagerInit},
    {"BotsManager", &BotsManagerInit},
    {"CastleLootingManager", &CastleLootingManagerInit},
    {"CastlesManager", &CastlesManager::Init},
    {"CharacterManager", &CharacterManagerInit},
    {"ChestsManager::DorvCalculator", &DorvCalculatorInit},
    {"ChestsManager", &ChestsManagerInit},
    {"DailyOffersManager", &DailyOffersManagerInit},
    {"DifficultyManager", &DifficultyManagerInit},
    {"DrawEnergyManager", &DrawEnergyManagerInit},
    {"ExtraBotsManager", &ExtraBotsManagerInit},
    {"FeedbackManager", &FeedbackManagerInit},
    {"InvasionsManager", &InvasionsManagerInit},
    {"InventoryManager", &InventoryManagerInit},
    {"JourneyManager", &JourneyManagerInit},
    {"LeaderboardManager", &LeaderboardManagerInit},
    {"LevelsManager", &LevelsManagerInit},
    {"ManagersController", &ManagersControllerInit},
    {"MissionEnergyManager", &MissionEnergyManagerInit},
    {"OfferPurchasesManager", &OfferPurchasesManagerInit},
    {"PowerupsManager", &PowerupsManagerInit},
    {"PreludeSeasonManager", &PreludeSeasonManagerInit},
    {"PurchasesManager", &PurchasesManagerInit},
    {"PvPManager", &PvPManagerInit},
    {"RewardsManager", &RewardsManagerInit},
    {"SkillsManager", &SkillsManagerInit},
    {"SpellsManager", &SpellsManagerInit},
    {"StatisticManager", &StatisticManagerInit},
    {"StatsManager", &StatsManagerInit},
    {"TiersManager", &TiersManagerInit},
    {"TimeScaleManager", &TimeScaleManagerInit},
    {"TimesManager", &TimesManager::Init},
    {"VIPManager", &VIPManagerInit},
    {"OfferHandler", &OfferHandlerInit},
};

// Set only by LoadMethod; initialising managers one by one leaves it false, even if every one has
// run.
bool g_managersInitCompleted = false;
// Names of the managers whose initialiser has run (a set of names: looked up only).
std::set<std::string> g_ran;

void RegisterReset() {
    StaticState::Register("ManagersController", [] {
        g_managersInitCompleted = false;
        g_ran.clear();
    });
}

// The match is exact, including case. The pointer leads into the constant table, which never
// changes size, so it stays valid.
const ManagersController::Initializer* Find(const std::string& name) {
    auto it = std::find_if(INITIALIZERS.begin(), INITIALIZERS.end(),
                           [&name](const ManagersController::Initializer& entry) { return name == entry.name; });
    return it == INITIALIZERS.end() ? nullptr : &*it;
}

// An initialiser may ask for another manager through EnsureInitialized, and the bulk pass then
// skips that one when it gets there. It must not ask for itself, directly or in a circle, because
// its own name is not marked yet.
void Run(const ManagersController::Initializer& entry) {
    if (g_ran.count(entry.name) != 0) return;
    RegisterReset();
    entry.init();
    // Marked only once it has succeeded: a failed initialiser is not one that ran.
    g_ran.insert(entry.name);
}
}  // namespace

void ManagersController::LoadMethod() { LoadMethod(INITIALIZERS); }

void ManagersController::LoadMethod(const std::vector<Initializer>& initializers) {
    // Needed here as well as in Run: with an empty list Run is never called, yet the flag below is
    // still set.
    RegisterReset();
    // An exception ends the pass with the flag unchanged. If the second of three entries throws,
    // the first stays marked, and a repeated call resumes at the second.
    for (const Initializer& entry : initializers) Run(entry);
    g_managersInitCompleted = true;
}

std::vector<std::string> ManagersController::GetInitializationTypes() {
    std::vector<std::string> names;
    names.reserve(INITIALIZERS.size());
    for (const Initializer& entry : INITIALIZERS) names.emplace_back(entry.name);
    return names;
}

bool ManagersController::ManagersInitComplited() { return g_managersInitCompleted; }

bool ManagersController::EnsureInitialized(const std::string& name) {
    const Initializer* entry = Find(name);
    // False means only that the built-in table lacks the name; a manager that ran earlier still
    // gives true.
    if (entry == nullptr) return false;
    Run(*entry);
    return true;
}

// Also true for names run from a caller's own list.
bool ManagersController::HasRun(const std::string& name) { return g_ran.count(name) != 0; }

const std::vector<ManagersController::Initializer>& ManagersController::Initializers() { return INITIALIZERS; }

}  // namespace Vantu::Managers
