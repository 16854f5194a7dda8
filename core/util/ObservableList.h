#pragma once
#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

#include <engine/core/Delegate.h>

namespace Vantu::Utils {

/// An editable list that announces additions, removals and replacements of
/// the whole list. `Insert` and `AddRange` announce only the update; `Clear`
/// announces each removal and no update; the indexer writes silently.
template <typename T>
class ObservableList {
public:
    using List = std::vector<T>;

    Delegate<T> OnAddedEvent;
    Delegate<T> OnRemovedEvent;
    /// Raised with the whole list.
    Delegate<List> OnUpdatedEvent;

    ObservableList() = default;
    explicit ObservableList(List list) : _value(std::move(list)) {}

    const List& Value() const { return _value; }
    /// Replaces the list and announces the update, unless it holds the same items.
    void SetValue(List list) {
        if (_value == list) return;
        _value = std::move(list);
        OnUpdatedEvent.Invoke(_value);
    }

    void Add(T item) {
        _value.push_back(item);
        OnUpdatedEvent.Invoke(_value);
        OnAddedEvent.Invoke(item);
    }

    /// Removes the first equal item; announces only when one was removed.
    bool Remove(const T& item) {
        auto it = std::find(_value.begin(), _value.end(), item);
        if (it == _value.end()) return false;
        T removed = std::move(*it);
        _value.erase(it);
        OnUpdatedEvent.Invoke(_value);
        OnRemovedEvent.Invoke(removed);
        return true;
    }

    void RemoveAt(int index) {
        T removed = std::move(_value.at(Checked(index)));
        _value.erase(_value.begin() + index);
        OnUpdatedEvent.Invoke(_value);
        OnRemovedEvent.Invoke(removed);
    }

    void Insert(int index, T item) {
        if (index < 0 || static_cast<std::size_t>(index) > _value.size()) {
            throw std::out_of_range("ObservableList::Insert index out of range");
        }
        _value.insert(_value.begin() + index, std::move(item));
        OnUpdatedEvent.Invoke(_value);
    }

    void AddRange(const List& range) {
        _value.insert(_value.end(), range.begin(), range.end());
        OnUpdatedEvent.Invoke(_value);
    }

    /// Announces every item as removed, in order, then empties the list.
    void Clear() {
        for (std::size_t i = 0; i < _value.size(); ++i) OnRemovedEvent.Invoke(_value[i]);
        _value.clear();
    }

    int Count() const { return static_cast<int>(_value.size()); }
    bool IsReadOnly() const { return false; }
    bool Contains(const T& item) const { return std::find(_value.begin(), _value.end(), item) != _value.end(); }
    /// The index of the first equal item, -1 when there is none.
    int IndexOf(const T& item) const {
        auto it = std::find(_value.begin(), _value.end(), item);
        return it == _value.end() ? -1 : static_cast<int>(it - _value.begin());
    }
    /// Copies the items into `array` from `arrayIndex` on; the array must have room.
    void CopyTo(std::vector<T>& array, int arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) + _value.size() > array.size()) {
            throw std::out_of_range("ObservableList::CopyTo destination too small");
        }
        std::copy(_value.begin(), _value.end(), array.begin() + arrayIndex);
    }
    /// The first item that matches, or a default item when none does.
    template <typename Predicate>
    T Find(Predicate match) const {
        auto it = std::find_if(_value.begin(), _value.end(), match);
        return it == _value.end() ? T{} : *it;
    }

    const T& operator[](int index) const { return _value.at(Checked(index)); }
    /// Writes replace the item without announcing it.
    T& operator[](int index) { return _value.at(Checked(index)); }

    typename List::const_iterator begin() const { return _value.begin(); }
    typename List::const_iterator end() const { return _value.end(); }

private:
    static std::size_t Checked(int index) {
        if (index < 0) throw std::out_of_range("ObservableList index out of range");
        return static_cast<std::size_t>(index);
    }

    List _value;
};

}  // namespace Vantu::Utils
