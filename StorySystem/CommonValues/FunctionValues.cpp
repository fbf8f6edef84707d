#include "StorySystem/CommonValues/FunctionValues.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/TimeUtility.h"
#include "Common/Foundation/Utf8.h"
#include "StorySystem/StoryFormat.h"
#include "StorySystem/StoryInstance.h"

void PropGetValue::InitFromDsl(const ScriptableData::ISyntaxComponent& param)
{
    const auto* call = StoryValueSupport::AcceptCall(param, "propget");
    if (call == nullptr || call->GetParamNum() < 1)
        return;
    m_ParamNum = call->GetParamNum();
    m_VarName.InitFromDsl(*call->GetParam(0));
    if (m_ParamNum >= 2)
        m_DefaultValue.InitFromDsl(*call->GetParam(1));
}

void PropGetValue::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Iterator = iterator;
    m_Args = args;
    m_VarName.Evaluate(iterator, args);
    if (m_ParamNum >= 2)
        m_DefaultValue.Evaluate(iterator, args);
}

void PropGetValue::Evaluate(StoryInstance& instance)
{
    m_VarName.Evaluate(instance);
    if (m_ParamNum >= 2)
        m_DefaultValue.Evaluate(instance);
    TryUpdateValue(instance);
}

void PropGetValue::TryUpdateValue(StoryInstance& instance)
{
    if (!m_VarName.HaveValue())
        return;
    const std::string& name = m_VarName.Value();
    const StoryObject fallback = m_ParamNum >= 2 ? m_DefaultValue.Value() : StoryObject();
    m_HaveValue = true;
    if (!name.empty() && name[0] == '@' && (name.size() < 2 || name[1] != '@')) {
        auto& locals = instance.LocalVariables();
        auto it = locals.find(name);
        m_Value = it == locals.end() ? fallback : it->second;
    } else if (name.empty() || name[0] != '$') {
        StoryVariables* globals = instance.GlobalVariables();
        auto it = globals ? globals->find(name) : StoryVariables::iterator();
        m_Value = (globals && it != globals->end()) ? it->second : fallback;
    } else if (name.size() >= 2 && name[1] == '$') {
        m_Value = m_Iterator;
    } else {
        if (!m_Args)
            return;
        const auto index = Converter::TryParseInt(std::string_view(name).substr(1));
        if (!index || *index < 0 || static_cast<std::size_t>(*index) >= m_Args->size())
            m_Value = fallback;
        else
            m_Value = (*m_Args)[static_cast<std::size_t>(*index)];
    }
}

void RandomIntValue::InitFromDsl(const ScriptableData::ISyntaxComponent& param)
{
    const auto* call = StoryValueSupport::AcceptCall(param, "rndint");
    if (call == nullptr || call->GetParamNum() != 2)
        return;
    m_Min.InitFromDsl(*call->GetParam(0));
    m_Max.InitFromDsl(*call->GetParam(1));
}

void RandomIntValue::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Min.Evaluate(iterator, args);
    m_Max.Evaluate(iterator, args);
}

void RandomIntValue::Evaluate(StoryInstance& instance)
{
    m_Min.Evaluate(instance);
    m_Max.Evaluate(instance);
    if (!m_Min.HaveValue() || !m_Max.HaveValue())
        return;
    m_Value = Helper::Random::Next(m_Min.Value(), m_Max.Value());
    m_HaveValue = true;
}

StoryObject RandomFloatValue::Read() { return Helper::Random::NextFloat(); }

void FormatValue::InitFromDsl(const ScriptableData::ISyntaxComponent& param)
{
    const auto* call = StoryValueSupport::AcceptCall(param, "format");
    if (call == nullptr || call->GetParamNum() < 1)
        return;
    m_Format.InitFromDsl(*call->GetParam(0));
    m_FormatArgs.resize(static_cast<std::size_t>(call->GetParamNum() - 1));
    for (int i = 1; i < call->GetParamNum(); ++i)
        m_FormatArgs[static_cast<std::size_t>(i - 1)].InitFromDsl(*call->GetParam(i));
    TryUpdateValue();
}

void FormatValue::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Format.Evaluate(iterator, args);
    for (auto& arg : m_FormatArgs)
        arg.Evaluate(iterator, args);
    TryUpdateValue();
}

void FormatValue::Evaluate(StoryInstance& instance)
{
    m_Format.Evaluate(instance);
    for (auto& arg : m_FormatArgs)
        arg.Evaluate(instance);
    TryUpdateValue();
}

void FormatValue::TryUpdateValue()
{
    if (!m_Format.HaveValue())
        return;
    for (const auto& arg : m_FormatArgs)
        if (!arg.HaveValue())
            return;
    // Valid before the formatting: after a format error the value keeps its
    // previous result.
    m_HaveValue = true;
    const StoryObject* inlineArgs[8];
    std::vector<const StoryObject*> manyArgs;
    std::span<const StoryObject* const> args;
    if (m_FormatArgs.size() <= std::size(inlineArgs)) {
        for (std::size_t i = 0; i < m_FormatArgs.size(); ++i)
            inlineArgs[i] = &m_FormatArgs[i].Value();
        args = std::span<const StoryObject* const>(inlineArgs, m_FormatArgs.size());
    } else {
        for (const auto& arg : m_FormatArgs)
            manyArgs.push_back(&arg.Value());
        args = manyArgs;
    }
    std::string text;
    AppendStoryFormat(text, m_Format.Value(), args);
    m_Value = StoryObject(text);
}

void SubstringValue::InitFromDsl(const ScriptableData::ISyntaxComponent& param)
{
    const auto* call = StoryValueSupport::AcceptCall(param, "substring");
    if (call == nullptr || call->GetParamNum() < 1)
        return;
    m_ParamNum = call->GetParamNum();
    m_String.InitFromDsl(*call->GetParam(0));
    if (m_ParamNum >= 2)
        m_Start.InitFromDsl(*call->GetParam(1));
    if (m_ParamNum >= 3)
        m_Length.InitFromDsl(*call->GetParam(2));
    TryUpdateValue();
}

void SubstringValue::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_String.Evaluate(iterator, args);
    if (m_ParamNum >= 2)
        m_Start.Evaluate(iterator, args);
    if (m_ParamNum >= 3)
        m_Length.Evaluate(iterator, args);
    TryUpdateValue();
}

void SubstringValue::Evaluate(StoryInstance& instance)
{
    m_String.Evaluate(instance);
    if (m_ParamNum >= 2)
        m_Start.Evaluate(instance);
    if (m_ParamNum >= 3)
        m_Length.Evaluate(instance);
    TryUpdateValue();
}

void SubstringValue::TryUpdateValue()
{
    if (m_ParamNum < 1 || !m_String.HaveValue())
        return;
    if (m_ParamNum >= 2 && !m_Start.HaveValue())
        return;
    if (m_ParamNum >= 3 && !m_Length.HaveValue())
        return;
    m_HaveValue = true;
    const std::string& text = m_String.Value();
    const auto units = static_cast<std::int64_t>(Utf8::Utf16Length(text));
    const std::int64_t start = m_ParamNum >= 2 ? m_Start.Value() : 0;
    const std::int64_t length = m_ParamNum >= 3 ? m_Length.Value() : units - start;
    if (start < 0 || length < 0 || start + length > units)
        throw ArgumentException(StringFormat("substring: start {0} and length {1} do not fit a text of {2} characters",
                                             start, length, units));
    m_Value =
        StoryObject(Utf8::SubstringUtf16(text, static_cast<std::size_t>(start), static_cast<std::size_t>(length)));
}

StoryObject TimeValue::Read()
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(TimeUtility::GetLocalMilliseconds()));
}
