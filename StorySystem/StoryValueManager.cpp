/*
 * Keeps the table from keywords to value factories and builds the expression for a syntax node.
 * Ordinary callers enter through Instance, which first makes sure the built-in values are
 * registered, while Storage reaches the bare table.
 */
#include "StorySystem/StoryValueManager.h"

#include "ScriptableData/CallData.h"
#include "StorySystem/StoryCommandManager.h"

StoryValueManager& StoryValueManager::Storage()
{
    static StoryValueManager s_Instance;
    return s_Instance;
}

// Code that registers the built-ins must use Storage, as this call would ask for the command
// registry while it is still being constructed.
StoryValueManager& StoryValueManager::Instance()
{
    // The command registry's construction registers the built-in values.
    StoryCommandManager::Instance();
    return Storage();
}

void StoryValueManager::RegisterValueHandler(const std::string& name, std::unique_ptr<IStoryValueFactory> handler)
{
    if (!handler)
        return;
    m_ValueHandlers.try_emplace(name, std::move(handler));
}

StoryObjectValuePtr StoryValueManager::CalcValue(const ScriptableData::ISyntaxComponent& param) const
{
    const ScriptableData::ISyntaxComponent* node = &param;
    // A nameless group such as a parenthesised expression stands for its last part.
    while (node->IsValid() && node->GetId().empty()) {
        if (node->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
            return nullptr;
        const auto& call = static_cast<const ScriptableData::CallData&>(*node);
        if (call.GetParamNum() < 1)
            return nullptr;
        node = call.GetParam(call.GetParamNum() - 1);
        if (node == nullptr)
            return nullptr;
    }
    auto it = m_ValueHandlers.find(node->GetId());
    if (it == m_ValueHandlers.end())
        return nullptr;
    // The factory receives the unwrapped node, so it sees the keyword and not the surrounding
    // group.
    return it->second->Build(*node);
}
