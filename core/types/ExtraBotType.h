#pragma once
#include <utility>

#include <engine/serialization/FieldVisitor.h>

namespace Vantu {

/// The special opponents some story levels get instead of the usual bot
/// (the extra-bot manager will name it `ExtraBotsManager::ExtraBotType`).
enum class ExtraBotType : int {
    None = 0,
    ExtraEasy = 1,
    ExtraInsane = 2,
    TwoCards = 3,
};

}  // namespace Vantu

template <> struct EnumNames<Vantu::ExtraBotType> {
    static constexpr std::pair<Vantu::ExtraBotType, const char*> entries[] = {
        {Vantu::ExtraBotType::None, "None"},
        {Vantu::ExtraBotType::ExtraEasy, "ExtraEasy"},
        {Vantu::ExtraBotType::ExtraInsane, "ExtraInsane"},
        {Vantu::ExtraBotType::TwoCards, "TwoCards"},
    };
};
