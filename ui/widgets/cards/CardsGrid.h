#pragma once
#include "ui/framework/lists/ItemsList.h"
#include "ui/widgets/cards/UnitCard.h"

#include <engine/core/GameObject.h>
#include <engine/core/Ref.h>
#include <engine/core/Transform.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/layout/LayoutGroup.h>

#include <typeindex>
#include <vector>

namespace Vantu::UI {

/// Unit cards spread over rows of at most three. The cards are dealt to
/// the rows round-robin when the grid is enabled, and the short rows are
/// moved to the ends, alternately bottom and top, so a lone short row
/// ends up last and two short rows frame the full ones. Rows are copies of
/// a row template, made as needed and destroyed when the grid is disabled.
class CardsGrid : public ItemsList<UnitCard> {
public:
    /// Cards per row.
    static constexpr int MAX_AMOUNT_CHILD = 3;

    std::type_index GetItemType() const override;

    /// A card of the kind with the click handler (or none); it joins a row
    /// at the next Refresh, that is when the grid is enabled.
    UnitCard* CreateCard(MortalEntityType entityType, UnitCard::ClickHandler onClick);
    /// Deals the cards to the rows, orders the rows and lays them out now.
    void Refresh();

    Transform* Holder() const { return _holder.Get(); }
    /// The rows made so far, in the order they were made.
    const std::vector<Ref<GameObject>>& Lines() const { return _lines; }

    VANTU_FIELDS(ItemsList<UnitCard>, _holder, _customReference, _verticalContent, _horizontalContent)
    const char* TypeName() const override { return "CardsGrid"; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Transform> _holder;
    /// Optional: a card template whose class replaces the plain card.
    Ref<UnitCard> _customReference;
    /// Stacks the rows.
    Ref<LayoutGroup> _verticalContent;
    /// The row template, kept inactive.
    Ref<GameObject> _horizontalContent;
    std::vector<Ref<GameObject>> _lines;

private:
    void MakeRows(int count);
    void DealCards();
    void OrderRows();
};

}  // namespace Vantu::UI
