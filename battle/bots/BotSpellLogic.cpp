#include "battle/bots/BotSpellLogic.h"

#include "battle/bots/BotBrain.h"
#include "battle/drawing/SpellsManager.h"
#include "core/app/BattleSequence.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/util/ArrayExtension.h"
#include "core/util/Debug.h"
#include "entities/combat/spells/SpellEntity.h"
#include "entities/framework/CharacterManager.h"
#include "entities/framework/army/ArmyController.h"
#include "entities/framework/army/ArmyManager.h"
#include "entities/units/Character.h"
#include "entities/units/StatsManager.h"

#include <engine/core/Transform.h>
#include <engine/math/Random.h>

#include <algorithm>
#include <cstddef>
#include <string>

namespace Vantu {

namespace {

constexpr std::size_t CLUSTER_CAPACITY = 30;
/// How far from one of its own characters the default logic casts.
constexpr float DEFAULT_SPELL_SPREAD = 5.0f;
/// The caster's own side needs more characters than this for a rage.
constexpr std::ptrdiff_t RAGE_MIN_OWN_CHARACTERS = 4;
/// The game config's default, for a world without one.
constexpr int DEFAULT_MIN_UNITS_FOR_SPELL = 5;

/// The spell delay and aim of every bot come from the brain playing the
/// enemy side; null outside a battle or before that brain is made.
BotBrain* EnemyBrain() {
    IBattleSequence* sequence = BattleSequence::Instance();
    if (sequence == nullptr) return nullptr;
    const auto& brains = sequence->AliveBotBrains();
    const auto found = brains.find(ArmyType::Enemy);
    return found != brains.end() ? found->second.Get() : nullptr;
}

Vector3 EnemySpellSpreading() {
    BotBrain* brain = EnemyBrain();
    return brain != nullptr ? brain->GetSpellSpreading() : Vector3{};
}

const Entities::ArmyController* ArmyOf(ArmyType side) {
    const auto& armies = Managers::ArmyManager::Armies();
    const auto found = armies.find(side);
    return found != armies.end() ? found->second.get() : nullptr;
}

/// The side's characters that still exist, into `characters` (cleared first).
void CollectCharacters(ArmyType side, std::vector<Entities::MortalEntity*>& characters) {
    characters.clear();
    const Entities::ArmyController* army = ArmyOf(side);
    if (army == nullptr) return;
    for (const Ref<Entities::Character>& character : army->AllCharacters()) {
        if (Entities::Character* live = character.Get()) characters.push_back(live);
    }
}

int MinUnitsCountForBotSpell() {
    const GameConfig* config = Configs::Get<GameConfig>();
    return config != nullptr ? config->MinUnitsCountForBotSpell : DEFAULT_MIN_UNITS_FOR_SPELL;
}

}  // namespace

// The logic.

void BotSpellLogic::Init(MortalEntityType spellType, Vantu::ArmyType armyType) {
    SpellType = spellType;
    ArmyType = armyType;
    ResetInternalTimer();
}

Entities::SpellEntity* BotSpellLogic::UseSpell(const Vector3& position) {
    Entities::MortalEntity* made = Managers::CharacterManager::CreateMortalEntity(ArmyType, SpellType);
    auto* spell = dynamic_cast<Entities::SpellEntity*>(made);
    if (spell == nullptr) {
        Debug::LogError(std::string("BotSpellLogic: no spell entity could be made for ") + ToString(SpellType));
        // Waiting out the delay again keeps a failing cast from being retried every frame.
        ResetInternalTimer();
        return nullptr;
    }
    spell->transform()->SetPosition(position);
    spell->ApplySpell(position);
    Managers::SpellsManager::ResetSpellTime(ArmyType, SpellType);
    ResetInternalTimer();
    ++_usesCount;
    return spell;
}

void BotSpellLogic::UpdateSpell(float deltaTime) {
    // The timer holds while no use is left or the side's own reload runs.
    if (_usesCount >= _maxUseCount || !Managers::SpellsManager::IsSpellReady(ArmyType, SpellType)) return;
    InternalTimerTick(deltaTime);
    if (!InternalTimerIsOver()) return;
    Vector3 position;
    if (TryUseSpell(position)) UseSpell(position);
}

void BotSpellLogic::ResetInternalTimer() {
    BotBrain* brain = EnemyBrain();
    _internalUseTime = brain != nullptr ? brain->GetSpellDelay() : 0.0f;
}

// The cluster.

BotClusterSpellLogic::BotClusterSpellLogic() { _charactersCluster.reserve(CLUSTER_CAPACITY); }

void BotClusterSpellLogic::Init(MortalEntityType spellType, Vantu::ArmyType armyType) {
    BotSpellLogic::Init(spellType, armyType);
    // A spell without settings cannot be cast either; its radius finds no cluster.
    _spellRadius = Managers::StatsManager::HasData(spellType)
                       ? Managers::StatsManager::GetStats(spellType, armyType).AttackRadius
                       : 0.0f;
}

bool BotClusterSpellLogic::TryUseSpell(Vector3& position) {
    CollectCharacters(_targetArmy, _charactersCluster);
    Vector3 center;
    const bool found = TryFindUnitsCluster(_charactersCluster, _spellRadius, center);
    // The list keeps its capacity, not the characters: they may be gone by the next try.
    _charactersCluster.clear();
    if (!found) {
        _internalUseTime = REFIND_CLUSTER_DELAY;
        return false;
    }
    position = center + EnemySpellSpreading();
    return true;
}

bool BotClusterSpellLogic::TryFindUnitsCluster(const std::vector<Entities::MortalEntity*>& characters, float radius,
                                               Vector3& center) {
    center = Vector3{};
    const float sqrRadius = radius * radius;
    int best = 0;
    for (const Entities::MortalEntity* candidate : characters) {
        if (candidate == nullptr) continue;
        const Vector3 at = candidate->Position();
        int near = 0;
        for (const Entities::MortalEntity* other : characters) {
            if (other == nullptr || other == candidate) continue;
            if ((other->Position() - at).sqrMagnitude() <= sqrRadius) ++near;
        }
        // Strictly more: the earlier character keeps a tie.
        if (near > best) {
            best = near;
            center = at;
        }
    }
    return best >= MinUnitsCountForBotSpell();
}

bool BotRageClusterSpell::TryUseSpell(Vector3& position) {
    position = Vector3{};
    const Entities::ArmyController* own = ArmyOf(ArmyType);
    if (own == nullptr) return false;
    const auto& characters = own->AllCharacters();
    const auto live = std::count_if(characters.begin(), characters.end(),
                                    [](const Ref<Entities::Character>& character) { return character.Get() != nullptr; });
    if (live <= RAGE_MIN_OWN_CHARACTERS) return false;
    return BotClusterSpellLogic::TryUseSpell(position);
}

bool BotDefaultSpellLogic::TryUseSpell(Vector3& position) {
    std::vector<Entities::MortalEntity*> own;
    CollectCharacters(ArmyType, own);
    if (own.empty()) return false;
    Vector3 offset = Random::insideUnitSphere() * DEFAULT_SPELL_SPREAD;
    offset.y = 0.0f;
    position = ArrayExtension::Random(own)->Position() + offset;
    return true;
}

}  // namespace Vantu
