#include "StorySystem/CommonValues/ListValues.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/Helper.h"

namespace {

// The list a list operand holds; anything else is an error, as there is no
// list to read.
const ObjectList& ListOf(const StoryObject& value, const char* keyword)
{
    if (!value.IsList())
        throw InvalidCastException(
            StringFormat("{0}: the list operand is a {1}, not a list", keyword, value.KindName()));
    return *value.AsList();
}

template <class T>
ObjectListPtr NumericList(const std::string& text)
{
    auto list = std::make_shared<ObjectList>();
    for (T value : Converter::ConvertNumericList<T>(text))
        list->emplace_back(value);
    return list;
}

}  // namespace

StoryObject StringListValue::Compute(const std::string& text)
{
    auto list = std::make_shared<ObjectList>();
    for (auto& part : Converter::ConvertStringList(text))
        list->emplace_back(part);
    return StoryObject(std::move(list));
}

StoryObject IntListValue::Compute(const std::string& text) { return StoryObject(NumericList<int>(text)); }
StoryObject FloatListValue::Compute(const std::string& text) { return StoryObject(NumericList<float>(text)); }

StoryObject ListValue::Compute(const std::vector<StoryValue<>>& items)
{
    auto list = std::make_shared<ObjectList>();
    list->reserve(items.size());
    for (const auto& item : items)
        list->push_back(item.Value());
    return StoryObject(std::move(list));
}

void RandomFromListValue::InitFromDsl(const ScriptableData::ISyntaxComponent& param)
{
    const auto* call = StoryValueSupport::AcceptCall(param, "rndfromlist");
    if (call == nullptr || call->GetParamNum() < 1)
        return;
    m_ParamNum = call->GetParamNum();
    m_ListValue.InitFromDsl(*call->GetParam(0));
    if (m_ParamNum >= 2)
        m_DefaultValue.InitFromDsl(*call->GetParam(1));
}

void RandomFromListValue::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_ListValue.Evaluate(iterator, args);
    if (m_ParamNum >= 2)
        m_DefaultValue.Evaluate(iterator, args);
}

void RandomFromListValue::Evaluate(StoryInstance& instance)
{
    m_ListValue.Evaluate(instance);
    if (m_ParamNum >= 2)
        m_DefaultValue.Evaluate(instance);
    TryUpdateValue();
}

void RandomFromListValue::TryUpdateValue()
{
    if (!m_ListValue.HaveValue())
        return;
    const ObjectList& list = ListOf(m_ListValue.Value(), "rndfromlist");
    if (list.empty())
        m_Value = m_ParamNum >= 2 ? m_DefaultValue.Value() : StoryObject();
    else
        m_Value = list[static_cast<std::size_t>(Helper::Random::Next(static_cast<int>(list.size())))];
    m_HaveValue = true;
}

void ListGetValue::InitFromDsl(const ScriptableData::ISyntaxComponent& param)
{
    const auto* call = StoryValueSupport::AcceptCall(param, "listget");
    if (call == nullptr || call->GetParamNum() < 2)
        return;
    m_ParamNum = call->GetParamNum();
    m_ListValue.InitFromDsl(*call->GetParam(0));
    m_IndexValue.InitFromDsl(*call->GetParam(1));
    if (m_ParamNum >= 3)
        m_DefaultValue.InitFromDsl(*call->GetParam(2));
    TryUpdateValue();
}

void ListGetValue::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_ListValue.Evaluate(iterator, args);
    m_IndexValue.Evaluate(iterator, args);
    if (m_ParamNum >= 3)
        m_DefaultValue.Evaluate(iterator, args);
    TryUpdateValue();
}

void ListGetValue::Evaluate(StoryInstance& instance)
{
    m_ListValue.Evaluate(instance);
    m_IndexValue.Evaluate(instance);
    if (m_ParamNum >= 3)
        m_DefaultValue.Evaluate(instance);
    TryUpdateValue();
}

void ListGetValue::TryUpdateValue()
{
    if (!m_ListValue.HaveValue() || !m_IndexValue.HaveValue())
        return;
    const ObjectList& list = ListOf(m_ListValue.Value(), "listget");
    const std::int32_t index = m_IndexValue.Value();
    if (list.empty())
        m_Value = m_ParamNum >= 3 ? m_DefaultValue.Value() : StoryObject();
    else if (index >= 0 && static_cast<std::size_t>(index) < list.size())
        m_Value = list[static_cast<std::size_t>(index)];
    else
        m_Value = list.back();
    m_HaveValue = true;
}

StoryObject ListSizeValue::Compute(const StoryObject& list)
{
    return static_cast<std::int32_t>(ListOf(list, "listsize").size());
}
