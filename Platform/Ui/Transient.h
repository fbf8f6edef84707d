#pragma once
// A member that belongs to one live component and is not part of what a
// copy takes over: instantiating a template copy-constructs components, and
// a copy must not inherit its original's panel, registrations or caches.
// A copy (or an assignment) starts from the default value.

#include <utility>

namespace Ui {

template <class T>
struct Transient {
    T Value{};

    Transient() = default;
    Transient(const Transient&) { }
    Transient& operator=(const Transient&) { return *this; }
    ~Transient() = default;

    T& operator*() { return Value; }
    const T& operator*() const { return Value; }
    T* operator->() { return &Value; }
    const T* operator->() const { return &Value; }
};

}
