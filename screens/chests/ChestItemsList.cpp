/*
 * Builds the row by clearing it and creating one item per allowed slot, with no patching of single
 * slots. Enabling the list and the four chest events all end in CreateList, so any change to the
 * chests gives the items new pointers into the manager's vector.
 */
#include "screens/chests/ChestItemsList.h"

#include "core/events/GameEvents.h"

namespace Vantu::UI {

using Managers::ChestsManager;

void ChestItemsList::Subscribe() {
    ItemsList<ChestItem>::Subscribe();
    GameEvents::OnChestOpened = GameEvents::OnChestOpened + HANDLER(this, ChestItemsList::OnChestChanged);
    GameEvents::OnChestReady = GameEvents::OnChestReady + HANDLER(this, ChestItemsList::CreateList);
    GameEvents::OnChestOpenStart = GameEvents::OnChestOpenStart + HANDLER(this, ChestItemsList::CreateList);
    GameEvents::OnChestAdded = GameEvents::OnChestAdded + HANDLER(this, ChestItemsList::OnChestChanged);
}

void ChestItemsList::Unsubscribe() {
    // Each removal must name the same event and method as its addition in Subscribe.
    GameEvents::OnChestOpened = GameEvents::OnChestOpened - HANDLER(this, ChestItemsList::OnChestChanged);
    GameEvents::OnChestReady = GameEvents::OnChestReady - HANDLER(this, ChestItemsList::CreateList);
    GameEvents::OnChestOpenStart = GameEvents::OnChestOpenStart - HANDLER(this, ChestItemsList::CreateList);
    GameEvents::OnChestAdded = GameEvents::OnChestAdded - HANDLER(this, ChestItemsList::OnChestChanged);
    ItemsList<ChestItem>::Unsubscribe();
}

void ChestItemsList::OnEnable() {
    ItemsList<ChestItem>::OnEnable();
    // Must come before CreateList, which returns at once while the flag is false.
    _listInited = true;
    CreateList();
}

void ChestItemsList::OnDisable() {
    ItemsList<ChestItem>::OnDisable();
    _listInited = false;
}

void ChestItemsList::CreateList() {
    if (!isActiveAndEnabled() || !_listInited) return;
    ClearItems();
    // Taken by reference because the items keep these addresses and IsInSlots compares them;
    // elements of a copy would not match. With 2 chests and 3 slots, index 2 gets null.
    std::vector<Managers::ChestData>& chests = ChestsManager::GetChestDatas();
    for (int index = 0; index < ChestsManager::GetMaxChestsCount(); ++index) {
        Managers::ChestData* chest = index < static_cast<int>(chests.size()) ? &chests[static_cast<std::size_t>(index)]
                                                                              : nullptr;
        CreateItem(chest, index);
    }
    SetListSizeLikeContent();
}

ChestItem* ChestItemsList::CreateItem(Managers::ChestData* chestData, int index) {
    ChestItem* item = InstantiateItem();
    if (item != nullptr) item->Init(chestData, index);
    return item;
}

}  // namespace Vantu::UI
