#pragma once

namespace Vantu::Remote {

/// Reader of the single remote values of the publisher SDK's game
/// configuration, asked by key. The JSON records come with the remote
/// configuration itself.
class RemoteVariables {
public:
    enum class RemoteIntValue : int {
        InterstitialPlace = 0,
        ConfigVersion = 1,
        NoAdsOfferLevel = 2,
        FirstInterLevel = 3,
        RateUsLevel = 4,
        DefaultLevelDuration = 5,
        SmartSelection = 6,
        UpdateNeeded = 7,
    };
    enum class RemoteFloatValue : int {
        AllPricesMultiplier = 0,
        CardsInCardPacksMultiplier = 1,
        BricksByCastleMultiplier = 2,
    };

    virtual ~RemoteVariables() = default;
    virtual int GetIntValue(RemoteIntValue type, int defaultValue) = 0;
    virtual float GetFloatValue(RemoteFloatValue type, float defaultValue) = 0;
};

}  // namespace Vantu::Remote
