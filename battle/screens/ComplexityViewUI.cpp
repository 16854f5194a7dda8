/*
 * Switches a label object on or off each time the component is enabled, from the current level's
 * kind and number.
 */
#include "battle/screens/ComplexityViewUI.h"

#include "core/app/IGameService.h"
#include "core/app/Services.h"
#include "core/managers/LevelsManager.h"

#include <engine/core/GameObject.h>
#include <engine/serialization/FieldVisitor.h>

namespace Vantu::UI {

namespace {

/// The last level on which the labels stay hidden.
constexpr int LAST_LEVEL_WITHOUT_LABELS = 4;

}  // namespace

VANTU_DEFINE_FIELDS(ComplexityViewUI, BaseUI, _labels)

bool ComplexityViewUI::LabelsVisible() {
    IGameService* game = Services::Game();
    // Level 4 still gives false and level 5 is the first to give true; without a game service the
    // labels stay hidden.
    return game != nullptr && Managers::LevelsManager::IsDefaultLevel() && game->Level() > LAST_LEVEL_WITHOUT_LABELS;
}

void ComplexityViewUI::OnEnable() {
    BaseUI::OnEnable();
    if (GameObject* labels = _labels.Get()) labels->SetActive(LabelsVisible());
}

}  // namespace Vantu::UI
