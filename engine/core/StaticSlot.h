#pragma once
#include <engine/core/StaticState.h>

#include <optional>
#include <type_traits>
#include <utility>

/// A mutable static value that puts itself back when a world is torn down.
/// The slot registers its reset with `StaticState` once, at its first use, so
/// resets keep running newest first in the order the slots were first touched;
/// a reset assigns the initial value (or a fresh `T{}` when none was given),
/// after an optional release of the old one.
/// Declare it where a static would go, function-local when other statics may
/// reach it during start-up:
///
///     Settings& TheSettings() { static StaticSlot<Settings> slot("Physics settings"); return *slot; }
///
/// A slot refers to itself in the registry and is never copied or moved.
template <class T>
class StaticSlot {
public:
    explicit StaticSlot(const char* name)
        : _name(name), _restore([](StaticSlot& slot) { slot._value = T{}; }) {}
    StaticSlot(const char* name, T initial)
        : _name(name),
          _value(initial),
          _initial(std::move(initial)),
          _restore([](StaticSlot& slot) { slot._value = *slot._initial; }) {}
    /// `release` runs on the old value just before it is put back: to dispose
    /// what it owns or take out what it installed.
    template <class Release>
        requires(std::is_convertible_v<Release, void (*)(T&)> && !std::is_null_pointer_v<Release>)
    StaticSlot(const char* name, Release release) : StaticSlot(name) {
        _release = release;
    }
    StaticSlot(const char* name, T initial, void (*release)(T&)) : StaticSlot(name, std::move(initial)) {
        _release = release;
    }
    StaticSlot(const StaticSlot&) = delete;
    StaticSlot& operator=(const StaticSlot&) = delete;

    T& get() {
        if (!_registered) Register();
        return _value;
    }
    T& operator*() { return get(); }
    T* operator->() { return &get(); }
    StaticSlot& operator=(T value) {
        get() = std::move(value);
        return *this;
    }

    /// Puts the initial value back (what a world teardown does).
    void Reset() {
        if (_release != nullptr) _release(_value);
        _restore(*this);
    }

    const char* name() const { return _name; }

private:
    void Register() {
        _registered = true;
        StaticState::Add(_name, [this] { Reset(); });
    }

    const char* _name;
    T _value{};
    std::optional<T> _initial;
    // Set by the constructor, so that only the way that slot resets is
    // compiled: a move-only value is never copied, nor a value without a
    // default constructor made from nothing.
    void (*_restore)(StaticSlot&);
    void (*_release)(T&) = nullptr;
    bool _registered = false;
};
