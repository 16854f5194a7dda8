/*
 * Turns one castle progress between 0 and 1 into what the castle template shows: the fill of each
 * part, the percentage text, the panel's bubble and the background. The normalized weights, taken
 * in list order, cut the progress range into consecutive stretches, and both the menu update and
 * the search for the last started part walk them with a running sum. Awake captures the name and
 * text alphas that Init and the background fades read later, so it has to run first. Costs, the
 * weight sum and the current part come from the castles manager, while absent widgets are skipped.
 */
#include "meta/castle/BuildHub.h"

#include "core/app/Services.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/services/ui/IUIController.h"
#include "core/types/LocationSettings.h"
#include "core/util/ExtensionMethods.h"
#include "meta/castle/CastlesManager.h"
#include "meta/castle/InvasionPresentationsContainer.h"
#include "meta/castle/ShieldPresentationsContainer.h"
#include "ui/widgets/building/MenuBuildingPanelUI.h"

#include <engine/animation/Animation.h>
#include <engine/core/GameObject.h>
#include <engine/core/StaticSlot.h>
#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/render/Material.h>
#include <engine/render/SpriteRenderer.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>

#include <cmath>
#include <map>
#include <utility>

namespace Vantu::BuildingMeta {
namespace {

BuildHub::Resolver& CurrentResolver() {
    static StaticSlot<BuildHub::Resolver> slot("Build hub resolver");
    return *slot;
}

// The hub of each castle template, by template path: the castles manager
// asks for the current castle's parts many times a frame.
std::map<std::string, Ref<BuildHub>>& TemplateHubs() {
    static StaticSlot<std::map<std::string, Ref<BuildHub>>> slot("Build hubs of castle templates");
    return *slot;
}

// A static string gives functions that return a reference something that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

const std::string& TextOf(const Ref<::Text>& text) {
    const ::Text* live = text.Get();
    return live != nullptr ? live->text() : Empty();
}

void SetAlpha(::Text* text, float alpha) {
    if (text == nullptr) return;
    Color color = text->color();
    color.a = alpha;
    text->SetColor(color);
}

// Null without a UI service or when the part found is of another type, so callers test the result
// before using it.
UI::MenuBuildingPanelUI* BuildingPanel() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return nullptr;
    return dynamic_cast<UI::MenuBuildingPanelUI*>(ui->FindPart(PanelKind::MenuBuildingPanel));
}

// The fill of a part that starts at `start` of the castle and takes `share`
// of it; a part that weighs nothing is full once the progress reaches it.
float PartFill(float progression, float start, float share) {
    // With progression 0.5, a part starting at 0.4 with share 0.2 is half full, and one starting
    // at 0.6 clamps to 0. The second branch keeps a zero share from dividing by zero.
    return share > 0.0f ? Mathf::Clamp01((progression - start) / share) : (progression >= start ? 1.0f : 0.0f);
}

}  // namespace

VANTU_DEFINE_FIELDS(BuildHub, Entity, BackgroundMaterial, _backGroundSprite, _locationTexts, _locationName,
                    _backAnimation, _progressText, _castleParent, _backgroundParent, BuildParts, _castleNameId)

int BuildHub::BuildPartWeight::Cost() const { return Managers::CastlesManager::GetCurrentBuildPartCost(*this); }

// The divisor belongs to the current castle, not to this hub: weight 2 in a sum of 8 gives 0.25. A
// sum of zero gives a zero share, which PartFill treats as a weightless part.
float BuildHub::BuildPartWeight::GetNormalizedWeight() const {
    const float sum = Managers::CastlesManager::GetCurrentBuildPartsWeightSum();
    return sum > 0.0f ? Weight / sum : 0.0f;
}

// ---- the castle template of a location ------------------------------------------

const BuildHub* BuildHub::OfLocation(const LocationSettings& settings) {
    const Resolver& resolver = CurrentResolver();
    // A resolver's answer is returned as it is, even when null, and does not enter the cache
    // below.
    if (resolver) return resolver(settings);
    const std::string& path = settings.Castle.path();
    if (path.empty()) return nullptr;
    Ref<BuildHub>& cached = TemplateHubs()[path];
    // A null entry is looked up again on the next call, so neither a failed lookup nor a hub that
    // has since gone sticks in the cache.
    if (cached.Get() == nullptr) {
        GameObject* root = settings.Castle.Get();
        cached = root != nullptr ? root->GetComponent<BuildHub>() : nullptr;
    }
    return cached.Get();
}

void BuildHub::SetResolver(Resolver resolver) { CurrentResolver() = std::move(resolver); }

// ---- life ---------------------------------------------------------------------

void BuildHub::Awake() {
    Entity::Awake();
    // Read before Init writes a numbered text into the same widget. Init formats from this copy,
    // so calling it again replaces the number instead of adding another.
    _defaultName = TextOf(_locationName);
    // The service answers an unknown id with an empty text: the template's
    // own name is better than none.
    std::string localized;
    ILocalisationService* localisation = Services::Localisation();
    if (localisation != nullptr && !_castleNameId.empty() &&
        localisation->TryGetLocalizedValue(_castleNameId, localized) && !localized.empty()) {
        _defaultName = localized;
    }
    for (BuildPartWeight& part : BuildParts) {
        if (BuildPart* live = part.BuildPart.Get()) live->Init();
    }
    _defaultLocationTextsAlpha.clear();
    for (const Ref<::Text>& text : _locationTexts) {
        const ::Text* live = text.Get();
        // A missing text still pushes an entry, because SetBackgroundAlpha pairs alphas and texts
        // by index.
        _defaultLocationTextsAlpha.push_back(live != nullptr ? live->color().a : 0.0f);
    }
}

void BuildHub::OnEnable() {
    Entity::OnEnable();
    // Not animated: the routine sets the values and ends before it returns.
    StartRoutine(SetBackgroundActive(true, false));
}

void BuildHub::Init(int castleNumber) {
    if (::Text* name = _locationName.Get()) name->SetText(::Format("{0}. {1}", castleNumber, _defaultName));
}

void BuildHub::SetActive(bool active) { gameObject()->SetActive(active); }

// ---- progress -----------------------------------------------------------------

void BuildHub::UpdateProgressionInMenu(float progression, bool showTargetBar, const PartCallback& onDestroyPart) {
    if (showTargetBar) {
        if (UI::MenuBuildingPanelUI* panel = BuildingPanel()) {
            // A non-null panel came from the UI service, so the service needs no second null check
            // here.
            Services::UI()->ShowPart<UI::MenuBuildingPanelUI>(false);
            panel->SetTargetBubbleActive(true);
            panel->SetBuildingBarActive(false);
            panel->ShowCastleProgress(false);
        }
    }
    UpdateProgressText(progression);

    // With shares 0.5, 0.3 and 0.2 and progression 0.6, the first part is full, the second gets
    // 0.1 / 0.3, about a third, and the third gets 0. The bubble lands on the second, the first
    // whose end (0.8) lies beyond 0.6.
    float sum = 0.0f;
    bool bubblePlaced = false;
    for (const BuildPartWeight& weight : BuildParts) {
        const float share = weight.GetNormalizedWeight();
        const float value = PartFill(progression, sum, share);
        // Added before the null check, so a missing part still takes up its stretch and the parts
        // after it keep their starting points.
        sum += share;
        BuildPart* part = weight.BuildPart.Get();
        if (part == nullptr) continue;
        part->Set01Value(value);
        // Must come before SetActive: IsActive still tells whether the part was showing, so the
        // callback hears only of parts that are being switched off now.
        if (onDestroyPart && value <= 0.0f && part->IsActive()) onDestroyPart(*part);
        part->SetActive(value > 0.0f);
        // The comparison is strict, so progress exactly at a part's end puts the bubble on the
        // next live part with a value of 0. The other live parts lose their ghost shader.
        if (!bubblePlaced && progression < sum) {
            bubblePlaced = true;
            ShowTargetBubble(weight, value);
        } else {
            part->DisableGhostShader();
        }
    }
    // A finished castle has no part left to point at: the bubble would stay
    // where the last part ended, showing 0.
    if (!bubblePlaced && !BuildParts.empty()) {
        if (UI::MenuBuildingPanelUI* panel = BuildingPanel()) panel->SetTargetBubbleActive(false);
    }
}

void BuildHub::ShowTargetBubble(const BuildPartWeight& part, float value) {
    UI::MenuBuildingPanelUI* panel = BuildingPanel();
    const BuildPart* live = part.BuildPart.Get();
    if (panel == nullptr || live == nullptr) return;
    Vector3 offset;
    Transform* target = live->Get01BuildTarget(value, offset);
    panel->SetTargetBubblePosition(target, offset);
    // Bricks still needed: a cost of 200 at fill 0.25 shows 150.
    panel->SetTargetValue(ExtensionMethods::RoundToInt(static_cast<float>(part.Cost()) * (1.0f - value)), false);
}

void BuildHub::UpdateProgressText(float value01) {
    if (::Text* text = _progressText.Get()) {
        // Rounded down, so 0.996 reads 99% and an unfinished castle does not claim 100%.
        text->SetText(::Format("{0}%", static_cast<int>(std::floor(value01 * 100.0f))));
    }
}

void BuildHub::ClearProgressText() {
    if (::Text* text = _progressText.Get()) text->SetText("");
}

// Uses the same fills as UpdateProgressionInMenu but differs at a boundary: with shares 0.5 and
// 0.5, progression 0.5 returns the first part, while the bubble already points at the second. The
// result points into BuildParts, so changing that vector invalidates it, and its part reference
// may be null.
const BuildHub::BuildPartWeight* BuildHub::GetLastActiveBuildPartWeight(float progression) const {
    if (BuildParts.empty()) return nullptr;
    const BuildPartWeight* last = &BuildParts.front();
    float sum = 0.0f;
    for (const BuildPartWeight& weight : BuildParts) {
        const float share = weight.GetNormalizedWeight();
        if (PartFill(progression, sum, share) > 0.0f) last = &weight;
        sum += share;
    }
    return last;
}

const std::string& BuildHub::ProgressText() const { return TextOf(_progressText); }
const std::string& BuildHub::LocationName() const { return TextOf(_locationName); }

// ---- background ---------------------------------------------------------------

void BuildHub::SetBackgroundAlpha(float spriteAlpha, float textsShare) {
    if (::SpriteRenderer* sprite = _backGroundSprite.Get()) {
        Color color = sprite->color();
        color.a = spriteAlpha;
        sprite->SetColor(color);
    }
    for (std::size_t i = 0; i < _locationTexts.size(); ++i) {
        // Texts scale from their own authored alpha: one at 0.6 shows 0.3 when half faded. The
        // fallback of 1 covers entries with no captured alpha.
        const float alpha = i < _defaultLocationTextsAlpha.size() ? _defaultLocationTextsAlpha[i] : 1.0f;
        SetAlpha(_locationTexts[i].Get(), alpha * textsShare);
    }
}

Routine BuildHub::SetBackgroundActive(bool active, bool animated) {
    if (!animated) {
        SetBackgroundAlpha(active ? 1.0f : 0.0f, active ? 1.0f : 0.0f);
        co_return;
    }
    float t = 0.0f;
    while (t < 1.0f) {
        t += Time::deltaTime() / BACKGROUND_FADE_TIME;
        // Clamping makes the last step land exactly on 1 or 0 even when a long frame carries t
        // past 1. The fade starts from the opposite end, not from the alpha currently shown.
        const float shown = active ? Mathf::Clamp01(t) : 1.0f - Mathf::Clamp01(t);
        SetBackgroundAlpha(shown, shown);
        co_await NextFrame{};
    }
}

void BuildHub::PlayBackAnimation(bool playIn) {
    ::Animation* animation = _backAnimation.Get();
    if (animation == nullptr) return;
    // Play stops every other clip of the player.
    animation->Play(playIn ? ANIMATION_BACK_IN : ANIMATION_BACK_OUT);
}

// ---- raids --------------------------------------------------------------------

Entities::InvasionPresentationsContainer* BuildHub::GetInvasionPresentationsContainer() {
    // A flag rather than a null test, so a template without containers is not searched again on
    // every call.
    if (!_containersFound) {
        _containersFound = true;
        _invasionsContainer = Ref<Entities::InvasionPresentationsContainer>(
            gameObject()->GetComponentInChildren<Entities::InvasionPresentationsContainer>(true));
        _shieldsContainer = Ref<Entities::ShieldPresentationsContainer>(
            gameObject()->GetComponentInChildren<Entities::ShieldPresentationsContainer>(true));
    }
    return _invasionsContainer.Get();
}

Entities::ShieldPresentationsContainer* BuildHub::GetShieldPresentationsContainer() {
    // Called for its side effect: the first lookup fills both references.
    GetInvasionPresentationsContainer();
    return _shieldsContainer.Get();
}

void BuildHub::UpdatePartsInvasionParticles() {
    const int current = Managers::CastlesManager::GetCurrentCastlePartId();
    const bool damaged = Managers::CastlesManager::IsDamagedByInvasion();
    for (std::size_t i = 0; i < BuildParts.size(); ++i) {
        if (BuildPart* part = BuildParts[i].BuildPart.Get()) {
            // Every live part is told, not just the current one, so fire goes out on parts that
            // are no longer under construction. The part id is compared as an index into
            // BuildParts.
            part->UpdateFireParticles(damaged && static_cast<int>(i) == current);
        }
    }
}

}  // namespace Vantu::BuildingMeta
