#include "core/services/localisation/LocalisationService.h"

#include "core/config/Configs.h"
#include "core/config/GameConfig.h"
#include "core/services/localisation/LocalisationConfig.h"
#include "core/storage/GameStorage.h"

#include <engine/core/StaticSlot.h>
#include <engine/platform/Application.h>

#include <array>
#include <cstddef>
#include <utility>

namespace Vantu {
namespace {

StaticSlot<LocalisationService*> g_instance("LocalisationService", nullptr);

// Platform languages that have a table of their own; every other reads English.
constexpr std::array SYSTEM_LANGUAGES{
    std::pair{SystemLanguage::Chinese, LanguageType::Chinese},
    std::pair{SystemLanguage::ChineseSimplified, LanguageType::Chinese},
    std::pair{SystemLanguage::ChineseTraditional, LanguageType::Chinese},
    std::pair{SystemLanguage::French, LanguageType::French},
    std::pair{SystemLanguage::German, LanguageType::German},
    std::pair{SystemLanguage::Hebrew, LanguageType::Hebrew},
    std::pair{SystemLanguage::Indonesian, LanguageType::Indonesian},
    std::pair{SystemLanguage::Italian, LanguageType::Italian},
    std::pair{SystemLanguage::Japanese, LanguageType::Japanese},
    std::pair{SystemLanguage::Korean, LanguageType::Korean},
    std::pair{SystemLanguage::Portuguese, LanguageType::Portuguese},
    std::pair{SystemLanguage::Russian, LanguageType::Russian},
    std::pair{SystemLanguage::Spanish, LanguageType::Spanish},
    std::pair{SystemLanguage::Thai, LanguageType::Thai},
    std::pair{SystemLanguage::Turkish, LanguageType::Turkish},
    std::pair{SystemLanguage::Ukrainian, LanguageType::Ukrainian},
    std::pair{SystemLanguage::Vietnamese, LanguageType::Vietnamese},
};

// The length of the UTF-8 white-space character at `i`, or 0. Translators
// paste no-break and ideographic spaces as often as plain ones, and a string
// of them is as blank to the player as " ".
std::size_t WhiteSpaceAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned b0 = byte(i);
    if (b0 == ' ' || (b0 >= '\t' && b0 <= '\r')) return 1;
    if (b0 == 0xC2 && (byte(i + 1) == 0x85 || byte(i + 1) == 0xA0)) return 2;  // U+0085, U+00A0
    if (b0 == 0xE1 && byte(i + 1) == 0x9A && byte(i + 2) == 0x80) return 3;    // U+1680
    if (b0 == 0xE2 && byte(i + 1) == 0x80) {
        const unsigned b2 = byte(i + 2);
        if ((b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF) return 3;  // U+2000..200A, 2028, 2029, 202F
    }
    if (b0 == 0xE2 && byte(i + 1) == 0x81 && byte(i + 2) == 0x9F) return 3;  // U+205F
    if (b0 == 0xE3 && byte(i + 1) == 0x80 && byte(i + 2) == 0x80) return 3;  // U+3000
    return 0;
}

bool IsBlank(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t width = WhiteSpaceAt(text, i);
        if (width == 0) return false;
        i += width;
    }
    return true;
}

// The string of `id` in `language`; "" when the table, the id, the language
// or its entry is missing.
std::string ValueIn(const LocalisationConfig* config, const std::string& id, LanguageType language) {
    if (config == nullptr) return {};
    const LocalisationConfig::LocalisatedData* data = config->GetData(language);
    const int index = config->GetIndexById(id);
    if (data == nullptr || index < 0 || static_cast<std::size_t>(index) >= data->Strings.size()) return {};
    return data->Strings[static_cast<std::size_t>(index)];
}

// Tables are authored as one-line JSON strings, so a line break is written as
// backslash-n and only turned into one here.
std::string WithLineBreaks(std::string text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

bool IsDebugGame() {
    const auto* gameConfig = Configs::Get<::GameConfig>();
    return gameConfig != nullptr && gameConfig->IsDebug;
}

}  // namespace

ILocalisationService* LocalisationService::Instance() { return *g_instance; }

void LocalisationService::Awake() {
    g_instance = this;
    GetLanguage();
}

void LocalisationService::OnDestroy() {
    // Labels enabled after the services object is gone must find no service,
    // not a dangling one.
    if (*g_instance == this) g_instance = nullptr;
}

LanguageType LocalisationService::MapSystemLanguage(SystemLanguage language) {
    for (const auto& [system, table] : SYSTEM_LANGUAGES) {
        if (system == language) return table;
    }
    return LanguageType::English;
}

LanguageType LocalisationService::GetLanguage() {
    const auto* config = Configs::Get<LocalisationConfig>();
    if (config == nullptr || !config->EnableLocalisation) {
        _deviceLanguage = LanguageType::English;
        return _deviceLanguage;
    }
    if (_deviceLanguage != LanguageType::Unknown) return _deviceLanguage;
    _deviceLanguage = MapSystemLanguage(Application::systemLanguage());
    return _deviceLanguage;
}

LanguageType LocalisationService::LookupLanguage() {
    // The save is read only in debug mode: outside it the override never counts.
    if (IsDebugGame()) {
        const LanguageType overridden = GameStorage::Data().OverrideLanguage;
        if (overridden != LanguageType::Unknown) return overridden;
    }
    return GetLanguage();
}

bool LocalisationService::TryGetLocalizedValue(const std::string& id, std::string& localized) {
    const auto* config = Configs::Get<LocalisationConfig>();
    std::string value = ValueIn(config, id, LookupLanguage());
    if (IsBlank(value)) value = ValueIn(config, id, LanguageType::English);
    localized = WithLineBreaks(std::move(value));
    // Callers read the text as it is, an empty one included: a missing text
    // is not an error.
    return true;
}

}  // namespace Vantu
