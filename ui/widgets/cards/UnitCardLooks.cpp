// The card's colour steps and its grey look.
#include "ui/widgets/cards/UnitCard.h"

#include "ui/widgets/cards/UnitRarityUI.h"

namespace Vantu::UI {

const Color UnitCard::WHITE{1.0f, 1.0f, 1.0f, 1.0f};
const Color UnitCard::INACTIVE_COLOR{0.65f, 0.65f, 0.65f, 1.0f};

namespace {
constexpr const char* GRAYSCALE_AMOUNT = "_GrayscaleAmount";
}

void UnitCard::SetNativeColor() {
    RecolorAvatar(WHITE);
    Grayscale(false);
}

void UnitCard::SetSelectedColor() {
    RecolorAvatar(WHITE);
    Grayscale(false);
}

void UnitCard::SetEnemyColor() { Grayscale(false); }

void UnitCard::SetInactiveColor() {
    RecolorAvatar(INACTIVE_COLOR);
    Grayscale(true);
}

void UnitCard::RecolorAvatar(const Color& color) {
    if (Image* portrait = _avatarImage.Get()) portrait->SetColor(color);
}

// Switches between the grey and the normal look. Energy shading can call it every frame, so both
// ways must bear repeating.
void UnitCard::Grayscale(bool isActive) {
    SetActive(_grayscaleRarity, isActive);
    if (!isActive) {
        RevertGrayscaleMaterial();
        // Brings back the rarity object that DisableAll hid while the card was grey.
        SetRarity(_entityStats.GetCurrentRarity());
        return;
    }
    // Must come before the amount is set, since the first call here creates _grayscaleCopy.
    ApplyGrayscaleMaterial();
    // Only on the card's own copy: without one the portrait draws with the
    // shared default material, which must not turn grey for every image.
    if (_grayscaleCopy != nullptr) _grayscaleCopy->SetFloat(GRAYSCALE_AMOUNT, 1.0f);
    for (const Ref<UnitRarityBaseUI>& view : _rarityUI) {
        // The cast picks out the views that show one object per rarity; colour and sprite views
        // are left as they are.
        if (auto* objects = dynamic_cast<::Vantu::UI::UnitRarityUI*>(view.Get())) objects->DisableAll();
    }
}

void UnitCard::ApplyGrayscaleMaterial() {
    Image* portrait = _avatarImage.Get();
    if (portrait == nullptr) return;
    // Copied once and kept after a revert, so repeated greying makes no new materials. Without a
    // source material the portrait keeps its current one.
    if (_grayscaleCopy == nullptr) {
        if (const Material* source = _grayscaleMaterial.Get()) _grayscaleCopy = Material::Copy(*source);
    }
    if (_grayscaleCopy != nullptr && portrait->materialObject() != _grayscaleCopy.get()) {
        portrait->SetMaterialObject(_grayscaleCopy.get());
    }
}

void UnitCard::RevertGrayscaleMaterial() {
    Image* portrait = _avatarImage.Get();
    if (portrait != nullptr && portrait->materialObject() != nullptr) portrait->SetMaterialObject(nullptr);
}

}  // namespace Vantu::UI
