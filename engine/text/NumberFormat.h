#pragma once
#include <engine/text/Format.h>

#include <string>
#include <string_view>

/// The number half of Format: one argument under one format specifier.
/// Used by Format.cpp; texts and bools ignore the specifier.
std::string FormatValue(const FormatArg::Value& value, std::string_view spec, std::string_view format);
