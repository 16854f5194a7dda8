#pragma once
#include <engine/serialization/FieldVisitor.h>

#include <string>
#include <string_view>

namespace Vantu {

/// An immutable text kept once for the whole run: every holder of the same
/// characters points at one copy, so a record copied per entity (the card
/// texts and icon names of the stats) carries a pointer, not the characters.
/// Equal texts are the same pointer, so comparing is one load. The copies
/// are never freed (texts come from the data and are few).
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string_view text);  // NOLINT(google-explicit-constructor): reads as a string
    SharedText(const char* text) : SharedText(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)
    SharedText(const std::string& text) : SharedText(std::string_view(text)) {}  // NOLINT(google-explicit-constructor)

    const std::string& str() const { return _text != nullptr ? *_text : Empty(); }
    operator const std::string&() const { return str(); }  // NOLINT(google-explicit-constructor)
    bool empty() const { return _text == nullptr; }

    bool operator==(const SharedText& other) const { return _text == other._text; }

    /// Read and written as a plain string field.
    void VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags);

private:
    static const std::string& Empty();

    const std::string* _text = nullptr;  // null for the empty text
};

}  // namespace Vantu
