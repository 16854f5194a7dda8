#pragma once
#include "ui/framework/panels/UIElement.h"

#include <engine/core/Ref.h>
#include <engine/math/Vector3.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

class RectTransform;
class Text;

namespace Vantu::UI {

class RewardsItem;

/// The finish screen's loot list: one pooled line per reward the level
/// paid, bricks first, then coins, then one wide line for the packs and
/// boosters, then the rest. The finish screen fills it after showing.
class RewardsContainer : public UIElement {
public:
    /// Some in-level reward has a count other than 0.
    bool TryShow() const;
    /// Places and heads the list for the result, then builds its lines.
    void InitItems();
    /// Empties the list; with `desposeCards` every line goes back to its pool.
    void ClearItems(bool desposeCards);
    /// The lines in display order.
    std::vector<RewardsItem*> GetItems() const;
    ::RectTransform* GetParent() const { return _holder.Get(); }

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "RewardsContainer"; }

private:
    void PlaceAndHead();
    void CreateItems();
    void MovePackLineLast();

    Ref<::RectTransform> _holder;
    Ref<::Text> _header;
    Vector3 _victoryPosition;
    Vector3 _defeatPosition;
    std::vector<Ref<RewardsItem>> items;
};

}  // namespace Vantu::UI
