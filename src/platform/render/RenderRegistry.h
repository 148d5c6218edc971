#pragma once
// Components that the renderer draws keep themselves in a list while they take part (object active,
// component enabled), so that a frame walks only what it draws, and a headless run (no renderer)
// pays a push and an erase per component at most.
#include <algorithm>
#include <vector>

namespace hf {

// A component's "I am in the list" mark; a copy starts outside the list, as its original's place
// there is not its own.
struct RegisteredFlag {
    bool on = false;
    RegisteredFlag() = default;
    RegisteredFlag(const RegisteredFlag&) {}
    RegisteredFlag& operator=(const RegisteredFlag&) { return *this; }
};

template <class T> class Registry {
public:
    static std::vector<T*>& All() {
        static std::vector<T*> all;
        return all;
    }
    static void Add(T* t, RegisteredFlag& flag) {
        if (!flag.on) All().push_back(t), flag.on = true;
    }
    static void Remove(T* t, RegisteredFlag& flag) {
        if (flag.on) std::erase(All(), t), flag.on = false;
    }
};

}  // namespace hf
