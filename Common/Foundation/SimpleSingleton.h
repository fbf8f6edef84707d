#pragma once
// A lazily made single instance of T, built with T's constructor without
// arguments on first use (thread-safe, as every function-local static).

template <class T>
class SimpleSingleton {
public:
    static T& Instance()
    {
        static T s_Instance;
        return s_Instance;
    }
};
