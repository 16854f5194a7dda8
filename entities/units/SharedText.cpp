#include "entities/units/SharedText.h"

#include <mutex>
#include <set>

namespace Vantu {

namespace {

// Node-based, so a text's address never moves; looked up, never iterated.
// Never freed: records holding a text may outlive static destruction.
struct Texts {
    std::mutex lock;
    std::set<std::string, std::less<>> texts;
};

Texts& AllTexts() {
    static auto* texts = new Texts();
    return *texts;
}

}  // namespace

SharedText::SharedText(std::string_view text) {
    if (text.empty()) return;
    Texts& all = AllTexts();
    std::lock_guard<std::mutex> guard(all.lock);
    auto found = all.texts.find(text);
    if (found == all.texts.end()) found = all.texts.emplace(text).first;
    _text = &*found;
}

const std::string& SharedText::Empty() {
    static const std::string empty;
    return empty;
}

void SharedText::VisitAsField(FieldVisitor& v, const char* name, FieldFlags flags) {
    std::string text = str();
    Visit(v, name, text, flags);
    if (v.reading()) *this = SharedText(text);
}

}  // namespace Vantu
