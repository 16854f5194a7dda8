#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

namespace Vantu::UI {

/// A cyclic card source: reads its entries round and round, skipping the
/// disabled ones, and remembers when a read has wrapped past the end so the
/// owner knows to build a fresh order.
template <typename T>
class CardsGetterList : public std::vector<T> {
public:
    explicit CardsGetterList(const std::vector<T>& list) : std::vector<T>(list) {}

    bool IsEnded() const { return _ended || this->empty(); }

    void Reset() {
        _disabledCards.clear();
        _ended = false;
        _currentIndex = 0;
    }

    void DisableCard(const T& card) {
        if (!IsDisabled(card)) _disabledCards.push_back(card);
    }

    /// The next enabled entry. When every entry is disabled the disabled set
    /// is dropped first, so the read always ends (judged by the entries, not
    /// by counting, so repeated entries cannot spin it); never call it on an
    /// empty list.
    T GetCard() {
        if (std::all_of(this->begin(), this->end(), [this](const T& card) { return IsDisabled(card); })) Reset();
        for (;;) {
            const T card = (*this)[static_cast<std::size_t>(_currentIndex)];
            if (++_currentIndex >= static_cast<int>(this->size())) {
                _ended = true;
                _currentIndex = 0;
            }
            if (!IsDisabled(card)) return card;
        }
    }

private:
    bool IsDisabled(const T& card) const {
        return std::find(_disabledCards.begin(), _disabledCards.end(), card) != _disabledCards.end();
    }

    std::vector<T> _disabledCards;
    int _currentIndex = 0;
    bool _ended = false;
};

}  // namespace Vantu::UI
