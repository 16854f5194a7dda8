#pragma once
#include "core/managers/ChestsManager.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>

#include "ui/framework/panels/BaseUI.h"

namespace Vantu::UI {

/// The text of a rewarded-ad allowance: "{0}/{1}" views left. No time to
/// the next view yet.
// STAND-IN: menu screens
class RvTimer : public BaseUI {
public:
    /// Binds the allowance and shows it.
    void Init(Managers::ChestsManager::RvTimer* timer) {
        _timer = timer;
        UpdateTimer();
    }
    virtual void UpdateTimer() {
        ::Text* text = _text.Get();
        if (text == nullptr || _timer == nullptr) return;
        text->SetText(Format("{0}/{1}", _timer->AvailableRvCount(), _timer->MaxRvStreak()));
    }

    VANTU_FIELDS(BaseUI, _text)
    const char* TypeName() const override { return "RvTimer"; }

private:
    Ref<::Text> _text;
    // The chests manager's allowances live for the run.
    Managers::ChestsManager::RvTimer* _timer = nullptr;
};

}  // namespace Vantu::UI
