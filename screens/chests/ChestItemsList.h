#pragma once
#include "core/managers/ChestsManager.h"
#include "screens/chests/ChestItem.h"
#include "ui/framework/lists/ItemsList.h"

namespace Vantu::UI {

/// The menu's three chest slots, rebuilt from the chests manager when the
/// list is enabled and on every chest added, started, readied or opened
/// while it is.
class ChestItemsList : public ItemsList<ChestItem> {
public:
    void Subscribe() override;
    void Unsubscribe() override;

    /// Nothing unless the list is active, enabled and set up.
    void CreateList();
    ChestItem* CreateItem(Managers::ChestData* chestData, int index);

    const char* TypeName() const override { return "ChestItemsList"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnChestChanged(Managers::ChestData*) { CreateList(); }

    bool _listInited = false;
};

}  // namespace Vantu::UI
