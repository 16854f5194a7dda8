#pragma once
// The languages of the game's texts. The numbers are stored in the game save
// (its language override), so they never move.

#include "core/util/EnumNames.h"

namespace Vantu {

enum class LanguageType : int {
    English = 0,
    French = 1,
    Japanese = 2,
    Korean = 3,
    Chinese = 4,
    German = 5,
    Portuguese = 6,
    Spanish = 7,
    Turkish = 8,
    Russian = 9,
    Italian = 10,
    Ukrainian = 11,
    Hebrew = 12,
    Indonesian = 13,
    Thai = 14,
    Vietnamese = 15,
    /// No language chosen (no override).
    Unknown = 16,
};

inline constexpr EnumNameTable<LanguageType, 17> LANGUAGE_TYPE_NAMES{{
    {LanguageType::English, "English"},       {LanguageType::French, "French"},
    {LanguageType::Japanese, "Japanese"},     {LanguageType::Korean, "Korean"},
    {LanguageType::Chinese, "Chinese"},       {LanguageType::German, "German"},
    {LanguageType::Portuguese, "Portuguese"}, {LanguageType::Spanish, "Spanish"},
    {LanguageType::Turkish, "Turkish"},       {LanguageType::Russian, "Russian"},
    {LanguageType::Italian, "Italian"},       {LanguageType::Ukrainian, "Ukrainian"},
    {LanguageType::Hebrew, "Hebrew"},         {LanguageType::Indonesian, "Indonesian"},
    {LanguageType::Thai, "Thai"},             {LanguageType::Vietnamese, "Vietnamese"},
    {LanguageType::Unknown, "Unknown"},
}};

constexpr const char* ToString(LanguageType value) { return EnumNames::Find(LANGUAGE_TYPE_NAMES, value); }

}  // namespace Vantu
