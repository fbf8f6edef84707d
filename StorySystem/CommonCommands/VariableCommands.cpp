/*
 * Writes story variables and list elements. Assignment, inc and dec keep the variable's name as
 * written and pick the local or global table from its sigil, while propset evaluates its name like
 * any other value. The value holders are evaluated at preparation and again at the step, and
 * ExecCommand then changes the table or list and finishes. A missing value or table leaves
 * everything as it was.
 */
#include "StorySystem/CommonCommands/VariableCommands.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "StorySystem/StoryInstance.h"

namespace {

// "@@gold" is global, "@hp" is local and "hp" is neither. The local test excludes the global one,
// since both begin with "@".
bool IsGlobalName(const std::string& name) { return name.size() >= 2 && name[0] == '@' && name[1] == '@'; }
bool IsLocalName(const std::string& name) { return !name.empty() && name[0] == '@' && !IsGlobalName(name); }

// The table a "=", "inc" or "dec" name addresses, or null.
StoryVariables* TableOf(StoryInstance& instance, const std::string& name)
{
    // This can be null as well, so callers have one null test for a missing global table and for a
    // name without a sigil.
    if (IsGlobalName(name))
        return instance.GlobalVariables();
    if (IsLocalName(name))
        return &instance.LocalVariables();
    return nullptr;
}

}  // namespace

void AssignCommand::Load(const ScriptableData::CallData& callData)
{
    // With fewer than two parameters the name stays empty, TableOf finds no table for it, and the
    // command does nothing.
    if (callData.GetParamNum() < 2)
        return;
    // Takes the parameter's text and not its value, because the command needs to know which
    // variable to write. The sigil stays part of the key.
    m_VarName = std::string(callData.GetParamId(0));
    m_Value.InitFromDsl(*callData.GetParam(1));
}

void AssignCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Value.Evaluate(iterator, args);
}
void AssignCommand::UpdateVariables(StoryInstance& instance) { m_Value.Evaluate(instance); }

bool AssignCommand::ExecCommand(StoryInstance& instance, std::int64_t)
{
    if (!m_Value.HaveValue())
        return false;
    if (StoryVariables* table = TableOf(instance, m_VarName))
        table->insert_or_assign(m_VarName, m_Value.Value());
    return false;
}

void IncDecCommandBase::Load(const ScriptableData::CallData& callData)
{
    m_ParamNum = callData.GetParamNum();
    if (m_ParamNum >= 1)
        m_VarName = std::string(callData.GetParamId(0));
    if (m_ParamNum >= 2)
        m_Value.InitFromDsl(*callData.GetParam(1));
}

void IncDecCommandBase::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Value.Evaluate(iterator, args);
}
void IncDecCommandBase::UpdateVariables(StoryInstance& instance) { m_Value.Evaluate(instance); }

bool IncDecCommandBase::ExecCommand(StoryInstance& instance, std::int64_t)
{
    StoryVariables* table = TableOf(instance, m_VarName);
    if (table == nullptr)
        return false;
    auto it = table->find(m_VarName);
    if (it == table->end())
        return false;
    // The step is 1 when no amount was written or when the amount has no value.
    const bool haveAmount = m_ParamNum > 1 && m_Value.HaveValue();
    if (it->second.IsInt()) {
        const std::int32_t amount = haveAmount ? StoryValueHelper::CastTo<std::int32_t>(m_Value.Value()) : 1;
        // Unsigned arithmetic makes the result wrap where signed overflow would be undefined:
        // 2147483647 plus 1 becomes -2147483648. A negative amount reverses the direction, so dec
        // with -3 adds 3.
        const std::uint32_t current = static_cast<std::uint32_t>(it->second.AsInt());
        const std::uint32_t step = static_cast<std::uint32_t>(amount);
        it->second = static_cast<std::int32_t>(m_Sign > 0 ? current + step : current - step);
    } else {
        const float current = StoryValueHelper::CastTo<float>(it->second);
        const float amount = haveAmount ? StoryValueHelper::CastTo<float>(m_Value.Value()) : 1.0f;
        // Stores a float whatever the variable held before, so 1.5 stepped up without an amount
        // becomes 2.5 and later steps take this path again.
        it->second = m_Sign > 0 ? current + amount : current - amount;
    }
    return false;
}

void PropSetCommand::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 2)
        return;
    m_VarName.InitFromDsl(*callData.GetParam(0));
    m_Value.InitFromDsl(*callData.GetParam(1));
}

void PropSetCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_VarName.Evaluate(iterator, args);
    m_Value.Evaluate(iterator, args);
}

void PropSetCommand::UpdateVariables(StoryInstance& instance)
{
    m_VarName.Evaluate(instance);
    m_Value.Evaluate(instance);
}

bool PropSetCommand::ExecCommand(StoryInstance& instance, std::int64_t)
{
    if (!m_VarName.HaveValue() || !m_Value.HaveValue())
        return false;
    const auto name = StoryValueHelper::TryCastToString(m_VarName.Value());
    // A holder can have a value that is itself null, so this test is needed besides the HaveValue
    // test above.
    if (!name)
        throw ArgumentException("propset: the variable name is null");
    // Names without a sigil go to the globals here: "score" is stored under that very key, which
    // "=", inc and dec cannot address. Without a global table the value is dropped silently.
    if (IsLocalName(*name)) {
        instance.LocalVariables().insert_or_assign(*name, m_Value.Value());
    } else if (StoryVariables* globals = instance.GlobalVariables()) {
        globals->insert_or_assign(*name, m_Value.Value());
    }
    return false;
}

void ListSetCommand::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_ListValue.InitFromDsl(*callData.GetParam(0));
    m_IndexValue.InitFromDsl(*callData.GetParam(1));
    m_Value.InitFromDsl(*callData.GetParam(2));
}

void ListSetCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_ListValue.Evaluate(iterator, args);
    m_IndexValue.Evaluate(iterator, args);
    m_Value.Evaluate(iterator, args);
}

void ListSetCommand::UpdateVariables(StoryInstance& instance)
{
    m_ListValue.Evaluate(instance);
    m_IndexValue.Evaluate(instance);
    m_Value.Evaluate(instance);
}

bool ListSetCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    if (!m_ListValue.HaveValue() || !m_IndexValue.HaveValue() || !m_Value.HaveValue())
        return false;
    const StoryObject& target = m_ListValue.Value();
    if (!target.IsList())
        throw InvalidCastException(StringFormat("listset: the first argument is a {0}, not a list", target.KindName()));
    // The list is changed in place through this reference, so nothing has to be written back to a
    // variable.
    ObjectList& list = *target.AsList();
    const std::int32_t index = m_IndexValue.Value();
    // The sign is tested before the cast, which would turn a negative index into a huge one. In a
    // list of three, index 1 replaces the second element, while -1, 3 or 7 each append a fourth;
    // the gap up to 7 is not filled.
    if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        list[static_cast<std::size_t>(index)] = m_Value.Value();
    else
        list.push_back(m_Value.Value());
    return false;
}
