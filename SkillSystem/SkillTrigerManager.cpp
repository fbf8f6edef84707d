#include "SkillSystem/SkillTrigerManager.h"

#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ISyntaxComponent.h"
#include "ScriptableData/StatementData.h"
#include "ScriptableData/ValueData.h"

namespace {

// The script line of a statement's keyword; -1 when the parser kept none.
int LineOf(const ScriptableData::ISyntaxComponent* node)
{
    // Bounded: a call's callee may itself be a call.
    for (int depth = 0; node != nullptr && depth < 64; ++depth) {
        switch (node->GetSyntaxKind()) {
        case ScriptableData::SyntaxKind::Value:
            return static_cast<const ScriptableData::ValueData*>(node)->GetLine();
        case ScriptableData::SyntaxKind::Call: {
            const auto* call = static_cast<const ScriptableData::CallData*>(node);
            if (call->GetName() != nullptr)
                return call->GetName()->GetLine();
            node = call->GetCall();
            break;
        }
        case ScriptableData::SyntaxKind::Function:
            node = static_cast<const ScriptableData::FunctionData*>(node)->GetCall();
            break;
        case ScriptableData::SyntaxKind::Statement:
            node = static_cast<const ScriptableData::StatementData*>(node)->First();
            break;
        default:
            return -1;
        }
    }
    return -1;
}

std::string UnknownTrigerText(const std::string& keyword, int line)
{
    if (line < 0)
        return StringFormat("unknown trigger keyword '{0}'", keyword);
    return StringFormat("unknown trigger keyword '{0}' at line {1}", keyword, line);
}

}  // namespace

UnknownTrigerException::UnknownTrigerException(std::string keyword, int line)
    : FormatException(UnknownTrigerText(keyword, line))
    , m_Keyword(std::move(keyword))
    , m_Line(line)
{ }

SkillTrigerManager& SkillTrigerManager::Instance()
{
    static SkillTrigerManager s_Instance;
    return s_Instance;
}

bool SkillTrigerManager::RegisterTrigerFactory(const std::string& type, std::unique_ptr<ISkillTrigerFactory> factory)
{
    if (!factory)
        return false;
    std::lock_guard lock(m_Lock);
    return m_TrigerFactories.emplace(type, std::move(factory)).second;
}

const ISkillTrigerFactory* SkillTrigerManager::GetFactory(std::string_view type) const
{
    std::lock_guard lock(m_Lock);
    auto it = m_TrigerFactories.find(type);
    return it == m_TrigerFactories.end() ? nullptr : it->second.get();
}

std::unique_ptr<ISkillTriger> SkillTrigerManager::CreateTriger(const ScriptableData::ISyntaxComponent* node) const
{
    if (node == nullptr)
        return nullptr;
    const std::string_view type = node->GetId();
    const ISkillTrigerFactory* factory = GetFactory(type);
    if (factory == nullptr) {
        ++m_UnknownTrigers;
        throw UnknownTrigerException(std::string(type), LineOf(node));
    }
    std::unique_ptr<ISkillTriger> triger = factory->Create(node);
    if (triger) {
        const ISkillTriger& made = *triger;
        LogSystem::Debug("CreateTriger, type:{0} triger:{1}", type, boost::core::demangle(typeid(made).name()));
    }
    return triger;
}
