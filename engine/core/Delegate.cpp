#include <engine/core/Delegate.h>

#include <set>
#include <string>

namespace delegate_detail {

const char* InternText(std::string_view text) {
    // Never destroyed: handlers in static fields may be read during static
    // destruction. The texts are the handlers' names, a small fixed set.
    static auto* texts = new std::set<std::string, std::less<>>();
    auto found = texts->find(text);
    if (found == texts->end()) found = texts->emplace(text).first;
    return found->c_str();
}

}  // namespace delegate_detail
