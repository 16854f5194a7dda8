/*
 * Shows a currency amount and animates changes to it as icons flying to or from the counter. The
 * settled amount is in _count, while each running flow keeps its landed share in _coinsInFlow
 * under its own id; the label shows the sum. AnimatedWalletFly launches a flow's icons,
 * OnIconLanded raises its share, and once all have landed the routine moves that share into
 * _count. ClearFlyWallet ends flows early, still running their callbacks, and then takes the
 * amount from the wallet service except on the victory and defeat screens.
 */
#include "ui/widgets/counters/WalletMaster.h"

#include "core/app/Services.h"
#include "core/util/ExtensionMethods.h"
#include "core/util/RectExtensions.h"
#include "core/app/IWalletService.h"
#include "core/services/ui/IUIController.h"
#include "ui/framework/panels/PanelUI.h"
#include "ui/widgets/UIHelper.h"
#include "ui/widgets/icons/ObjectToBarUI.h"

#include <engine/core/GameObject.h>
#include <engine/math/Random.h>
#include <engine/serialization/FieldVisitor.h>
#include <engine/ui/RectTransform.h>
#include <engine/ui/Text.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <utility>

namespace Vantu::UI {

namespace {

constexpr int MAX_ICONS = 50;

/// -value without overflow: the smallest int turns into the largest.
int Negate(int value) { return value == INT_MIN ? INT_MAX : -value; }

/// Whether the current screen is the victory or the defeat screen.
bool IsFinishScreen() {
    IUIController* ui = Services::UI();
    return ui != nullptr && (ui->IsScreen(PanelKind::Victory) || ui->IsScreen(PanelKind::Defeat));
}

}  // namespace

VANTU_DEFINE_FIELDS(WalletMaster, BaseUI, _walletIcon, _walletToBarParent, _walletCountText, _objectsDivider)

void WalletMaster::Awake() {
    BaseUI::Awake();
    Transform* parent = transform()->parent();
    // The search starts at the parent, so a panel on the counter's own object is not picked. A
    // counter without a parent has no panel to bring forward.
    if (parent != nullptr) _parentPanel = parent->gameObject()->GetComponentInParent<PanelUI>(true);
}

void WalletMaster::OnDisable() {
    BaseUI::OnDisable();
    // No flow survives a hidden counter, and none of its icons stays in the air.
    ClearFlyWallet();
}

// StartFlow can host a flight only on an active counter, so a hidden one is switched on first.
void WalletMaster::PrepareAddWallet(FlowType /*flowType*/) { SetActive(true); }

void WalletMaster::AnimatedWalletFlow(int count, Vector2 targetPosition, FlowType flowType, Callback callBack,
                                      float offsetFactor, ProgressCallback incomeProgress, int particleCount) {
    PrepareAddWallet(flowType);
    const Vector2 icon = IconCanvasPosition();
    if (flowType == FlowType::In) {
        StartFlow(count, targetPosition, icon, std::move(callBack), offsetFactor, std::move(incomeProgress),
                  particleCount, nullptr);
    } else {
        // An outgoing flow is the same flight with the ends swapped and the amount negated: 30
        // going out arrives in StartFlow as -30.
        StartFlow(Negate(count), icon, targetPosition, std::move(callBack), offsetFactor, std::move(incomeProgress),
                  particleCount, nullptr);
    }
}

void WalletMaster::AnimatedWalletFlow(int count, ::RectTransform* targetRect, FlowType flowType, Callback callBack,
                                      float offsetFactor, ProgressCallback incomeProgress, int particleCount) {
    PrepareAddWallet(flowType);
    const Vector2 icon = IconCanvasPosition();
    const Vector2 origin{0.0f, 0.0f};
    if (flowType == FlowType::In) {
        StartFlow(count, origin, icon, std::move(callBack), offsetFactor, std::move(incomeProgress), particleCount,
                  targetRect);
    } else {
        StartFlow(Negate(count), icon, origin, std::move(callBack), offsetFactor, std::move(incomeProgress),
                  particleCount, targetRect);
    }
}

void WalletMaster::StartFlow(int amount, Vector2 start, Vector2 finish, Callback callBack, float offsetFactor,
                             ProgressCallback incomeProgress, int particleCount, ::RectTransform* finishRect) {
    // Drops the handles of finished flows, so the list does not grow with every flight.
    std::erase_if(_flyFlows, [](const RoutineHandle& flow) { return !flow.IsRunning(); });
    if (!isActiveAndEnabled()) {
        // A counter under a hidden panel cannot host the flight; the amount
        // and the caller's callbacks must not be lost with it.
        _count = ExtensionMethods::AddUnchecked(_count, amount);
        UpdateCounter();
        if (incomeProgress) incomeProgress(1.0f);
        if (callBack) callBack();
        return;
    }
    RoutineHandle flow = StartRoutine(AnimatedWalletFly(amount, particleCount, start, finish, std::move(callBack),
                                                        offsetFactor, std::move(incomeProgress), finishRect));
    if (flow) _flyFlows.push_back(flow);
}

// A nonzero particleCount is taken as the number of icons; otherwise the amount is divided by the
// divider. With a divider of 10, -120 gives 12 icons, 5 gives 0 and is raised to 1, and 900 gives
// 90 and is cut to 50.
int WalletMaster::IconsCount(int count, int particleCount, int objectsDivider) {
    // In 64 bits: the smallest int divided by -1 does not fit an int.
    int64_t perIcon = particleCount;
    if (perIcon == 0) perIcon = objectsDivider == 0 ? 0 : int64_t{count} / objectsDivider;
    const int icons = ExtensionMethods::RoundToInt(std::fabs(static_cast<float>(perIcon)));
    return std::clamp(icons, 1, MAX_ICONS);
}

Routine WalletMaster::AnimatedWalletFly(int count, int particleCount, Vector2 startPosition, Vector2 finishPosition,
                                        Callback callBack, float offsetFactor, ProgressCallback incomeProgress,
                                        ::RectTransform* finishRect) {
    // The target may be destroyed during the flight; through the Ref, icons launched after that
    // get null instead of a dangling pointer.
    const Ref<::RectTransform> target(finishRect);
    const int iconsCount = IconsCount(count, particleCount, _objectsDivider);
    BringParentPanelToFront();

    const int flowId = ++_lastFlowId;
    // Both entries must exist before the first launch, since OnIconLanded ignores flows it cannot
    // find and LaunchIcon may call it at once.
    _coinsInFlow[flowId] = 0;
    _landedIcons[flowId] = 0;
    _flyProgress.emplace_back(flowId, incomeProgress);
    _flyCallback.emplace_back(flowId, callBack);
    FlyStartSound();

    for (int i = 0; i < iconsCount; ++i) {
        LaunchIcon(flowId, count, iconsCount, startPosition, finishPosition, offsetFactor, target.Get());
        // A delay of 3 pauses for a frame after icons 0, 3 and 6. A delay of 0 pauses after the
        // first icon only, and is tested first because i % 0 is undefined.
        const bool pause = _everyNElementsDelay == 0 ? i == 0 : i % _everyNElementsDelay == 0;
        if (pause) co_await NextFrame{};
    }
    WaitUntil allLanded([this, flowId, iconsCount] {
        auto landed = _landedIcons.find(flowId);
        // A missing entry means the flow was cleared, so the wait ends rather than hanging.
        return landed == _landedIcons.end() || landed->second >= iconsCount;
    });
    co_await allLanded;

    auto entry = _coinsInFlow.find(flowId);
    const int landedAmount = entry != _coinsInFlow.end() ? entry->second : 0;
    // The share leaves _coinsInFlow before UpdateCounter runs, or it would be counted twice. With
    // 100 settled and 30 landed the label reads 130 both before and after the move.
    if (entry != _coinsInFlow.end()) _coinsInFlow.erase(entry);
    _landedIcons.erase(flowId);
    EraseFlowEntry(_flyProgress, flowId);
    // Removed before callBack runs, so a clear started from inside it cannot call it a second
    // time.
    EraseFlowEntry(_flyCallback, flowId);
    _count = ExtensionMethods::AddUnchecked(_count, landedAmount);
    UpdateCounter();
    FlyEndSound();
    if (callBack) callBack();
}

void WalletMaster::LaunchIcon(int flowId, int amount, int iconsCount, Vector2 start, Vector2 finish,
                              float offsetFactor, ::RectTransform* finishRect) {
    ObjectToBarUI* icon = GetWalletToBar();
    if (icon == nullptr) {
        // A counter without an icon kind lands its share at once, so the flow still ends.
        OnIconLanded(flowId, amount, iconsCount);
        return;
    }
    if (::RectTransform* parent = _walletToBarParent.Get()) icon->transform()->SetParent(parent, false);
    // Scatters the icons in a circle around the start, with a radius of offsetFactor times the
    // canvas scale; a factor of 0 starts them all at one point.
    const Vector2 spread = Random::insideUnitCircle() * (offsetFactor * RectExtensions::CanvasScaleFactor(this));
    Ref<WalletMaster> self(this);
    icon->Init(start + spread, Color::white(), Vector3(finish.x, finish.y, 0.0f),
               [self, flowId, amount, iconsCount] {
                   if (WalletMaster* master = self.Get()) master->OnIconLanded(flowId, amount, iconsCount);
               },
               _timeOffset);
    icon->SetTargetRect(finishRect);
}

// Each landing replaces the share with the running total instead of adding to it, so rounding
// errors do not pile up. For 10 over 3 icons the share goes 3, 7, 10.
void WalletMaster::OnIconLanded(int flowId, int amount, int iconsCount) {
    // Icons given back after their flow was cleared still report; that flow is over.
    auto landed = _landedIcons.find(flowId);
    auto share = _coinsInFlow.find(flowId);
    if (landed == _landedIcons.end() || share == _coinsInFlow.end()) return;
    const int k = ++landed->second;
    const float progress = static_cast<float>(k) / static_cast<float>(iconsCount);
    // The last landing stores the whole amount: single precision cannot hold
    // every int above 2^24, so amount × 1.0f may miss the total.
    share->second = k >= iconsCount
                        ? amount
                        : ExtensionMethods::RoundToInt(static_cast<float>(amount) * std::clamp(progress, 0.0f, 1.0f));
    UpdateCounter();
    FlyTickSound();
    for (const auto& [id, callback] : _flyProgress) {
        if (id != flowId) continue;
        ProgressCallback call = callback;  // the callback may change the list
        if (call) call(progress);
        // The loop must stop here, because a change to the list may have left its iterators
        // invalid.
        break;
    }
}

template <class T>
void WalletMaster::EraseFlowEntry(std::vector<std::pair<int, T>>& list, int flowId) {
    auto found = std::find_if(list.begin(), list.end(), [flowId](const auto& entry) { return entry.first == flowId; });
    if (found != list.end()) list.erase(found);
}

void WalletMaster::ClearFlyWallet() {
    // Everything is taken out first: the callbacks may start new flows, and
    // the icons given back below report landings for flows that are over.
    std::vector<RoutineHandle> flows = std::exchange(_flyFlows, {});
    std::vector<std::pair<int, ProgressCallback>> progress = std::exchange(_flyProgress, {});
    std::vector<std::pair<int, Callback>> callbacks = std::exchange(_flyCallback, {});
    _coinsInFlow.clear();
    _landedIcons.clear();
    // Stopped before the callbacks run, so that no routine goes on to settle its flow or call its
    // callback again.
    for (RoutineHandle& flow : flows) StopRoutine(flow);
    for (const auto& [id, callback] : progress) {
        if (callback) callback(1.0f);
    }
    for (const auto& [id, callback] : callbacks) {
        if (callback) callback();
    }
    ClearWalletsToBarPool();
    // On these screens _count and the label stay as they are; elsewhere the wallet's amount makes
    // up for the shares just dropped.
    if (IsFinishScreen()) return;
    if (IWalletService* wallet = Services::Wallet()) _count = wallet->GetWallet(GetWalletType(), false);
    UpdateCounter();
}

int WalletMaster::ShownCount() const {
    int shown = _count;
    // Shares are signed: 100 settled with 7 coming in and 20 going out shows 87.
    for (const auto& [id, share] : _coinsInFlow) shown = ExtensionMethods::AddUnchecked(shown, share);
    return shown;
}

void WalletMaster::UpdateCounter() {
    SetText(UIHelper::NumberWithComa(ShownCount()));
    if (isActiveAndEnabled()) StartRoutine(DelayedUpdateWallet());
}

Routine WalletMaster::DelayedUpdateWallet() { co_await WaitForEndOfFrame{}; }

void WalletMaster::Show() { SetActive(true); }

void WalletMaster::Hide() {
    // Ends the flows while the counter is still active; a flow that a callback starts meanwhile is
    // cleared by OnDisable.
    ClearFlyWallet();
    SetActive(false);
}

void WalletMaster::AddCount(int count) {
    _count = ExtensionMethods::AddUnchecked(_count, count);
    UpdateCounter();
}

// Replaces the settled amount only. Flows under way still add to it: 200 set during an incoming
// flow of 30 ends at 230.
void WalletMaster::UpdateCount(int count) {
    _count = count;
    UpdateCounter();
}

void WalletMaster::SetIcon(::RectTransform* icon) { _walletIcon = icon; }
void WalletMaster::SetParent(::RectTransform* parent) { _walletToBarParent = parent; }
void WalletMaster::SetText(::Text* text) { _walletCountText = text; }

void WalletMaster::SetText(const std::string& text) {
    if (::Text* label = _walletCountText.Get()) label->SetText(text);
}

void WalletMaster::SetTextColor(const Color& color) {
    if (::Text* label = _walletCountText.Get()) label->SetColor(color);
}

Vector2 WalletMaster::IconCanvasPosition() const {
    const Vector3 position = RectExtensions::GetAnchoredScreenPosition3D(_walletIcon.Get());
    return {position.x, position.y};
}

void WalletMaster::BringParentPanelToFront() {
    // The last sibling is drawn over the others, which puts this panel above its neighbours during
    // a flight.
    if (PanelUI* panel = _parentPanel.Get()) panel->transform()->SetAsLastSibling();
}

}  // namespace Vantu::UI
