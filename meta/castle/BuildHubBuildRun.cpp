// The build run of a castle hub: part after part, the player holds the
// screen and bricks fly from the finger into the rising part until the
// bricks or the castle run out; each finished part pays its stars.

#include "meta/castle/BuildHub.h"

#include "core/app/IWalletService.h"
#include "core/app/Services.h"
#include "core/events/GameEvents.h"
#include "core/services/input/IInputService.h"
#include "core/services/ui/IUIController.h"
#include "entities/effects/BuildParticles.h"
#include "entities/effects/CastleBuildParticle.h"
#include "meta/castle/BuildingSequence.h"
#include "meta/castle/CastleShots.h"
#include "meta/castle/CastlesManager.h"
#include "meta/config/CastleLootingConfig.h"
#include "core/config/Configs.h"
#include "meta/economy/WalletCounters.h"
#include "ui/widgets/building/MenuBuildingPanelUI.h"
#include "ui/widgets/counters/WalletMasterStars.h"

#include <engine/core/Transform.h>
#include <engine/loop/Time.h>
#include <engine/math/Mathf.h>
#include <engine/particles/ParticleSystem.h>
#include <engine/render/Camera.h>

#include <cmath>
#include <memory>

namespace Vantu::BuildingMeta {
namespace {

// Bricks a second when no looting config is loaded.
constexpr float DEFAULT_BPS = 70.0f;
// The stars counter's slide when the UI has no stars counter.
constexpr float DEFAULT_TWEEN_DURATION = 0.2f;
// Landings are announced at most this often (real seconds).
constexpr float DESTINATED_EVENT_INTERVAL = 0.05f;
// Weights summed in floats: a part whose end lies this close to the target
// is finished.
constexpr float PROGRESS_EPSILON = 1e-5f;

UI::MenuBuildingPanelUI* BuildingPanel() {
    IUIController* ui = Services::UI();
    if (ui == nullptr) return nullptr;
    return dynamic_cast<UI::MenuBuildingPanelUI*>(ui->FindPart(PanelKind::MenuBuildingPanel));
}

void ShowPanel() {
    if (IUIController* ui = Services::UI()) ui->ShowPart<UI::MenuBuildingPanelUI>(false);
}

UI::WalletMasterStars* StarsCounter() {
    return dynamic_cast<UI::WalletMasterStars*>(Managers::WalletCounters::Find(WalletType::Stars));
}

int WalletBricks() {
    IWalletService* wallet = Services::Wallet();
    return wallet == nullptr ? 0 : wallet->GetWallet(WalletType::Bricks, false);
}

// The result is above zero whatever the config returns, because StartBuildPart divides by it.
float BricksPerSecond(int held) {
    const Configs::CastleLootingConfig* config = Configs::Get<Configs::CastleLootingConfig>();
    const float bps = config != nullptr ? config->GetBPS(static_cast<float>(held)) : DEFAULT_BPS;
    return bps > 0.0f ? bps : DEFAULT_BPS;
}

// A menu without authored curves builds straight up at full size rather
// than not at all.
float FillAt(float v) {
    BuildingSequence* sequence = BuildingSequence::Instance();
    if (sequence == nullptr || sequence->BuildFillCurve.length() == 0) return v;
    return sequence->BuildFillCurve.Evaluate(v);
}

float ScaleAt(float v) {
    BuildingSequence* sequence = BuildingSequence::Instance();
    if (sequence == nullptr || sequence->BuildScaleCurve.length() == 0) return 1.0f;
    return sequence->BuildScaleCurve.Evaluate(v);
}

::ParticleSystem* HoldParticles() {
    BuildingSequence* sequence = BuildingSequence::Instance();
    return sequence != nullptr ? sequence->HoldParticles.Get() : nullptr;
}

Entities::BuildParticles* Bricks() {
    BuildingSequence* sequence = BuildingSequence::Instance();
    return sequence != nullptr ? sequence->BuildParticles.Get() : nullptr;
}

Routine RaiseAfterFlight(const VEvent<>* event, float extraDelay) {
    // Waiting out a brick's flight ties the event to what happens at the part, not to the moment
    // the finger acts.
    co_await WaitForSeconds(Entities::CastleBuildParticle::FLY_TIME() + extraDelay);
    Raise(event);
}

// The point under the finger, halfway in depth between the camera and the
// part; the part itself without a camera.
Vector3 SourcePoint(const Vector3& partPoint) {
    const Camera* camera = Camera::main();
    if (camera == nullptr) return partPoint;
    const Vector3 hold = BuildingSequence::BuildingProcessHoldPosition();
    // Half the distance from camera to part: a part 20 units away puts the source at depth 10.
    const float depth = (partPoint - camera->transform()->position()).magnitude() * 0.5f;
    return camera->ScreenToWorldPoint({hold.x, hold.y, depth});
}

// What a landing brick needs of its run, kept alive by the bricks still in
// flight after the run has ended.
struct PartRun {
    Ref<BuildHub> hub;
    Ref<BuildPart> part;
    // s and e are the part's fill limits clamped to 0..1, used for drawing. su and eu are the same
    // limits unclamped, needed to convert a fill back to castle progress.
    float s = 0.0f, e = 0.0f, su = 0.0f, eu = 0.0f;
    // Castle progress at the two ends of the whole run, not of this part.
    float previous = 0.0f, next = 0.0f;
    int cost = 0;
    float lastParticleTime = 0.0f;
};

// Applies one brick's effect to the part, the panel and the percentage. v is the share of the
// part's run reached when the brick was launched, not when it lands.
void OnBrickLanded(PartRun& run, float v) {
    BuildHub* hub = run.hub.Get();
    BuildPart* part = run.part.Get();
    if (hub == nullptr || part == nullptr) return;  // the menu is gone: nothing left to show
    const float fill = run.s + (run.e - run.s) * Mathf::Clamp01(FillAt(v));
    part->Set01Value(fill);
    part->SetScale(ScaleAt(v));
    if (UI::MenuBuildingPanelUI* panel = BuildingPanel()) {
        // Uses v directly instead of the fill curve, so the count falls evenly whatever the
        // curve's shape. With s 0.2, e 0.8, v 0.5 and cost 100, half the part is left and the
        // bubble shows 50.
        const float left = 1.0f - (run.s + Mathf::Clamp01(v) * (run.e - run.s));
        panel->SetTargetValue(Mathf::CeilToInt(left * static_cast<float>(run.cost)), true);
    }
    const float span = run.eu - run.su;
    // Maps the fill back to castle progress. For a run from 0.2 to 0.6 and a part covering 0.4 to
    // 0.8, su is -0.5 and eu is 0.5. A fill of 0.25 is then share 0.75, and the text shows 0.2 +
    // 0.4 * 0.75, or 50%.
    const float share = span != 0.0f ? (fill - run.su) / span : 1.0f;
    hub->UpdateProgressText(run.previous + (run.next - run.previous) * share);
    if (BuildingSequence* sequence = BuildingSequence::Instance()) sequence->PlayBuildHaptic(v);
    const float now = Time::realtimeSinceStartup();
    if (now - run.lastParticleTime > DESTINATED_EVENT_INTERVAL) {
        Raise(GameEvents::OnCastleBuildParticleDestinated);
        run.lastParticleTime = now;
    }
}

}  // namespace

// Walks the parts in order, converts the run's limits to each part's own scale, and waits for one
// part to finish building before starting the next. Finished parts spend bricks and pay stars
// here; StartBuildPart only handles the building itself.
Routine BuildHub::StartBuild(float current, float next) {
    co_await NextFrame{};
    // Started without waiting, so the background fades while the first part gets going.
    StartRoutine(SetBackgroundActive(false, true));
    // STAND-IN: tutorial service (the building tutorial is called here once it exists)
    UI::MenuBuildingPanelUI* panel = BuildingPanel();
    // StartBuildPart reads these members, so they must be set before the loop. It also lowers the
    // brick count as it builds, which leaves the next part with what remains.
    _previousProgress = current;
    _nextProgress = next;
    _currentBricksCount = WalletBricks();
    _bricksSpentInBuild = 0;
    if (panel != nullptr) panel->SetCurrentBuildValue(_currentBricksCount);
    const float castleCost = static_cast<float>(Managers::CastlesManager::GetCurrentCastleBricksCost());

    float sum = 0.0f;
    for (int i = 0; i < static_cast<int>(BuildParts.size()); ++i) {
        const BuildPartWeight& weight = BuildParts[static_cast<std::size_t>(i)];
        const float w = weight.GetNormalizedWeight();
        sum += w;
        BuildPart* part = weight.BuildPart.Get();
        if (part == nullptr) continue;
        // Finished before this run began, so it is shown full and neither built nor paid again.
        if (sum <= _previousProgress) {
            part->Set01Value(1.0f);
            continue;
        }
        // A weightless part has no scale of its own, and the divisions below would divide by zero.
        if (w <= 0.0f) continue;
        // With shares 0.5 and 0.3 and a run from 0.4 to 0.65, the first part gets 0.8 to 1.3 and
        // the second about -0.33 to 0.5. Values outside 0..1 mean the run extends beyond that
        // part.
        const float su = (_previousProgress - (sum - w)) / w;
        const float eu = (_nextProgress - (sum - w)) / w;
        // The run ends before this part starts.
        if (eu <= 0.0f) continue;

        // The part can disappear while the routine waits, so this reference is tested afterwards
        // instead of trusting the raw pointer.
        const Ref<BuildPart> live(part);
        part->SetCameraActive(true);
        co_await StartBuildPart(i, su, eu);
        if (live.Get() == nullptr) co_return;
        panel = BuildingPanel();

        if (sum <= next + PROGRESS_EPSILON) {
            // Counted from the start of the run, so rounding does not build up from part to part.
            // For a castle of 1000 bricks going from 0.4 to 0.65 with a boundary at 0.5, the first
            // part spends 100, and the second, ending at 0.65, reaches 250 and spends the missing
            // 150. The min keeps a sum within the epsilon from charging past the target.
            const int builtUpTo = Mathf::RoundToInt((std::min(sum, next) - current) * castleCost);
            if (builtUpTo > _bricksSpentInBuild) {
                // The second argument is true only for the first spend of a run.
                Managers::CastlesManager::SpendBricks(builtUpTo - _bricksSpentInBuild, _bricksSpentInBuild == 0);
                _bricksSpentInBuild = builtUpTo;
            }
            UI::WalletMasterStars* stars = StarsCounter();
            const float tween = stars != nullptr ? stars->TweenDuration : DEFAULT_TWEEN_DURATION;
            if (stars != nullptr) stars->ShowAnimated();
            if (BuildingSequence* sequence = BuildingSequence::Instance())
                sequence->PlayCompleteParticles(part->Get01ParticlesPosition(0.0f));
            Raise(GameEvents::OnCastlePartCompleted);
            co_await WaitForSeconds(tween);
            if (panel != nullptr) panel->SetTargetPartPosition(part->Get01BuildPosition(0.5f));
            if (IWalletService* wallet = Services::Wallet()) {
                // Shared with the callback, so the flag still exists if the stars land after this
                // routine has ended.
                auto landed = std::make_shared<bool>(false);
                wallet->AddAnimatedWallet(WalletType::Stars, CurrencyFlowReason::Progression,
                                          CurrencyFlowPlace::BuildingPhase,
                                          Managers::CastlesManager::GetCurrentBuildPartReward(*this, i),
                                          [landed] { *landed = true; },
                                          panel != nullptr ? panel->CurrentIconRect() : nullptr, 30.0f, 30);
                WaitUntil starsLanded([landed] { return *landed; });
                co_await starsLanded;
            }
            co_await WaitForSeconds(tween);
            if (live.Get() == nullptr) co_return;
            part->SetCameraActive(false);
            part->DisableGhostShader();
            if (UI::WalletMasterStars* shown = StarsCounter()) shown->HideAnimated();
        } else {
            // The target lies inside this part: no stars are paid, and its bricks are left to the
            // caller.
            part->SetCameraActive(false);
            if (panel != nullptr) panel->Hide(false);
            co_await WaitForSeconds(ShotBlendTime());
        }
    }

    if (UI::MenuBuildingPanelUI* shown = BuildingPanel()) shown->ShowCastleProgress(false);
    StartRoutine(SetBackgroundActive(true, true));
    // Only a finished castle holds the caller until the background is back; otherwise the fade
    // continues after the routine ends.
    if (next >= 1.0f) co_await WaitForSeconds(BACKGROUND_FADE_TIME);
}

Routine BuildHub::StartBuildPart(int currentPartId, float startProgressUnclamped, float endProgressUnclamped) {
    if (currentPartId < 0 || currentPartId >= static_cast<int>(BuildParts.size())) co_return;
    const BuildPartWeight& weight = BuildParts[static_cast<std::size_t>(currentPartId)];
    BuildPart* part = weight.BuildPart.Get();
    if (part == nullptr) co_return;

    auto run = std::make_shared<PartRun>();
    run->hub = Ref<BuildHub>(this);
    run->part = Ref<BuildPart>(part);
    run->su = startProgressUnclamped;
    run->eu = endProgressUnclamped;
    run->s = Mathf::Clamp01(startProgressUnclamped);
    run->e = Mathf::Clamp01(endProgressUnclamped);
    run->previous = _previousProgress;
    run->next = _nextProgress;
    run->cost = weight.Cost();
    const float s = run->s, e = run->e;
    const float cost = static_cast<float>(run->cost);

    float t = 0.0f;
    const int needed = Mathf::FloorToInt((1.0f - s) * cost);
    const float bps = BricksPerSecond(_currentBricksCount);
    // Seconds of building, limited by whichever runs out first, the part or the bricks. With s
    // 0.25, cost 100, 40 bricks held and 70 a second, 75 are needed, so the 40 decide: about 0.57
    // seconds.
    const float duration = std::min(static_cast<float>(needed) / bps, static_cast<float>(_currentBricksCount) / bps);

    part->SetActive(true);
    Managers::CastlesManager::SetIsDamagedByInvasion(false);
    // Must follow the line above, since it reads the damage flag to decide which part burns.
    UpdatePartsInvasionParticles();
    // Draws the starting state at v 0 before the camera blend, without launching a brick.
    OnBrickLanded(*run, 0.0f);

    co_await WaitForSeconds(ShotBlendTime());
    if (run->part.Get() == nullptr) co_return;

    ShowPanel();
    if (UI::MenuBuildingPanelUI* panel = BuildingPanel()) {
        panel->SetTargetBubbleActive(true);
        panel->SetBuildingBarActive(true);
        panel->ShowCastleProgress(true);
    }
    // The call at v 0 above has already stamped this time; clearing it keeps that stamp from
    // delaying the first landing's event.
    run->lastParticleTime = 0.0f;
    float progress = 0.0f;
    const int startCount = _currentBricksCount;
    // Mirrors the hold effect, which a menu may lack: the events tell of the
    // flow starting and pausing, not of a particle system.
    bool flowing = false;

    do {
        IInputService* input = Services::Input();
        const bool pressed = input != nullptr && input->IsPressed();
        // The loop sets the building flag but does not clear it, so lifting the finger pauses the
        // flow only once the flag has been cleared elsewhere. While paused, t stands still and the
        // loop keeps waiting.
        if (pressed || BuildingSequence::IsInBuildingProcess()) {
            BuildingSequence::SetIsInBuildingProcess(true);
            if (!flowing) {
                flowing = true;
                if (::ParticleSystem* hold = HoldParticles()) hold->Play();
                StartRoutine(RaiseAfterFlight(GameEvents::OnCastlePartBuildingStarted, 0.0f));
            }
            // A zero duration finishes in one step instead of dividing by zero. A long frame may
            // carry t past 1, hence the clamps below.
            t = duration > 0.0f ? t + Time::deltaTime() / duration : 1.0f;
            if (pressed) {
                const Vector2 point = input->Point();
                // Stored before SourcePoint reads it; without a press the bricks keep coming from
                // the last held position.
                BuildingSequence::SetBuildingProcessHoldPosition({point.x, point.y, 0.0f});
            }
            const Vector3 source = SourcePoint(part->Get01BuildPosition(t));
            const Vector3 target = part->Get01BuildPosition(s + (e - s) * Mathf::Clamp01(FillAt(Mathf::Clamp01(t))));
            progress = s + (e - s) * Mathf::Clamp01(t);
            // Recomputed from the starting count each frame, so rounding does not accumulate. With
            // s 0.25, e 0.75, t 0.5 and cost 100, 25 bricks are used.
            const int used = Mathf::RoundToInt(Mathf::Clamp01(Mathf::Clamp01(t) * (e - s)) * cost);
            _currentBricksCount = startCount - used;
            if (UI::MenuBuildingPanelUI* panel = BuildingPanel()) panel->SetCurrentBuildValue(_currentBricksCount);
            const float v = t;
            if (Entities::BuildParticles* bricks = Bricks()) {
                // The brick keeps its own copy of v, since t moves on during the flight, and a
                // share of the run, which outlives this routine.
                bricks->DrawParticle(source, target, [run, v] { OnBrickLanded(*run, v); });
            } else {
                OnBrickLanded(*run, v);  // nothing to fly: the part grows at once
            }
            if (::ParticleSystem* hold = HoldParticles()) hold->transform()->SetPosition(source);
        } else if (flowing) {
            flowing = false;
            if (::ParticleSystem* hold = HoldParticles()) hold->Stop();
            StartRoutine(RaiseAfterFlight(GameEvents::OnCastlePartBuildingPaused, 0.1f));
        }
        if (UI::MenuBuildingPanelUI* panel = BuildingPanel())
            panel->SetTargetBubblePosition(part->Get01BuildPosition(progress));
        co_await NextFrame{};
        if (run->part.Get() == nullptr) co_return;
    } while (t < 1.0f);

    StartRoutine(RaiseAfterFlight(GameEvents::OnCastlePartBuildingStopped, 0.1f));
    if (::ParticleSystem* hold = HoldParticles()) hold->Stop();
    co_await WaitForSeconds(0.5f);
    // Only the panel is reset here. The camera, the stars and the spending are handled by
    // StartBuild, which resumes when this routine returns.
    if (UI::MenuBuildingPanelUI* panel = BuildingPanel()) {
        panel->SetTargetBubbleActive(false);
        panel->SetBuildingBarActive(false);
    }
}

}  // namespace Vantu::BuildingMeta
