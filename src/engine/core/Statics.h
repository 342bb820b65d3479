#pragma once

#include <functional>
#include <utility>

namespace engine {

// Application-wide state of game classes. Every Static<T> remembers its
// initial value and is put back to it when a new Application starts, so each
// run (and each test) begins from the same state.
class Statics {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

template <class T>
class Static {
public:
    Static(T initial = T{}) : initial_(initial), value_(std::move(initial)) {
        Statics::Register([this] { value_ = initial_; });
    }
    Static(const Static&) = delete;

    T& get() { return value_; }
    const T& get() const { return value_; }
    operator T&() { return value_; }
    operator const T&() const { return value_; }
    T* operator->() { return &value_; }

    Static& operator=(const T& v) {
        value_ = v;
        return *this;
    }
    Static& operator=(T&& v) {
        value_ = std::move(v);
        return *this;
    }
    template <class U>
    Static& operator+=(const U& u) {
        value_ += u;
        return *this;
    }
    template <class U>
    Static& operator-=(const U& u) {
        value_ -= u;
        return *this;
    }
    template <class U>
    Static& operator*=(const U& u) {
        value_ *= u;
        return *this;
    }
    template <class U>
    Static& operator/=(const U& u) {
        value_ /= u;
        return *this;
    }
    Static& operator++() {
        ++value_;
        return *this;
    }
    T operator++(int) { return value_++; }
    Static& operator--() {
        --value_;
        return *this;
    }
    T operator--(int) { return value_--; }

private:
    const T initial_;
    T value_;
};

}  // namespace engine
