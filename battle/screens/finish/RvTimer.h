#pragma once
#include "core/managers/ChestsManager.h"

#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>
#include <engine/serialization/FieldVisitor.h>

#include <string>

#include "ui/framework/panels/UIElement.h"

class GameObject;
class Text;

namespace Vantu::UI {

/// The widget of one rewarded-ad charge counter of the chests manager: the
/// charges left over the most, or the wait for the next charge while none
/// is left, with a look for each case. Refreshed every frame while active.
class RvTimer : public UIElement {
public:
    /// Binds the counter and shows it at once.
    virtual void Init(Managers::ChestsManager::RvTimer* rvTimer);
    /// Nothing before Init.
    virtual void UpdateTimer();

    /// "{0}/{1}" with the charges left while there are some, else the wait
    /// for the next charge as "{0:00}:{1:00}" minutes and seconds of the
    /// hour (a wait of an hour or more shows only its minutes and seconds).
    static std::string FormatCounter(const Managers::ChestsManager::RvTimer& rvTimer);

    VANTU_DECLARE_FIELDS()
    const char* TypeName() const override { return "RvTimer"; }

protected:
    void Update() override { UpdateTimer(); }

private:
    Ref<::Text> _adsCounterText;
    Ref<GameObject> _enabledContainer;
    Ref<GameObject> _disabledContainer;
    // The chests manager's counters live for the run.
    Managers::ChestsManager::RvTimer* _rvTimer = nullptr;
};

}  // namespace Vantu::UI
