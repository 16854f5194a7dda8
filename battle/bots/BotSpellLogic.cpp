#include "battle/bots/BotSpellLogic.h"

namespace Vantu {

// STAND-IN: bots (the spell logics come with the brains)
void BotSpellLogic::Init(MortalEntityType spellType, Vantu::ArmyType armyType) {
    SpellType = spellType;
    ArmyType = armyType;
}

Entities::SpellEntity* BotSpellLogic::UseSpell(const Vector3& position) {
    (void)position;
    return nullptr;
}

void BotSpellLogic::UpdateSpell(float deltaTime) { (void)deltaTime; }

void BotSpellLogic::ResetInternalTimer() {}

void BotClusterSpellLogic::Init(MortalEntityType spellType, Vantu::ArmyType armyType) {
    BotSpellLogic::Init(spellType, armyType);
}

bool BotClusterSpellLogic::TryUseSpell(Vector3& position) {
    (void)position;
    return false;
}

bool BotClusterSpellLogic::TryFindUnitsCluster(const std::vector<Entities::MortalEntity*>& characters, float radius,
                                               Vector3& center) {
    (void)characters;
    (void)radius;
    center = Vector3{};
    return false;
}

bool BotRageClusterSpell::TryUseSpell(Vector3& position) { return BotClusterSpellLogic::TryUseSpell(position); }

bool BotDefaultSpellLogic::TryUseSpell(Vector3& position) {
    (void)position;
    return false;
}

}  // namespace Vantu
