#pragma once
// A rewarded-ad button in a widget world, with scripted stand-ins for the
// services it talks to: an ads service whose availability, limits and open
// advertisement a test drives, a wallet of skip tokens, and a localisation
// with a fixed table.

#include "tests/ui/framework/buttons/WidgetFixture.h"

#include "core/app/Services.h"
#include "core/services/ads/IAdsService.h"
#include "core/services/localisation/ILocalisationService.h"
#include "core/storage/GameStorage.h"
#include "core/storage/StorageTypes.h"
#include "core/app/IWalletService.h"
#include "ui/framework/buttons/VAdsButton.h"
#include "ui/framework/buttons/VAdsButtonState.h"

#include <engine/core/GameObject.h>
#include <engine/loop/Time.h>
#include <engine/serialization/Instantiate.h>

#include <map>
#include <string>
#include <vector>

namespace Vantu::Testing {

class FakeAds : public IAdsService {
public:
    AdsPlace GetWalletAdsPlace(WalletType) override { return AdsPlace::None; }
    bool SubscribeOnAdsUpdateStatus(AdsPlace place, const Handler<bool>& callback) override {
        subscribed[place].Add(callback);
        return available;
    }
    void UnSubscribeOnAdsUpdateStatus(AdsPlace place, const Handler<bool>& callback) override {
        subscribed[place].Remove(callback);
    }
    void ShowBanner() override {}
    void HideBanner() override {}
    std::string GetAdsPlaceId(AdsPlace) override { return ""; }
    bool ShowRewarded(AdsPlace place, const Handler<bool>& onCloseCallback) override {
        shows.push_back(place);
        if (!available) return false;
        if (closeWithinCall) {
            onCloseCallback(false);
            return true;
        }
        openClose = onCloseCallback;
        return true;
    }
    int64_t GetRewardedCooldown() override { return cooldown; }
    AdsConfig::RvLimitData GetRvLimitData(AdsConfig::RvLimitType type) override {
        for (const AdsConfig::RvLimitData& entry : limits) {
            if (entry.RvLimitType == type) return entry;
        }
        return {};
    }
    void ShowAfterVictoryIntersitial() override {}
    void ShowAfterBuildingIntersitial() override {}

    /// Reports a change of availability to the place's subscribers.
    void SetAvailable(AdsPlace place, bool value) {
        available = value;
        subscribed[place].Invoke(value);
    }
    /// Closes the open advertisement; nothing when none is open.
    void Close(bool rewarded) {
        Handler<bool> close = openClose;
        openClose = {};
        close(rewarded);
    }
    int subscriberCount(AdsPlace place) { return subscribed[place].count(); }

    bool available = true;
    /// An advertisement that closes (unrewarded) before ShowRewarded returns.
    bool closeWithinCall = false;
    int64_t cooldown = 0;
    std::vector<AdsConfig::RvLimitData> limits;
    std::vector<AdsPlace> shows;
    Handler<bool> openClose;

private:
    std::map<AdsPlace, Delegate<bool>> subscribed;
};

class FakeWallet : public IWalletService {
public:
    int GetWallet(WalletType type, bool) override { return type == WalletType::Skipit ? skipits : 0; }
    void AddWallet(WalletType, CurrencyFlowReason, CurrencyFlowPlace, int, bool) override {}
    bool TryBuy(WalletType type, CurrencyFlowReason reason, CurrencyFlowPlace place, int price) override {
        if (type != WalletType::Skipit || skipits < price) return false;
        skipits -= price;
        spends.push_back({reason, place});
        return true;
    }
    std::map<RewardType, int>& InLevelRewards() override { return rewards; }
    WalletType RewardToWalletType(RewardType) override { return WalletType::Skipit; }
    std::type_index GetObjectToBarType(WalletType) override { return typeid(void); }

    int skipits = 0;
    std::vector<std::pair<CurrencyFlowReason, CurrencyFlowPlace>> spends;
    std::map<RewardType, int> rewards;
};

class FakeLocalisation : public ILocalisationService {
public:
    bool TryGetLocalizedValue(const std::string& id, std::string& localized) override {
        asked.push_back(id);
        auto found = texts.find(id);
        localized = found != texts.end() ? found->second : "";
        return true;
    }
    LanguageType GetLanguage() override { return LanguageType::English; }

    std::map<std::string, std::string> texts;
    std::vector<std::string> asked;
};

/// The widget world with the fakes installed, and a rewarded-ad button of the
/// place CardUpgrade built from a template: its image, a label, and a state
/// view with its faces and limit display.
class AdsButtonFixture : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        RegisterStorageTypes();  // the day's show counts live in the game save
        Services::Provide<IAdsService>(&ads);
        Services::Provide<IWalletService>(&wallet);
        Services::Provide<ILocalisationService>(&localisation);
        WriteResource("UI/Default", R"({"$class": "Sprite"})");
        WriteResource("UI/Disabled", R"({"$class": "Sprite"})");
    }

    /// Today's counted shows of a limit kind.
    static int& ShowsToday(AdsConfig::RvLimitType kind) {
        return GameStorage::Data().GetRewardShowsCounts()[static_cast<std::size_t>(kind)];
    }

    /// A button of that limit kind at the centre of the screen, with the
    /// button fields given as extra JSON members (", \"ClickDelayInS\": 0.5").
    UI::VAdsButton* MakeButton(const char* limitKind, const std::string& extraFields = "") {
        WriteResource("UI/AdsButton", std::string(R"({"name": "AdsButton", "components": [
            {"type": "RectTransform", "sizeDelta": [300, 120]}, {"type": "Image", "sprite": "UI/Default"},
            {"type": "UIButtonBlinkAnimation", "_customDelay": 0.1},
            {"type": "VAdsButton", "_adPlace": "CardUpgrade", "_rvLimitType": ")") + limitKind + R"(",
             "_adsButtonState": {"ref": "State", "type": "VAdsButtonState"})" + extraFields + R"(}],
          "children": [
            {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "color": "#102030FF"}]},
            {"name": "State", "components": [{"type": "RectTransform"}, {"type": "VAdsButtonState",
                "_rewardReadyObject": {"ref": "State/Ready", "type": "GameObject"},
                "_rewardLoadingObject": {"ref": "State/Loading", "type": "GameObject"},
                "_skipItObject": {"ref": "State/Skip", "type": "GameObject"},
                "_restrictionContainer": {"ref": "State/Limit", "type": "GameObject"},
                "_timerContainer": {"ref": "State/Limit/Timer", "type": "GameObject"},
                "_countContainer": {"ref": "State/Limit/Count", "type": "GameObject"},
                "_timerText": {"ref": "State/Limit/Timer/Text", "type": "Text"},
                "_countText": {"ref": "State/Limit/Count/Text", "type": "Text"},
                "_buttonDisabledSprite": "UI/Disabled", "_buttonDisabledTextColor": "#808080FF"}],
             "children": [{"name": "Ready"}, {"name": "Loading"}, {"name": "Skip"},
               {"name": "Limit", "children": [
                 {"name": "Timer", "children": [{"name": "Text", "components": [{"type": "Text"}]}]},
                 {"name": "Count", "children": [{"name": "Text", "components": [{"type": "Text"}]}]}]}]}]})");
        GameObject* object = Instantiate(Resources::Load<GameObject>("UI/AdsButton"), canvas->transform());
        object->SetName("AdsButton");
        auto* button = object->GetComponent<UI::VAdsButton>();
        Record(button->OnAdsShowRequestOrSkipItAvailable, 1, "request");
        Record(button->OnAdsShowOrSkipItUsedCallback, 2, "outcome");
        Record(button->OnAdsShowCallback, 3, "ad");
        return button;
    }

    GameObject* Child(UI::VAdsButton* button, const std::string& path) {
        return button->transform()->Find(path)->gameObject();
    }

    void Tap() { ASSERT_TRUE(input.TapElement("Canvas/AdsButton")); }

    FakeAds ads;
    FakeWallet wallet;
    FakeLocalisation localisation;
    /// "request(true)" and so on, in the order raised.
    std::vector<std::string> events;
    /// The frame and the real time of each entry of `events`.
    std::vector<int> eventFrames;
    std::vector<float> eventTimes;

private:
    void Record(UIEvent<bool>& event, std::uintptr_t token, const std::string& name) {
        event.AddListener(Handler<bool>::Closure(
            token,
            [this, name](bool value) {
                events.push_back(name + (value ? "(true)" : "(false)"));
                eventFrames.push_back(Time::frameCount());
                eventTimes.push_back(Time::realtimeSinceStartup());
            },
            "record " + name));
    }
};

}  // namespace Vantu::Testing
