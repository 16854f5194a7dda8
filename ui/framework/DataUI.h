#pragma once
#include "ui/framework/PanelUiData.h"

#include <engine/resources/ScriptableObject.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <vector>

namespace Vantu::UI {

class PopupUI;
class ScreenUI;

/// The data asset listing, for each screen and each popup template, the
/// screen parts shown with it. One class has exactly one entry: entries are
/// found by the exact class of the panel asked with.
class DataUI : public ScriptableObject {
public:
    const std::vector<PanelUiData>& ScreensData() const { return _screensData; }
    const std::vector<PanelUiData>& PopupsData() const { return _popupsData; }

    /// The first entry of the screen's class, appended empty when there is
    /// none. The reference stays valid until the next entry is appended.
    PanelUiData& GetScreenData(ScreenUI* screen);
    PanelUiData& GetPopupData(PopupUI* popup);
    /// Append an entry with no linked parts; nothing for a missing panel.
    void AddScreenData(ScreenUI* screen);
    void AddPopupData(PopupUI* popup);
    /// Drops entries whose panel is missing and, in every entry, missing parts.
    void ClearMissings();

    VANTU_FIELDS(ScriptableObject, _screensData, _popupsData)

private:
    std::vector<PanelUiData> _screensData;
    std::vector<PanelUiData> _popupsData;
};

}  // namespace Vantu::UI
