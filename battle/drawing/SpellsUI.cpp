/*
 * Runs the bar of spell cards and its single selection. OnInit gives each card a click handler,
 * and each showing decides which cards are visible and clears the selection. A tap has to pass the
 * readiness test in OnCardClicked, while a direct call to SelectCard skips it. Selecting a spell
 * makes the hand drop its card.
 */
#include "battle/drawing/SpellsUI.h"

#include "battle/drawing/HandCardsUI.h"
#include "battle/drawing/SpellCard.h"
#include "battle/drawing/SpellsManager.h"
#include "core/managers/LevelsManager.h"

#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>

#include <initializer_list>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(SpellsUI, ScreenPartUI, _spellsCard)

namespace {

StaticSlot<Ref<SpellsUI>> g_instance("SpellsUI.instance");

}  // namespace

SpellsUI* SpellsUI::Instance() {
    SpellsUI* bar = g_instance->Get();
    if (bar == nullptr || !bar->IsShowed() || !bar->gameObject()->activeInHierarchy()) return nullptr;
    return bar;
}

void SpellsUI::OnEnable() {
    ScreenPartUI::OnEnable();
    *g_instance = Ref<SpellsUI>(this);
}

void SpellsUI::OnDestroy() {
    // Leaves the slot alone if a newer bar has taken it since.
    if (g_instance->Get() == this) g_instance->Reset();
    ScreenPartUI::OnDestroy();
}

void SpellsUI::OnInit() {
    ScreenPartUI::OnInit();
    Ref<SpellsUI> self(this);
    for (const Ref<SpellCard>& card : _spellsCard) {
        SpellCard* live = card.Get();
        // Entries without a live card are skipped here and in the other loops.
        if (live == nullptr) continue;
        live->Init([self](SpellCard* clicked) {
            if (SpellsUI* bar = self.Get()) bar->OnCardClicked(clicked);
        });
    }
}

void SpellsUI::OnShowed() {
    ScreenPartUI::OnShowed();
    ShowCards();
    DeselectCards();
}

void SpellsUI::ShowCards() {
    const bool spellsLevel = IsSpellAvailableAtThisLevel();
    for (const Ref<SpellCard>& card : _spellsCard) {
        SpellCard* live = card.Get();
        if (live == nullptr) continue;
        // Set both ways, so a card hidden at one showing comes back at a later one once its spell
        // is unlocked.
        live->gameObject()->SetActive(spellsLevel && Managers::SpellsManager::IsSpellAvailable(live->SpellType()));
    }
}

void SpellsUI::OnCardClicked(SpellCard* card) {
    // A tap on a reloading card changes nothing: the current selection, here or in the hand,
    // stays.
    if (card == nullptr || !Managers::SpellsManager::IsSpellReady(ArmyType::Player, card->SpellType())) return;
    SelectCard(card);
}

void SpellsUI::SelectCard(SpellCard* card) {
    // The old card loses its frame first, so selecting the same card again ends with the frame on.
    if (SpellCard* previous = _selectedCard.Get()) previous->SetSelected(false);
    _selectedCard = card;
    if (card == nullptr) return;
    card->SetSelected(true);
    if (HandCardsUI* hand = HandCardsUI::Instance()) hand->DeselectCards();
}

void SpellsUI::DeselectCards() {
    SelectCard(nullptr);
    // SelectCard cleared only the remembered card; this also removes a frame set by any other
    // route.
    for (const Ref<SpellCard>& card : _spellsCard) {
        if (SpellCard* live = card.Get()) live->SetSelected(false);
    }
}

bool SpellsUI::IsSpellAvailableAtThisLevel() const { return !Managers::LevelsManager::IsBonusLevel(); }

SpellCard* SpellsUI::FindCard(std::initializer_list<MortalEntityType> types) const {
    // The order of the cards decides, not the order of the types. If FireballConsumSpell stands
    // before FireballSpell in the bar, GetMeteorCard returns the FireballConsumSpell card. Hidden
    // cards are found too.
    for (const Ref<SpellCard>& card : _spellsCard) {
        SpellCard* live = card.Get();
        if (live == nullptr) continue;
        for (MortalEntityType type : types) {
            if (live->SpellType() == type) return live;
        }
    }
    return nullptr;
}

SpellCard* SpellsUI::GetMeteorCard() const {
    return FindCard({MortalEntityType::FireballSpell, MortalEntityType::FireballConsumSpell});
}

SpellCard* SpellsUI::GetArrowsHailCard() const { return FindCard({MortalEntityType::ArrowsHeilSpell}); }

SpellCard* SpellsUI::GetRageCard() const { return FindCard({MortalEntityType::RageSpell}); }

}  // namespace Vantu::UI
