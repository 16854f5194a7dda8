#pragma once
#include <stdexcept>
#include <utility>
#include <vector>

/// A list used as a double-ended queue: push and pop at either end, and read
/// or replace the first and last element. An empty list fails every end
/// access with std::out_of_range, like an out-of-range index.
template <typename T>
class CircularList : public std::vector<T> {
public:
    using std::vector<T>::vector;

    T& First() { return this->at(0); }
    const T& First() const { return this->at(0); }
    void SetFirst(T value) { First() = std::move(value); }

    T& Last() { return this->at(LastIndex()); }
    const T& Last() const { return this->at(LastIndex()); }
    void SetLast(T value) { Last() = std::move(value); }

    void PushLast(T obj) { this->push_back(std::move(obj)); }
    T PopLast() {
        T value = std::move(Last());
        this->pop_back();
        return value;
    }

    void PushFirst(T obj) { this->insert(this->begin(), std::move(obj)); }
    T PopFirst() {
        T value = std::move(First());
        this->erase(this->begin());
        return value;
    }

private:
    // size() - 1 wraps for an empty list, which at() then rejects.
    std::size_t LastIndex() const { return this->size() - 1; }
};
