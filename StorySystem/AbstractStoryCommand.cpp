/*
 * Takes a story command through loading, reset, preparation and stepping, and leaves the work of
 * each phase to virtual hooks that do nothing by default.
 */
#include "StorySystem/AbstractStoryCommand.h"

void AbstractStoryCommand::Init(const ScriptableData::ISyntaxComponent* config)
{
    if (config == nullptr)
        return;
    switch (config->GetSyntaxKind()) {
    case ScriptableData::SyntaxKind::Call:
        Load(static_cast<const ScriptableData::CallData&>(*config));
        break;
    case ScriptableData::SyntaxKind::Function:
        Load(static_cast<const ScriptableData::FunctionData&>(*config));
        break;
    case ScriptableData::SyntaxKind::Statement:
        Load(static_cast<const ScriptableData::StatementData&>(*config));
        break;
    default:
        break;
    }
}

void AbstractStoryCommand::Reset()
{
    m_LastExecResult = false;
    ResetState();
}

void AbstractStoryCommand::Prepare(StoryInstance&, const StoryObject& iterator, const StoryArgsPtr& args)
{
    UpdateArguments(iterator, args);
}

bool AbstractStoryCommand::Execute(StoryInstance& instance, std::int64_t delta)
{
    // The last result is true only while a run is under way, so a simple command reads its
    // variables after a reset or a finished run and keeps those values until it returns false.
    if (!m_LastExecResult || m_IsCompositeCommand)
        UpdateVariables(instance);
    const bool result = ExecCommand(instance, delta);
    m_LastExecResult = result;
    return result;
}
