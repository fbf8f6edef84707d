/*
 * Routes a trigger's statement to the loader for its written form: Init reads the node's kind,
 * casts to the matching class and calls a virtual Load. The loaders here do nothing, so a form
 * that a derived class does not override is silently ignored.
 */
#include "SkillSystem/AbstractSkillTriger.h"

#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/StatementData.h"

void AbstractSkillTriger::Init(const ScriptableData::ISyntaxComponent* node)
{
    if (node == nullptr)
        return;
    switch (node->GetSyntaxKind()) {
    case ScriptableData::SyntaxKind::Call:
        Load(static_cast<const ScriptableData::CallData&>(*node));
        break;
    case ScriptableData::SyntaxKind::Function:
        Load(static_cast<const ScriptableData::FunctionData&>(*node));
        break;
    case ScriptableData::SyntaxKind::Statement:
        Load(static_cast<const ScriptableData::StatementData&>(*node));
        break;
    // Other kinds, such as a bare value, load nothing.
    default:
        break;
    }
}

// False means done, so this default never stays pending.
bool AbstractSkillTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t) { return false; }

void AbstractSkillTriger::Load(const ScriptableData::CallData&) { }

void AbstractSkillTriger::Load(const ScriptableData::FunctionData&) { }

void AbstractSkillTriger::Load(const ScriptableData::StatementData&) { }
