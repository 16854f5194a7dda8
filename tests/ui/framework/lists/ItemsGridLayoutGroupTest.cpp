#include "ui/framework/lists/ItemsGridLayoutGroup.h"
#include "ui/widgets/UIHelper.h"

#include "tests/support/WorldTest.h"

#include <engine/core/GameObject.h>
#include <engine/ui/RectTransform.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Vantu::UI::ItemsGridLayoutGroup;
using Vantu::UI::UIHelper;

namespace {

/// Cells of 100 × 100 with a spacing of 10 and a padding of 5 on every side,
/// three fixed columns.
class ItemsGridTest : public WorldTest {
protected:
    ItemsGridLayoutGroup* MakeGrid(int cells, TextAnchor alignment, GridLayoutGroup::Corner corner) {
        GameObject* object = GameObject::Create<RectTransform>("Grid");
        auto* grid = object->AddComponent<ItemsGridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetSpacing({10, 10});
        grid->SetPadding(RectOffset{5, 5, 5, 5});
        grid->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
        grid->SetConstraintCount(3);
        grid->SetChildAlignment(alignment);
        grid->SetStartCorner(corner);
        _cells.clear();
        for (int i = 0; i < cells; ++i) {
            GameObject* cell = GameObject::Create<RectTransform>("Cell" + std::to_string(i), object->transform());
            _cells.push_back(static_cast<RectTransform*>(cell->transform()));
        }
        UIHelper::ForceUpdateLayout(grid);
        return grid;
    }
    /// The cell's left edge and top edge as insets from the group's top-left corner.
    float Left(int i) const { return _cells[i]->anchoredPosition().x - 100.0f * _cells[i]->pivot().x; }
    float Top(int i) const { return -_cells[i]->anchoredPosition().y - 100.0f * (1.0f - _cells[i]->pivot().y); }

private:
    std::vector<RectTransform*> _cells;
};

TEST_F(ItemsGridTest, AnIncompleteLastRowIsCentredOnItsOwnAndTheGroupFitsItsCells) {
    ItemsGridLayoutGroup* grid = MakeGrid(7, TextAnchor::UpperCenter, GridLayoutGroup::Corner::UpperLeft);

    // Three cells and three spacings wide, plus the padding; three rows likewise.
    EXPECT_EQ(grid->rectTransform()->rect().size(), Vector2(340, 340));
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(Left(i), 10.0f + 110.0f * static_cast<float>(i % 3));
        EXPECT_FLOAT_EQ(Top(i), 5.0f + 110.0f * static_cast<float>(i / 3));
    }
    EXPECT_FLOAT_EQ(Left(6), 120.0f);  // under the middle cell
    EXPECT_FLOAT_EQ(Top(6), 225.0f);
}

TEST_F(ItemsGridTest, AFullLastRowIsPlacedLikeTheOthers) {
    ItemsGridLayoutGroup* grid = MakeGrid(6, TextAnchor::UpperCenter, GridLayoutGroup::Corner::UpperLeft);
    EXPECT_EQ(grid->rectTransform()->rect().size(), Vector2(340, 230));
    for (int i = 3; i < 6; ++i) EXPECT_FLOAT_EQ(Left(i), 10.0f + 110.0f * static_cast<float>(i % 3));
}

TEST_F(ItemsGridTest, AMirroredCornerFillsTheLastRowFromItsOwnFarEnd) {
    MakeGrid(8, TextAnchor::UpperCenter, GridLayoutGroup::Corner::UpperRight);
    EXPECT_FLOAT_EQ(Left(0), 230.0f);
    EXPECT_FLOAT_EQ(Left(2), 10.0f);
    // Two cells centred: 65 and 175, the first on the right, both inside the
    // group (340 wide); mirrored against the whole block they would stand at
    // 285 and 175, past its right edge.
    EXPECT_FLOAT_EQ(Left(6), 175.0f);
    EXPECT_FLOAT_EQ(Left(7), 65.0f);
}

}  // namespace
