/*
 * Turns the layout components on and lets a routine turn them off again some frames later.
 * Enabling the object and calling ForceUpdate take the same path, and the references found in
 * Awake are used by both halves.
 */
#include "ui/framework/layout/UILayoutHandler.h"

#include "core/util/Debug.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Waits.h>
#include <engine/ui/layout/ContentSizeFitter.h>
#include <engine/ui/layout/LayoutGroup.h>

namespace Vantu::UI {

void UILayoutHandler::Awake() {
    _layoutGroup = GetComponent<LayoutGroup>();
    _contentSizeFitter = GetComponent<ContentSizeFitter>();
    if (_layoutGroup == nullptr) Debug::LogWarning("UILayoutHandler without a layout group on " + name());
}

void UILayoutHandler::OnEnable() { ForceUpdate(); }

void UILayoutHandler::ForceUpdate() {
    if (LayoutGroup* group = _layoutGroup.Get()) group->SetEnabled(true);
    if (ContentSizeFitter* fitter = _contentSizeFitter.Get()) fitter->SetEnabled(true);
    // The old countdown must end first, or it would switch the layout off early during the new
    // one.
    StopRoutine(_switchOff);
    // An inactive object starts no countdown, so its layout stays on until the next enable comes
    // back through here.
    if (gameObject() != nullptr && gameObject()->activeInHierarchy()) _switchOff = StartRoutine(SwitchOffLater());
}

Routine UILayoutHandler::SwitchOffLater() {
    co_await WaitFrames(ACTIVE_FRAMES);
    if (ContentSizeFitter* fitter = _contentSizeFitter.Get()) fitter->SetEnabled(false);
    if (LayoutGroup* group = _layoutGroup.Get()) group->SetEnabled(false);
}

}  // namespace Vantu::UI
