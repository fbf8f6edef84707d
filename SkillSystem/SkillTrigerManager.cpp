/*
 * Maps trigger keywords to factories and builds triggers from script statements through them. The
 * lock covers only the map, while a trigger is created outside it.
 */
#include "SkillSystem/SkillTrigerManager.h"

#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/ISyntaxComponent.h"

SkillTrigerManager& SkillTrigerManager::Instance()
{
    static SkillTrigerManager s_Instance;
    return s_Instance;
}

bool SkillTrigerManager::RegisterTrigerFactory(const std::string& type, std::unique_ptr<ISkillTrigerFactory> factory)
{
    // Refusing null here means that a null from GetFactory can only mean an unknown keyword.
    if (!factory)
        return false;
    std::lock_guard lock(m_Lock);
    return m_TrigerFactories.emplace(type, std::move(factory)).second;
}

const ISkillTrigerFactory* SkillTrigerManager::GetFactory(std::string_view type) const
{
    std::lock_guard lock(m_Lock);
    auto it = m_TrigerFactories.find(type);
    // The pointer is used after the lock is released, which holds because entries are not removed
    // or replaced.
    return it == m_TrigerFactories.end() ? nullptr : it->second.get();
}

std::unique_ptr<ISkillTriger> SkillTrigerManager::CreateTriger(const ScriptableData::ISyntaxComponent* node) const
{
    if (node == nullptr)
        return nullptr;
    const std::string_view type = node->GetId();
    const ISkillTrigerFactory* factory = GetFactory(type);
    if (factory == nullptr) {
        // Counted everywhere, though logged only in the client.
        ++m_UnknownTrigers;
        if (GlobalVariables::Instance().IsClient())
            LogSystem::Error("CreateTriger failed, unkown type:{0}", type);
        return nullptr;
    }
    // The mutex is not held here, so a trigger whose Init uses the registry does not deadlock.
    std::unique_ptr<ISkillTriger> triger = factory->Create(node);
    if (triger) {
        // typeid on a reference to the object gives the concrete trigger class, not the interface.
        const ISkillTriger& made = *triger;
        LogSystem::Debug("CreateTriger, type:{0} triger:{1}", type, boost::core::demangle(typeid(made).name()));
    }
    return triger;
}
