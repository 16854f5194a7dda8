/*
 * Keeps two lists that pair a panel with its linked parts, one for screens and one for popups, and
 * finds entries by the panel's dynamic class. A lookup that misses appends an entry, so asking can
 * also change the asset. The Add methods skip the duplicate check, and of two entries for one
 * class the lookups return the first.
 */
#include "ui/framework/DataUI.h"

#include "ui/framework/panels/PopupUI.h"
#include "ui/framework/panels/ScreenUI.h"

#include <algorithm>
#include <typeinfo>

namespace Vantu::UI {

namespace {

PanelUiData& EntryOf(std::vector<PanelUiData>& entries, PanelUI* panel) {
    if (panel == nullptr) {
        // Nothing to file a missing panel under: an empty entry that is not kept.
        static PanelUiData none;
        // Emptied on each call, since a caller may have written to the shared entry the time
        // before.
        none = PanelUiData{};
        return none;
    }
    for (PanelUiData& entry : entries) {
        const PanelUI* listed = entry.PanelUi.Get();
        // A dead reference is passed over first, because typeid throws on a dereferenced null
        // pointer.
        if (listed != nullptr && typeid(*listed) == typeid(*panel)) return entry;
    }
    entries.emplace_back(panel, std::vector<Ref<ScreenPartUI>>{});
    return entries.back();
}

void ClearMissingsIn(std::vector<PanelUiData>& entries) {
    std::erase_if(entries, [](const PanelUiData& entry) { return entry.PanelUi.Get() == nullptr; });
    for (PanelUiData& entry : entries) {
        std::erase_if(entry.PanelUiLinkedParts, [](const Ref<ScreenPartUI>& part) { return part.Get() == nullptr; });
    }
}

}  // namespace

PanelUiData& DataUI::GetScreenData(ScreenUI* screen) { return EntryOf(_screensData, screen); }

PanelUiData& DataUI::GetPopupData(PopupUI* popup) { return EntryOf(_popupsData, popup); }

void DataUI::AddScreenData(ScreenUI* screen) {
    if (screen != nullptr) _screensData.emplace_back(screen, std::vector<Ref<ScreenPartUI>>{});
}

void DataUI::AddPopupData(PopupUI* popup) {
    if (popup != nullptr) _popupsData.emplace_back(popup, std::vector<Ref<ScreenPartUI>>{});
}

void DataUI::ClearMissings() {
    ClearMissingsIn(_screensData);
    ClearMissingsIn(_popupsData);
}

}  // namespace Vantu::UI
