#pragma once
// The keyword registry of story values.  The built-in values are registered
// by the command registry's construction, before any other registration;
// the first registration of a keyword wins and later ones are ignored.

#include <memory>
#include <string>

#include "ScriptableData/ISyntaxComponent.h"
#include "StorySystem/IStoryValue.h"
#include "StorySystem/StoryKeywordMap.h"

class IStoryValueFactory {
public:
    virtual ~IStoryValueFactory() = default;
    virtual StoryObjectValuePtr Build(const ScriptableData::ISyntaxComponent& param) const = 0;
};

template <class T>
class StoryValueFactoryHelper final : public IStoryValueFactory {
public:
    StoryObjectValuePtr Build(const ScriptableData::ISyntaxComponent& param) const override
    {
        auto value = std::make_unique<T>();
        value->InitFromDsl(param);
        return value;
    }
};

class StoryValueManager {
public:
    static StoryValueManager& Instance();

    void RegisterValueHandler(const std::string& name, std::unique_ptr<IStoryValueFactory> handler);
    // The value expression for the node, or null when the node is no value
    // expression (a literal, an unknown keyword).
    StoryObjectValuePtr CalcValue(const ScriptableData::ISyntaxComponent& param) const;
    bool HasValueHandler(const std::string& name) const { return m_ValueHandlers.count(name) != 0; }

    StoryValueManager(const StoryValueManager&) = delete;
    StoryValueManager& operator=(const StoryValueManager&) = delete;

private:
    friend class StoryCommandManager;
    StoryValueManager() = default;
    // The table without the built-ins' registration step, for that step.
    static StoryValueManager& Storage();

    StoryKeywordMap<std::unique_ptr<IStoryValueFactory>> m_ValueHandlers;
};
