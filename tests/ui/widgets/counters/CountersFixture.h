#pragma once
// Currency counters in a widget world: real icon pools (short flights, no
// art), a scripted wallet, and counters built in code under the canvas with
// their icon, icon parent and number text.

#include "screens/ScreenTypes.h"
#include "tests/ui/framework/buttons/WidgetFixture.h"

#include "core/app/Services.h"
#include "core/services/pools/PoolService.h"
#include "core/app/IWalletService.h"
#include "meta/economy/WalletService.h"
#include "ui/widgets/counters/CounterTypes.h"
#include "ui/framework/panels/PanelUI.h"
#include "ui/widgets/counters/WalletMaster.h"
#include "ui/widgets/icons/IconTypes.h"
#include "ui/widgets/icons/ObjectToBarKinds.h"

#include <engine/core/GameObject.h>
#include <engine/loop/World.h>
#include <engine/text/Format.h>
#include <engine/ui/Text.h>

#include <map>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace Vantu::Testing {

/// Stored amounts by currency; every AddWallet is noted and stored.
class CountersWallet : public IWalletService {
public:
    struct Added {
        WalletType type;
        CurrencyFlowReason reason;
        CurrencyFlowPlace place;
        int count;
        bool silent;
    };

    int GetWallet(WalletType type, bool) override { return amounts[type]; }
    void AddWallet(WalletType type, CurrencyFlowReason reason, CurrencyFlowPlace place, int count,
                   bool silent) override {
        added.push_back({type, reason, place, count, silent});
        amounts[type] += count;
    }
    bool TryBuy(WalletType, CurrencyFlowReason, CurrencyFlowPlace, int) override { return false; }
    std::map<RewardType, int>& InLevelRewards() override { return rewards; }
    // The conversions of the shipped wallet service, with its errors.
    WalletType RewardToWalletType(RewardType reward) override { return WalletService::ToWalletType(reward); }
    std::type_index GetObjectToBarType(WalletType type) override { return WalletService::ObjectToBarTypeOf(type); }

    std::map<WalletType, int> amounts;
    std::vector<Added> added;
    std::map<RewardType, int> rewards;
};

class CountersFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        UI::RegisterIconTypes();
        UI::RegisterCounterTypes();
        UI::RegisterScreenTypes();
        for (const char* kind : {"CoinToBarUI", "CrystalToBarUI", "StarToBarUI", "SkipitToBarUI", "PvpTicketToBarUI",
                                 "RaidPointToBarUI", "CardToBarUI", "BrickToBarUI"}) {
            WriteIcon(kind);
        }
        Services::Provide<IWalletService>(&wallet);
        pools = GameObject::Create("Services")->AddComponent<PoolService>();
    }

    /// A fifth of a second's flight at least, so flows end within a few dozen frames.
    void WriteIcon(const std::string& kind) {
        WriteResource("Poolable/" + kind, R"({"name": ")" + kind + R"(", "components": [
            {"type": "RectTransform", "sizeDelta": [40, 40]}, {"type": "Image"},
            {"type": ")" + kind + R"(", "_graphic": {"ref": "", "type": "Image"}, "_time": 0.2}]})");
    }

    /// A counter of class T at the canvas centre, its icon 600 units above.
    template <class T>
    T* MakeCounter(const std::string& name = "Counter", Transform* parent = nullptr) {
        GameObject* object =
            UITestScene::MakeElement(parent != nullptr ? parent : canvas->transform(), name, {0, 0, 300, 100});
        auto* counter = object->AddComponent<T>();
        GameObject* icon = UITestScene::MakeElement(object->transform(), "Icon", {0, 600, 50, 50});
        GameObject* flights = UITestScene::MakeElement(canvas->transform(), name + "Flights", {0, 0, 10, 10});
        ::Text* text = UITestScene::MakeElement(object->transform(), "Text", {0, 0, 200, 80})->AddComponent<::Text>();
        counter->SetIcon(static_cast<::RectTransform*>(icon->transform()));
        counter->SetParent(static_cast<::RectTransform*>(flights->transform()));
        counter->SetText(text);
        return counter;
    }

    template <class TIcon>
    int Taken() {
        Pool* pool = pools->FindPool(typeid(TIcon));
        return pool != nullptr ? pool->TakenCount() : 0;
    }

    static std::string Label(UI::WalletMaster* counter) {
        return counter->GetComponentInChildren<::Text>()->text();
    }

    /// Steps frames until `done` or `limit` frames; true when done.
    template <class Predicate>
    static bool StepUntil(Predicate done, int limit = 600) {
        for (int frame = 0; frame < limit; ++frame) {
            if (done()) return true;
            World::Step();
        }
        return done();
    }

    CountersWallet wallet;
    PoolService* pools = nullptr;
};

}  // namespace Vantu::Testing
