#pragma once
#include "core/types/MetaTypes.h"
#include "ui/framework/panels/BaseUI.h"

#include <engine/core/Ref.h>
#include <engine/loop/Routine.h>
#include <engine/math/Color.h>
#include <engine/math/Vector2.h>
#include <engine/serialization/FieldMacros.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

class RectTransform;
class Text;

namespace Vantu::UI {

class ObjectToBarUI;
class PanelUI;

/// The counter of one currency: a number, and a flight of small pooled icons
/// (a flow) for every animated change. An income flies icons into the
/// counter's icon, a spending flies them out of it; the number moves as they
/// land. The wallet service owns the amounts and asks for the flows; `Count`
/// lags the stored amount until a flow ends, and the number shown meanwhile
/// is `Count` plus what each running flow has landed so far.
///
/// Subclasses choose the currency, the icon kind and the sounds.
class WalletMaster : public BaseUI {
public:
    enum class FlowType { In = 0, Out = 1 };

    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(float)>;

    /// The amount held, without the shares of flows in the air.
    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }

    /// Readies the counter for a flow of that direction: the base activates it.
    virtual void PrepareAddWallet(FlowType flowType);
    /// Icons fly between `targetPosition` (a canvas position) and the
    /// counter's icon: inwards with `count`, outwards with -`count`.
    /// `particleCount` 0 lets the divider choose the number of icons.
    virtual void AnimatedWalletFlow(int count, Vector2 targetPosition, FlowType flowType, Callback callBack = {},
                                    float offsetFactor = 0.0f, ProgressCallback incomeProgress = {},
                                    int particleCount = 0);
    /// As above, towards or from a rectangle that each icon follows while it
    /// flies; the flight times are those of a flight to the canvas origin.
    virtual void AnimatedWalletFlow(int count, ::RectTransform* targetRect, FlowType flowType,
                                    Callback callBack = {}, float offsetFactor = 0.0f,
                                    ProgressCallback incomeProgress = {}, int particleCount = 0);
    /// The flight routine a flow runs on the counter; callers start flows
    /// only through AnimatedWalletFlow.
    virtual Routine AnimatedWalletFly(int count, int particleCount, Vector2 startPosition, Vector2 finishPosition,
                                      Callback callBack, float offsetFactor, ProgressCallback incomeProgress,
                                      ::RectTransform* finishRect);
    virtual void SetTimeOffset(float offset) { _timeOffset = offset; }
    virtual void SetEveryNElementsDelay(int nCount) { _everyNElementsDelay = nCount; }
    /// Ends every flow at once: progress 1 and completion for each, every icon
    /// of the kind back in its pool, and (except on the finish screens) the
    /// count read again from the wallet.
    virtual void ClearFlyWallet();
    /// Shows `Count` plus the landed shares of the running flows.
    virtual void UpdateCounter();
    /// Runs after each update while the counter is active: the base waits for
    /// the end of the frame.
    virtual Routine DelayedUpdateWallet();
    virtual void Show();
    /// Ends the flows, then deactivates the counter.
    virtual void Hide();
    virtual WalletType GetWalletType() const = 0;
    /// One flying icon taken from its pool; null for a counter without icons.
    virtual ObjectToBarUI* GetWalletToBar() = 0;
    /// Gives back every taken icon of the counter's kind, also those of
    /// other counters of the same currency.
    virtual void ClearWalletsToBarPool() = 0;
    virtual void FlyTickSound() {}
    virtual void FlyStartSound() {}
    virtual void FlyEndSound() {}

    void AddCount(int count);
    void UpdateCount(int count);
    void SetIcon(::RectTransform* icon);
    void SetParent(::RectTransform* parent);
    void SetText(::Text* text);
    void SetText(const std::string& text);
    void SetTextColor(const Color& color);

    /// The number shown now: `Count` plus every landed share, saturating.
    int ShownCount() const;
    /// How many flows are in the air.
    int RunningFlowsCount() const { return static_cast<int>(_coinsInFlow.size()); }
    /// The icon count of a flow: `particleCount` when not 0, else `count`
    /// over the divider; 1 to 50.
    static int IconsCount(int count, int particleCount, int objectsDivider);

    VANTU_DECLARE_FIELDS()

protected:
    void Awake() override;
    void OnDisable() override;

    Ref<::RectTransform> _walletIcon;
    Ref<::RectTransform> _walletToBarParent;
    Ref<::Text> _walletCountText;
    int _objectsDivider = 5;
    std::vector<RoutineHandle> _flyFlows;
    /// Per running flow, keyed by its id so a flow removes exactly its own
    /// entries (callbacks cannot be compared).
    std::vector<std::pair<int, ProgressCallback>> _flyProgress;
    std::vector<std::pair<int, Callback>> _flyCallback;
    std::map<int, int> _coinsInFlow;
    float _timeOffset = 0.0f;
    int _everyNElementsDelay = 1;
    int _lastFlowId = 0;
    Ref<PanelUI> _parentPanel;

private:
    /// One icon of flow `flowId` has landed.
    void OnIconLanded(int flowId, int amount, int iconsCount);
    void LaunchIcon(int flowId, int amount, int iconsCount, Vector2 start, Vector2 finish, float offsetFactor,
                    ::RectTransform* finishRect);
    void StartFlow(int amount, Vector2 start, Vector2 finish, Callback callBack, float offsetFactor,
                   ProgressCallback incomeProgress, int particleCount, ::RectTransform* finishRect);
    Vector2 IconCanvasPosition() const;
    void BringParentPanelToFront();
    template <class T>
    static void EraseFlowEntry(std::vector<std::pair<int, T>>& list, int flowId);

    int _count = 0;
    /// Landed icons of each running flow.
    std::map<int, int> _landedIcons;
};

}  // namespace Vantu::UI
