#pragma once
#include "core/services/ui/IUIController.h"

#include <engine/core/Behaviour.h>
#include <engine/core/Ref.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>
#include <typeindex>

class CanvasGroup;
class GameObject;

namespace Vantu::UI {

class DataUI;
struct PanelUiData;
class PanelUI;
class TransitionController;

/// The UI controller of the UI scene. When it wakes it creates every screen
/// and popup template the UI config lists, with the screen parts DataUI
/// links to them, once, under its container, and files each under its
/// class. Its tables, queue and current panels are static: one set for the
/// run, kept across scene loads (a world reset empties them).
class UIController : public Behaviour, public IUIController {
public:
    /// One entry of the popup queue.
    struct PopupQueueItem {
        Ref<PopupUI> Popup;
        std::function<void(PopupUI*)> OnShowed;
        std::function<void()> OnClosed;

        PopupQueueItem(PopupUI* popup, std::function<void(PopupUI*)> onShowed, std::function<void()> onClosed);
        PopupQueueItem(PopupUI* popup, std::function<void()> onClosed);
        explicit PopupQueueItem(PopupUI* popup);
    };

    /// The controller, set when it is created; null once it is destroyed.
    static IUIController* Instance();

    void HideAll() override;
    ITransitionController* Transition() override;
    ::RectTransform* Container() override;
    /// The same as Container.
    ::RectTransform* Root() { return Container(); }
    ::Canvas* Canvas() override;
    ::Camera* Camera() override;

    bool IsAnyPopupShowed() override;
    ScreenUI* GetCurrentScreen() override;
    PopupUI* FindPopup(PanelKind kind) override;
    ScreenPartUI* FindPart(PanelKind kind) override;
    void HideCurrentPopup() override;
    void HideCurrentScreen() override;
    void AddActivePanel(ScreenPartUI* part) override;
    void RemoveActivePanel(ScreenPartUI* part) override;
    void EnableControl() override;
    void DisableControl() override;
    void HideUI() override;
    void ShowUI() override;

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnDestroy() override;

    ScreenUI* FiledScreen(std::type_index type) override;
    PopupUI* FiledPopup(std::type_index type) override;
    ScreenPartUI* FiledPart(std::type_index type) override;
    void ChangeScreenByType(std::type_index type, bool clearPrev) override;
    PopupUI* ShowPopupByType(std::type_index type, std::function<void()> onClosed) override;
    void ShowPopupQueuedByType(std::type_index type, std::function<void()> onClosed,
                               std::function<void(PopupUI*)> onShowed) override;
    ScreenPartUI* ShowPartByType(std::type_index type, bool forced) override;
    void HidePopupByType(std::type_index type) override;
    void ChangeScreenByKind(PanelKind kind, bool clearPrev) override;
    PopupUI* ShowPopupByKind(PanelKind kind, std::function<void()> onClosed) override;
    void ShowPopupQueuedByKind(PanelKind kind, std::function<void()> onClosed,
                               std::function<void(PopupUI*)> onShowed) override;
    void HidePopupByKind(PanelKind kind) override;

private:
    void CreatePanels();
    void CreateLinkedParts(const PanelUiData& links);
    PanelUI* Create(GameObject* panelTemplate);
    static void Register(PanelUI* panel);

    PopupUI* ShowPopupNow(PopupUI* popup, std::function<void()> onClosed);
    void CoverScreens(PopupUI* popup);
    void TryShowNextQueued();
    Routine ShowNextQueuedNextFrame();
    void PopupHidedHandler(PopupUI* popup);
    static DataUI& Links();

    Ref<::RectTransform> _container;
    Ref<::Canvas> _canvas;
    Ref<TransitionController> _transition;
    Ref<::CanvasGroup> _canvasGroup;
    Ref<::Camera> _cameraUi;
};

}  // namespace Vantu::UI
