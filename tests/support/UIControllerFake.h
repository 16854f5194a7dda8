#pragma once
// A UI controller that files nothing and shows nothing: every operation does
// nothing and every look-up answers null. A test's fake derives from it and
// overrides only the calls it files or records.

#include "core/services/ui/IUIController.h"

#include <functional>
#include <typeindex>
#include <vector>

namespace TestSupport {

class UIControllerFake : public Vantu::IUIController {
public:
    void HideAll() override {}
    Vantu::ITransitionController* Transition() override { return nullptr; }
    ::RectTransform* Container() override { return nullptr; }
    ::Canvas* Canvas() override { return nullptr; }
    ::Camera* Camera() override { return nullptr; }
    Vantu::UI::PopupUI* FindPopup(Vantu::PanelKind) override { return nullptr; }
    bool IsAnyPopupShowed() override { return false; }
    Vantu::UI::ScreenUI* GetCurrentScreen() override { return nullptr; }
    void HideCurrentPopup() override {}
    void HideCurrentScreen() override {}
    void AddActivePanel(Vantu::UI::ScreenPartUI*) override {}
    void RemoveActivePanel(Vantu::UI::ScreenPartUI*) override {}
    void EnableControl() override {}
    void DisableControl() override {}
    void HideUI() override {}
    void ShowUI() override {}

protected:
    Vantu::UI::ScreenUI* FiledScreen(std::type_index) override { return nullptr; }
    Vantu::UI::PopupUI* FiledPopup(std::type_index) override { return nullptr; }
    Vantu::UI::ScreenPartUI* FiledPart(std::type_index) override { return nullptr; }
    void ChangeScreenByType(std::type_index, bool) override {}
    Vantu::UI::PopupUI* ShowPopupByType(std::type_index, std::function<void()>) override { return nullptr; }
    void ShowPopupQueuedByType(std::type_index, std::function<void()>,
                               std::function<void(Vantu::UI::PopupUI*)>) override {}
    Vantu::UI::ScreenPartUI* ShowPartByType(std::type_index, bool) override { return nullptr; }
    void HidePopupByType(std::type_index) override {}
};

/// Records the types of the popups asked for and shows none.
class PopupRecorder : public UIControllerFake {
public:
    std::vector<std::type_index> shown;

protected:
    Vantu::UI::PopupUI* ShowPopupByType(std::type_index type, std::function<void()>) override {
        shown.push_back(type);
        return nullptr;
    }
};

}  // namespace TestSupport
