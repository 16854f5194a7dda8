/*
 * Lays unit cards out in rows cloned from an inactive template. Enabling the grid runs Refresh,
 * which makes enough rows, deals the cards over them, reorders the short rows and then forces the
 * layout. Disabling drops the rows, so the next enable builds them anew. Cards created in between
 * stay undealt until Refresh runs again.
 */
#include "ui/widgets/cards/CardsGrid.h"

#include "ui/widgets/UIHelper.h"

#include <engine/core/Object.h>
#include <engine/serialization/Instantiate.h>

#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Vantu::UI {

std::type_index CardsGrid::GetItemType() const {
    // typeid on the dereferenced pointer gives the runtime class, so a template of a derived card
    // selects that class.
    if (const UnitCard* reference = _customReference.Get()) return typeid(*reference);
    return typeid(UnitCard);
}

void CardsGrid::Awake() {
    ItemsList<UnitCard>::Awake();
    _lines.clear();
    if (GameObject* row = _horizontalContent.Get()) row->SetActive(false);
}

void CardsGrid::OnEnable() {
    ItemsList<UnitCard>::OnEnable();
    EnableLayout();
    Refresh();
}

void CardsGrid::OnDisable() {
    // The cards go back to their pool first, so destroying the rows never takes a card along.
    ItemsList<UnitCard>::OnDisable();
    for (const Ref<GameObject>& row : _lines) {
        if (GameObject* live = row.Get()) Object::Destroy(live);
    }
    _lines.clear();
}

UnitCard* CardsGrid::CreateCard(MortalEntityType entityType, UnitCard::ClickHandler onClick) {
    UnitCard* card = InstantiateItem();
    if (card != nullptr) card->Init(entityType, std::move(onClick), false);
    return card;
}

void CardsGrid::Refresh() {
    const int cards = ItemsCount();
    // Rounds up: 7 cards give (7 + 2) / 3 = 3 rows, and 0 cards give 2 / 3 = 0.
    MakeRows((cards + MAX_AMOUNT_CHILD - 1) / MAX_AMOUNT_CHILD);
    DealCards();
    OrderRows();
    UIHelper::ForceUpdateLayout(_verticalContent.Get());
}

void CardsGrid::MakeRows(int count) {
    GameObject* rowTemplate = _horizontalContent.Get();
    LayoutGroup* stack = _verticalContent.Get();
    if (rowTemplate == nullptr || stack == nullptr) return;
    // Rows are never removed here: the grid keeps the most it has needed.
    while (static_cast<int>(_lines.size()) < count) {
        GameObject* row = Instantiate(rowTemplate, stack->transform());
        // The template has been inactive since Awake, so its copy must be switched on.
        row->SetActive(true);
        _lines.emplace_back(row);
    }
}

void CardsGrid::DealCards() {
    std::vector<Transform*> rows;
    for (const Ref<GameObject>& row : _lines) {
        if (GameObject* live = row.Get()) rows.push_back(live->transform());
    }
    if (rows.empty()) return;
    const std::vector<UnitCard*> cards = GetItems();
    for (std::size_t i = 0; i < cards.size(); ++i) cards[i]->transform()->SetParent(rows[i % rows.size()], false);
}

void CardsGrid::OrderRows() {
    // Seven cards are dealt as rows of 3, 2 and 2; the second row then goes last and the third
    // first, giving 2, 3, 2. Only the siblings move, _lines keeps its order.
    bool toEnd = true;
    for (const Ref<GameObject>& row : _lines) {
        GameObject* live = row.Get();
        if (live == nullptr || live->transform()->childCount() > MAX_AMOUNT_CHILD - 1) continue;
        if (toEnd) {
            live->transform()->SetAsLastSibling();
        } else {
            live->transform()->SetAsFirstSibling();
        }
        toEnd = !toEnd;
    }
}

}  // namespace Vantu::UI
