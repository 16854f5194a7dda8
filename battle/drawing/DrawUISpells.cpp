// The spell half of the drawing part: a selected spell card's spell is
// made under the finger, follows it, and is cast where the finger lifts.
#include "battle/drawing/DrawUI.h"

#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/SpellCard.h"
#include "battle/drawing/SpellsManager.h"
#include "battle/drawing/SpellsUI.h"
#include "core/app/Services.h"
#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/managers/InventoryManager.h"
#include "core/services/input/IInputService.h"
#include "entities/combat/spells/SpellEntity.h"
#include "entities/framework/CharacterManager.h"

#include <engine/core/Transform.h>
#include <engine/physics/RaycastHit.h>

namespace Vantu::UI {

namespace {

// An instant spell needs no aim: it is made here and cast at once.
constexpr Vector3 INSTANT_SPELL_POSITION{0.0f, 1.0f, 0.0f};

// Without a config the mask is 0, which selects no layer, so no aiming ray can hit.
int SpellUsageMask() {
    const GameConfig* config = Configs::Get<GameConfig>();
    return config != nullptr ? static_cast<int>(config->SpellUsageMask) : 0;
}

}  // namespace

void DrawUI::UpdateSpellsDraw(SpellCard* card) {
    const MortalEntityType spellType = card->SpellType();
    // The instant spell is made on one frame; the next finds it in _currentSpell, skips this
    // branch and casts it at the end, unless a press is being followed.
    if (_currentSpell.Get() == nullptr && spellType == MortalEntityType::RageSpell) {
        if (Entities::SpellEntity* spell = CreateSpell(spellType)) {
            spell->transform()->SetPosition(INSTANT_SPELL_POSITION);
            spell->UpdateAim(INSTANT_SPELL_POSITION);
        }
        return;
    }
    const IInputService* input = Services::Input();
    if (_stroking && input != nullptr && input->IsPressed()) {
        RaycastHit hit;
        // When the ray misses, a spell already made stays at its last aimed point and is not cast.
        if (!RaycastFromCamera(hit, SpellUsageMask())) return;
        Entities::SpellEntity* spell = _currentSpell.Get();
        if (spell == nullptr) spell = CreateSpell(spellType);
        if (spell == nullptr) return;
        spell->transform()->SetPosition(hit.point);
        spell->UpdateAim(hit.point);
        return;
    }
    // Reached once no press is followed. EndStroke only clears the flag, so this is where a
    // release turns into a cast.
    if (_currentSpell.Get() != nullptr) CastSpell();
}

Entities::SpellEntity* DrawUI::CreateSpell(MortalEntityType spellType) {
    Entities::MortalEntity* made = Managers::CharacterManager::CreateMortalEntity(ArmyType::Player, spellType);
    // Null when nothing was made or the result is not a spell; both callers check for it.
    auto* spell = dynamic_cast<Entities::SpellEntity*>(made);
    _currentSpell = spell;
    return spell;
}

void DrawUI::CastSpell() {
    Entities::SpellEntity* spell = _currentSpell.Get();
    // Forgotten before it is applied, so that if the cast leads to OnDisable, the spell is not
    // returned there as an uncast one.
    _currentSpell = nullptr;
    if (spell == nullptr) return;
    // Read before the cast, so the steps after ApplySpell no longer need the spell object.
    const MortalEntityType spellType = spell->GetMortalEntityType();
    spell->ApplySpell(spell->transform()->position());
    Managers::SpellsManager::ResetSpellTime(ArmyType::Player, spellType);
    if (Managers::InventoryManager::IsSpellConsumable(spellType)) {
        Managers::InventoryManager::SpellUsed(spellType, CurrencyFlowReason::Progression, CurrencyFlowPlace::Gameplay);
    }
    if (SpellsUI* bar = SpellsUI::Instance()) bar->OnSpellUsed();
    if (HandCardsUI* hand = HandCardsUI::Instance()) hand->SelectLastCard();
}

}  // namespace Vantu::UI
