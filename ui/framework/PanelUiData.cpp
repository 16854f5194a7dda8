/*
 * Pairs one panel with its linked parts and keeps AddPanel from linking a class twice. Asking and
 * adding compare dynamic classes, while removing compares the stored pointer. A created copy of a
 * linked template is therefore found by HasPart, yet passing it to RemovePanel removes nothing.
 */
#include "ui/framework/PanelUiData.h"

#include <algorithm>
#include <typeinfo>

namespace Vantu::UI {

PanelUiData::PanelUiData(PanelUI* panelUi, std::vector<Ref<ScreenPartUI>> linkedParts)
    : PanelUi(panelUi), PanelUiLinkedParts(std::move(linkedParts)) {}

bool PanelUiData::HasPart(const ScreenPartUI* part) const {
    if (part == nullptr) return false;
    return std::any_of(PanelUiLinkedParts.begin(), PanelUiLinkedParts.end(), [part](const Ref<ScreenPartUI>& linked) {
        // A dead link matches nothing, so its class can be linked again.
        const ScreenPartUI* live = linked.Get();
        return live != nullptr && typeid(*live) == typeid(*part);
    });
}

void PanelUiData::AddPanel(ScreenPartUI* part) {
    if (part == nullptr || HasPart(part)) return;
    PanelUiLinkedParts.emplace_back(part);
}

void PanelUiData::RemovePanel(const ScreenPartUI* part) {
    auto found = std::find_if(PanelUiLinkedParts.begin(), PanelUiLinkedParts.end(),
                              [part](const Ref<ScreenPartUI>& linked) { return linked.Raw() == part; });
    if (found != PanelUiLinkedParts.end()) PanelUiLinkedParts.erase(found);
}

}  // namespace Vantu::UI
