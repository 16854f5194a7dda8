#pragma once
#include "core/config/remote/RemoteJson.h"

#include <string>
#include <typeindex>
#include <typeinfo>

namespace Vantu::Remote {

class BotEffectiveness;
class BattleDifficulty;
class EnergySettings;
class LevelOverrides;

/// Reader of the single remote values: integers and floats by key, JSON
/// records by their class. Numbers always give the publisher SDK's current
/// value (a caller's fallback only serves keys the reader does not know);
/// a JSON record the SDK does not send comes from a config asset.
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
    /// The JSON keys; JSON values are asked for by record class, not by these.
    enum class RemoteJsonValue : int {
        BotEffectiveness = 0,
        BattleDifficulty = 1,
        EnergySplitSettings = 2,
    };
    /// No text or switch values are sent.
    // STAND-IN: remote values
    enum class RemoteStringValue : int {};
    enum class RemoteBoolValue : int {};

    using RemoteJson = Remote::RemoteJson;

    virtual ~RemoteVariables() = default;

    virtual int GetIntValue(RemoteIntValue type, int defaultValue) = 0;
    virtual float GetFloatValue(RemoteFloatValue type, float defaultValue) = 0;
    virtual std::string GetStringValue(RemoteStringValue type, std::string defaultValue);
    virtual bool GetBoolValue(RemoteBoolValue type, bool defaultValue);
    /// The record of class T (null when the value is not a T).
    template <class T> T* GetJsonValue() { return dynamic_cast<T*>(GetJsonValue(std::type_index(typeid(T)))); }
    /// The record of class `type`. This base answers the config assets' record.
    virtual RemoteJson* GetJsonValue(std::type_index type);

    /// The record a config asset holds for class T.
    template <class T> T* GetDefaultJsonValue() {
        return dynamic_cast<T*>(GetDefaultJsonValue(std::type_index(typeid(T))));
    }
    /// The record a config asset holds for class `type`; throws "Can't return
    /// default value for <name> json" for a class that has none.
    RemoteJson* GetDefaultJsonValue(std::type_index type);
};

}  // namespace Vantu::Remote
