#pragma once
#include <string_view>

/// The device's language as the platform reports it.
enum class SystemLanguage : int {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown,
};

/// The language of a POSIX locale name ("fr_FR.UTF-8", "zh_TW", "de"): its
/// code before "_", "." or "@", with the region deciding between simplified
/// and traditional Chinese. Empty, "C" and "POSIX" read as English; a code
/// without a language of its own here as Unknown.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
