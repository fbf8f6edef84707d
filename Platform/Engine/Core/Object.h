#pragma once
// The base of everything the engine gives an identity: scene objects, their
// components and assets.  Each gets an instance id, unique for the process
// (never reused), and a destroyed flag.  Engine objects live on the main
// thread.

#include <cstddef>
#include <cstdint>

namespace Engine {

class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    int InstanceId() const { return m_InstanceId; }
    bool IsDestroyed() const { return m_Destroyed; }

    // The live object with that id, or null once it is destroyed.
    static Object* FindByInstanceId(int instanceId);
    // Number of live objects (scene objects, components and assets).
    static std::size_t LiveCount();

protected:
    Object();
    // A copy is a new object with an id of its own.
    Object(const Object&);
    // From now on the object reads as destroyed and can no longer be found;
    // its memory is released later by its owner.
    void MarkDestroyed();

private:
    int m_InstanceId;
    bool m_Destroyed = false;
};

// A reference that reads as null once the object is destroyed, so that code
// which keeps an object across frames never touches a destroyed one.
template <class T>
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(T* object)
        : m_InstanceId(object ? object->InstanceId() : 0)
        , m_Object(object)
    { }

    T* Get() const
    {
        if (m_InstanceId == 0)
            return nullptr;
        return Object::FindByInstanceId(m_InstanceId) == static_cast<const Object*>(m_Object) ? m_Object : nullptr;
    }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    int InstanceId() const { return m_InstanceId; }

private:
    int m_InstanceId = 0;
    T* m_Object = nullptr;
};

}
