#include "battle/drawing/ArmySpells.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/events/GameEvents.h"
#include "core/managers/InventoryManager.h"
#include "entities/units/MortalEntityExtensions.h"
#include "entities/units/StatsManager.h"

#include <engine/text/Format.h>

#include <algorithm>
#include <stdexcept>

namespace Vantu {

namespace {

// Just below full, so a card of a spell that cannot be cast never looks ready.
constexpr float NO_USES_PROGRESS = 0.9999f;

bool IsConsumableWithoutUses(MortalEntityType spellType) {
    return Managers::InventoryManager::IsSpellConsumable(spellType) &&
           Managers::InventoryManager::GetSpellUsesCount(spellType) <= 0;
}

bool IsSpellSubType(MortalEntityType type) {
    // A kind without an entity class (None) or without a group is no spell either.
    return MortalEntityExtensions::GetMortalEntitySubTypeOrNone(type) == MortalEntityType::Spell;
}

}  // namespace

float ArmySpells::FirstSpellTimeMultiplier() {
    const GameConfig* config = Configs::Get<GameConfig>();
    return config != nullptr ? config->FirstSpellTimeMultiplier : 1.0f;
}

void ArmySpells::SpellInfo::MinusTime(float seconds) {
    EstimateTime = std::clamp(EstimateTime - seconds, 0.0f, std::max(ReloadTime, 0.0f));
    if (EstimateTime > 0.0f || IsReady || IsConsumableWithoutUses(SpellType)) return;
    IsReady = true;
    Raise(GameEvents::OnSpellReady, ArmyType, SpellType);
}

void ArmySpells::SpellInfo::ResetTime(float multiplier) {
    LastTimeMultiplier = multiplier;
    EstimateTime = ReloadTime * multiplier;
    IsReady = EstimateTime <= 0.0f;
}

float ArmySpells::SpellInfo::Get01Progress() const {
    if (IsConsumableWithoutUses(SpellType)) return NO_USES_PROGRESS;
    const float full = ReloadTime * LastTimeMultiplier;
    // A timer of no length (a multiplier of 0) is full at once.
    if (full <= 0.0f) return 1.0f;
    return 1.0f - EstimateTime / full;
}

ArmySpells::SpellInfo& ArmySpells::GetSpell(MortalEntityType spellType) {
    SpellInfo* found = nullptr;
    if (TryGetSpell(spellType, found)) return *found;
    if (!IsSpellSubType(spellType)) {
        const std::string name = ToString(spellType);
        throw std::invalid_argument(::Format("You try add spell {0}, but {1} is not MortalEntityType.Spell subtype!",
                                             name, name));
    }
    SpellInfo info;
    info.SpellType = spellType;
    info.ArmyType = _armyType;
    info.ReloadTime = Managers::StatsManager::GetStats(spellType, _armyType).AttackInfo.AttackTime;
    info.ResetTime(FirstSpellTimeMultiplier());
    _spells.push_back(info);
    return _spells.back();
}

bool ArmySpells::TryGetSpell(MortalEntityType spellType, SpellInfo*& info) {
    for (SpellInfo& spell : _spells) {
        if (spell.SpellType != spellType) continue;
        info = &spell;
        return true;
    }
    info = nullptr;
    return false;
}

void ArmySpells::MinusTime(float seconds) {
    // By index: a ready listener may ask for a spell not seen yet, which appends.
    for (std::size_t i = 0; i < _spells.size(); ++i) _spells[i].MinusTime(seconds);
}

void ArmySpells::ResetTimer(float multiplier) {
    for (SpellInfo& spell : _spells) spell.ResetTime(multiplier);
}

void ArmySpells::ResetTimer(MortalEntityType spellType, float multiplier) { GetSpell(spellType).ResetTime(multiplier); }

}  // namespace Vantu
