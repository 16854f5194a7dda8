#include "battle/screens/PreGameUI.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "ui/framework/buttons/VButton.h"

#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

VANTU_DEFINE_FIELDS(PreGameUI, ScreenUI, _startButton)

void PreGameUI::Awake() {
    ScreenUI::Awake();
    if (VButton* start = _startButton.Get()) start->onClick.AddListener(HANDLER(this, PreGameUI::OnStartClicked));
}

// STAND-IN: card selection
void PreGameUI::OnStartClicked() {
    if (IGameService* game = Services::Game()) game->StartGame();
}

}  // namespace Vantu::UI
