/*
 * Serves remote values out of the publisher SDK's game-configuration record. Numbers go through
 * tables that pair each key with a member of that record. A JSON request checks the cache first,
 * then takes the record's text: an empty text leads to the default record, any other is parsed
 * into an object created through TypeRegistry. The resulting pointer is cached by class, while
 * _parsed owns the objects built here.
 */
#include "core/config/remote/NuboRemoteVariables.h"

#include "core/config/remote/BattleDifficulty.h"
#include "core/config/remote/BotEffectiveness.h"
#include "core/config/remote/EnergySettings.h"
#include "core/config/remote/LevelOverrides.h"

#include <engine/sdk/IPublisherSdk.h>
#include <engine/sdk/NuboGameConfig.h>
#include <engine/sdk/PublisherSdk.h>
#include <engine/serialization/JsonRecord.h>
#include <engine/serialization/TypeRegistry.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace Vantu::Remote {

namespace {

const NuboGameConfig& Record() { return PublisherSdk::Instance().gameConfig(); }

// The tables hold member pointers, not values, so each lookup reads what the SDK's record contains
// at that moment.
constexpr std::array INT_FIELDS{
    std::pair{RemoteVariables::RemoteIntValue::InterstitialPlace, &NuboGameConfig::InterstitialPlace},
    std::pair{RemoteVariables::RemoteIntValue::ConfigVersion, &NuboGameConfig::ConfigVersion},
    std::pair{RemoteVariables::RemoteIntValue::NoAdsOfferLevel, &NuboGameConfig::NoAdsOfferLevel},
    std::pair{RemoteVariables::RemoteIntValue::FirstInterLevel, &NuboGameConfig::FirstInterLevel},
    std::pair{RemoteVariables::RemoteIntValue::RateUsLevel, &NuboGameConfig::RateUsLevel},
    std::pair{RemoteVariables::RemoteIntValue::DefaultLevelDuration, &NuboGameConfig::DefaultLevelDuration},
    std::pair{RemoteVariables::RemoteIntValue::SmartSelection, &NuboGameConfig::SmartSelection},
    std::pair{RemoteVariables::RemoteIntValue::UpdateNeeded, &NuboGameConfig::UpdateNeeded},
};

constexpr std::array FLOAT_FIELDS{
    std::pair{RemoteVariables::RemoteFloatValue::AllPricesMultiplier, &NuboGameConfig::AllPricesMultiplier},
    std::pair{RemoteVariables::RemoteFloatValue::CardsInCardPacksMultiplier,
              &NuboGameConfig::CardsInCardPacksMultiplier},
    std::pair{RemoteVariables::RemoteFloatValue::BricksByCastleMultiplier, &NuboGameConfig::BricksByCastleMultiplier},
};

struct JsonField {
    std::type_index type;
    std::string NuboGameConfig::*text;
};

// Which text of the record carries each JSON record class.
const std::vector<JsonField>& JsonFields() {
    // The energy record's text is in EnergySplitSettings; the other three members share their
    // class's name.
    static const std::vector<JsonField> fields{
        {typeid(BotEffectiveness), &NuboGameConfig::BotEffectiveness},
        {typeid(EnergySettings), &NuboGameConfig::EnergySplitSettings},
        {typeid(BattleDifficulty), &NuboGameConfig::BattleDifficulty},
        {typeid(LevelOverrides), &NuboGameConfig::LevelOverrides},
    };
    return fields;
}

std::string JsonText(std::type_index type) {
    for (const JsonField& field : JsonFields()) {
        if (field.type == type) return Record().*field.text;
    }
    // A class without a row looks the same to the caller as a text not yet filled: both lead to
    // the default record.
    return {};
}

}  // namespace

NuboRemoteVariables::NuboRemoteVariables() = default;
NuboRemoteVariables::~NuboRemoteVariables() = default;

int NuboRemoteVariables::GetIntValue(RemoteIntValue type, int defaultValue) {
    for (const auto& [key, field] : INT_FIELDS) {
        // A member holding 0 is returned as 0; the fallback serves only keys without a row.
        if (key == type) return Record().*field;
    }
    return defaultValue;
}

float NuboRemoteVariables::GetFloatValue(RemoteFloatValue type, float defaultValue) {
    for (const auto& [key, field] : FLOAT_FIELDS) {
        if (key == type) return Record().*field;
    }
    return defaultValue;
}

RemoteVariables::RemoteJson* NuboRemoteVariables::GetJsonValue(std::type_index type) {
    auto cached = _cachedJsons.find(type);
    // A cached null is returned as well, so a request that found nothing is not repeated.
    if (cached != _cachedJsons.end()) return cached->second;

    RemoteJson* value = nullptr;
    const std::string text = JsonText(type);
    if (text.empty()) {
        value = GetDefaultJsonValue(type);
    } else {
        std::unique_ptr<PolymorphicRecord> created;
        if (const TypeRegistry::Entry* entry = TypeRegistry::Find(type); entry != nullptr && entry->createRecord) {
            created = entry->createRecord();
        }
        // For an unregistered class `created` is still empty; the cast then gives null, and null
        // is what gets cached.
        auto* record = dynamic_cast<RemoteJson*>(created.get());
        if (record != nullptr) {
            std::string error;
            if (!FromJson(text, *record, &error, "Remote json " + TypeRegistry::NameOf(type))) {
                // Thrown before the record is released or cached, so `created` frees the partly
                // read object.
                throw std::runtime_error("Remote json " + TypeRegistry::NameOf(type) + ": " + error);
            }
            // Ownership moves from `created` to _parsed; without the release both would delete the
            // same object. Growth of _parsed moves only the owning pointers, so the cached raw
            // pointers stay valid.
            created.release();
            _parsed.emplace_back(record);
            value = record;
        }
    }
    // The default record is cached too, so a text that arrives after this point is not read by
    // this object.
    _cachedJsons.emplace(type, value);
    return value;
}

}  // namespace Vantu::Remote
