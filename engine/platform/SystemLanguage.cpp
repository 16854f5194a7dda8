/*
 * Turns a locale name into a language by cutting out its code, lowercasing it and looking it up in
 * a fixed table. Names that carry no language are answered first, and Chinese is settled by its
 * region before the table is scanned.
 */
#include <engine/platform/SystemLanguage.h>

#include <cctype>
#include <string>

namespace {

struct LanguageCode {
    std::string_view code;
    SystemLanguage language;
};

// Language codes (ISO 639-1, plus the old codes some systems still report) to
// languages. Chinese is decided by region before this table is read.
constexpr LanguageCode LANGUAGE_CODES[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},     {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},  {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},     {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},   {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},     {"iw", SystemLanguage::Hebrew},
    {"hu", SystemLanguage::Hungarian},  {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},
    {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian},    {"ja", SystemLanguage::Japanese},
    {"ko", SystemLanguage::Korean},     {"lv", SystemLanguage::Latvian},    {"lt", SystemLanguage::Lithuanian},
    {"no", SystemLanguage::Norwegian},  {"nb", SystemLanguage::Norwegian},  {"nn", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese}, {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sh", SystemLanguage::SerboCroatian}, {"sr", SystemLanguage::SerboCroatian},
    {"hr", SystemLanguage::SerboCroatian}, {"bs", SystemLanguage::SerboCroatian}, {"sk", SystemLanguage::Slovak},
    {"sl", SystemLanguage::Slovenian},  {"es", SystemLanguage::Spanish},    {"sv", SystemLanguage::Swedish},
    {"th", SystemLanguage::Thai},       {"tr", SystemLanguage::Turkish},    {"uk", SystemLanguage::Ukrainian},
    {"vi", SystemLanguage::Vietnamese}, {"hi", SystemLanguage::Hindi},
};

// Traditional script regions; every other Chinese locale reads as simplified.
constexpr std::string_view TRADITIONAL_CHINESE_REGIONS[] = {"TW", "HK", "MO"};

}  // namespace

// Without a separator the search returns npos and the whole name is the code: "de" stays "de",
// while "fr_FR.UTF-8" gives "fr".
SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
    // "ll_RR.codeset@modifier": the language, then the region up to the codeset or modifier.
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
    // Tested before lowercasing, so the match is exact: "C.UTF-8" gives "C" and reads as English,
    // but "c" goes on to the table and ends as Unknown.
    if (code.empty() || code == "C" || code == "POSIX") return SystemLanguage::English;
    std::string language(code);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    for (char& c : language) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (language == "zh") {
        std::string_view region;
        // The size check guards the index when the code is the whole name. "zh_TW.UTF-8" gives
        // region "TW"; "zh" and "zh.UTF-8" leave it empty and so read as simplified.
        if (code.size() < locale.size() && locale[code.size()] == '_') {
            region = locale.substr(code.size() + 1);
            region = region.substr(0, region.find_first_of(".@"));
        }
        // Regions are compared as written, since only the language part was lowercased.
        for (std::string_view traditional : TRADITIONAL_CHINESE_REGIONS) {
            if (region == traditional) return SystemLanguage::ChineseTraditional;
        }
        return SystemLanguage::ChineseSimplified;
    }
    // Table codes must be lower case to match here. Each appears once, so their order does not
    // affect the result.
    for (const LanguageCode& entry : LANGUAGE_CODES) {
        if (entry.code == language) return entry.language;
    }
    return SystemLanguage::Unknown;
}

