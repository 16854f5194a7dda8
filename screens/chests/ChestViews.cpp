/*
 * Gives the chest views their lookups, each with a fallback, so that a missing pack, text or
 * sprite does not stop the screen.
 */
#include "screens/chests/ChestViews.h"

#include "core/app/Services.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/util/Debug.h"
#include "meta/economy/CardPackDefinitions.h"
#include "meta/progress/ChestContents.h"

#include <engine/resources/Resources.h>
#include <engine/ui/Image.h>
#include <engine/ui/Sprite.h>

#include <exception>

namespace Vantu::UI::ChestViews {

MetaConfig::CardsPackData GetCardPack(const Managers::ChestData& chest) {
    // Covers both the settings and the pack lookup: if either throws, the caller goes on with an
    // empty pack.
    try {
        return Managers::CardPackDefinitions::GetCardPack(Managers::GetChestSettings(chest).PackCode);
    } catch (const std::exception& error) {
        Debug::LogError(error.what());
        return {};
    }
}

std::string Localised(const std::string& key) {
    std::string text;
    ILocalisationService* localisation = Services::Localisation();
    if (localisation != nullptr && localisation->TryGetLocalizedValue(key, text)) return text;
    return key;
}

void SetSprite(::Image* image, const std::string& path) {
    // Checked before loading, so a bad path keeps the current sprite.
    if (image == nullptr || path.empty() || !Resources::Exists(path)) return;
    image->SetSprite(Resources::Load<Sprite>(path));
}

bool IsInSlots(const Managers::ChestData* chest) {
    if (chest == nullptr) return false;
    const auto& chests = Managers::ChestsManager::GetChestDatas();
    for (const Managers::ChestData& held : chests) {
        // Compares addresses and does not read through the argument, which may therefore be
        // dangling.
        if (&held == chest) return true;
    }
    return false;
}

}  // namespace Vantu::UI::ChestViews
