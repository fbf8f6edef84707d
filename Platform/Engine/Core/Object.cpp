#include "Platform/Engine/Core/Object.h"

#include <unordered_map>

namespace Engine {

namespace {

struct Registry {
    int m_NextId = 1;
    std::unordered_map<int, Object*> m_Live;
};

// Never destroyed: objects held by other statics may go after it at exit.
Registry& TheRegistry()
{
    static Registry* s_Registry = new Registry();
    return *s_Registry;
}

}

Object::Object()
    : m_InstanceId(TheRegistry().m_NextId++)
{
    TheRegistry().m_Live.emplace(m_InstanceId, this);
}

Object::Object(const Object&)
    : Object()
{ }

Object::~Object()
{
    if (!m_Destroyed)
        TheRegistry().m_Live.erase(m_InstanceId);
}

void Object::MarkDestroyed()
{
    if (m_Destroyed)
        return;
    m_Destroyed = true;
    TheRegistry().m_Live.erase(m_InstanceId);
}

Object* Object::FindByInstanceId(int instanceId)
{
    auto& live = TheRegistry().m_Live;
    auto it = live.find(instanceId);
    return it == live.end() ? nullptr : it->second;
}

std::size_t Object::LiveCount() { return TheRegistry().m_Live.size(); }

}
