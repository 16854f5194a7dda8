#pragma once
#include "ui/framework/panels/PanelUI.h"
#include "ui/framework/panels/ScreenPartUI.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::UI {

/// One entry of DataUI: a screen or popup template and the screen-part
/// templates shown with it. Parts match by exact class, because the UI
/// controller asks with created instances while the entry holds templates.
struct PanelUiData {
    Ref<PanelUI> PanelUi;
    std::vector<Ref<ScreenPartUI>> PanelUiLinkedParts;

    PanelUiData() = default;
    PanelUiData(PanelUI* panelUi, std::vector<Ref<ScreenPartUI>> linkedParts);

    /// True when a linked part that still exists is of exactly the class of
    /// `part` (neither the same instance nor a base class is asked for).
    bool HasPart(const ScreenPartUI* part) const;
    /// Appends `part` unless it is missing or its class is linked already.
    void AddPanel(ScreenPartUI* part);
    /// Removes that reference from the links.
    void RemovePanel(const ScreenPartUI* part);

    VANTU_RECORD(PanelUi, PanelUiLinkedParts)
};

}  // namespace Vantu::UI
