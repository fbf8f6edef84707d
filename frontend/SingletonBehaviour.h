#pragma once
// An engine component that exists once: Instance() makes, on first use, a
// scene object named T::c_ObjectName carrying a new T, kept across scene
// loads.  Release destroys the object and forgets the instance, so that the
// next Instance() makes a fresh one.  Main thread only.

#include "Platform/Engine/Engine.h"

template <class T>
class SingletonBehaviour : public Engine::Component {
public:
    static T& Instance()
    {
        if (!s_Instance) {
            Engine::GameObject* object = Engine::CreateGameObject(T::c_ObjectName);
            s_Instance = object->AddComponent<T>();
            Engine::KeepAcrossSceneLoads(*object);
        }
        return *s_Instance;
    }
    static bool Exists() { return s_Instance != nullptr; }

    virtual void Release()
    {
        if (s_Instance == this)
            s_Instance = nullptr;
        Engine::Destroy(&GetGameObject());
    }

    void OnDestroy() override
    {
        if (s_Instance == this)
            s_Instance = nullptr;
    }

private:
    static inline T* s_Instance = nullptr;
};
