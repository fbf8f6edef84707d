/*
 * Binds one parameter of a story command or value to its source at load, then fetches that
 * source's current result in two passes. InitFromDsl either hands back a constant or records a
 * single source. The message pass resolves the iterator, message arguments and nested expressions,
 * while the instance pass resolves variables and nested expressions. Both passes return a pointer
 * into storage held elsewhere, or null, so the caller must copy the result before that storage
 * changes.
 */
#include "StorySystem/StoryValue.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/Format.h"
#include "StorySystem/StoryInstance.h"
#include "StorySystem/StoryValueManager.h"

// A nested expression keeps its latest result inside itself, so each copy clones it; two holders
// sharing one would overwrite each other's results.
StoryValueBinding::StoryValueBinding(const StoryValueBinding& other)
    : m_ArgIndex(other.m_ArgIndex)
    , m_LocalName(other.m_LocalName)
    , m_GlobalName(other.m_GlobalName)
    , m_Proxy(other.m_Proxy ? other.m_Proxy->Clone() : nullptr)
{ }

StoryValueBinding& StoryValueBinding::operator=(const StoryValueBinding& other)
{
    if (this != &other) {
        // The copy is finished before this object changes, so an exception while cloning leaves
        // the old binding whole.
        StoryValueBinding copy(other);
        *this = std::move(copy);
    }
    return *this;
}

void StoryValueBinding::Unbind()
{
    m_ArgIndex = c_NoArgument;
    m_LocalName.clear();
    m_GlobalName.clear();
    m_Proxy.reset();
}

std::optional<StoryObject> StoryValueBinding::InitFromDsl(const ScriptableData::ISyntaxComponent& param)
{
    // The passes test the sources in a fixed order, so an index left from an earlier load would
    // hide the new one.
    Unbind();
    const std::string_view id = param.GetId();
    const int kind = param.GetIdType();
    if (kind == ScriptableData::ValueIdType::Identifier && !id.empty() && id[0] == '$') {
        if (id == "$$") {
            m_ArgIndex = c_IteratorIndex;
            return std::nullopt;
        }
        // A parsed -2 equals the iterator marker; without the clamp below, "$-2" would act as
        // "$$".
        const auto index = Converter::TryParseInt(std::string_view(id).substr(1));
        if (!index)
            throw FormatException(StringFormat("the argument reference '{0}' has no valid argument number", id));
        // A negative number binds nothing that a message can supply.
        m_ArgIndex = *index >= 0 ? *index : c_NoArgument;
        return std::nullopt;
    }
    if (kind == ScriptableData::ValueIdType::Identifier && !id.empty() && id[0] == '@') {
        // Names keep their prefix, so the variable tables are searched for "@hp" or "@@hp", not
        // "hp".
        if (id.size() > 1 && id[1] == '@')
            m_GlobalName = id;
        else
            m_LocalName = id;
        return std::nullopt;
    }
    if (auto expression = StoryValueManager::Instance().CalcValue(param)) {
        if (expression->HaveValue())
            return expression->Value();
        m_Proxy = std::move(expression);
        return std::nullopt;
    }
    if (kind == ScriptableData::ValueIdType::Number)
        return StoryValueHelper::ParseNumberLiteral(id);
    return StoryObject(id);
}

const StoryObject* StoryValueBinding::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    if (m_ArgIndex == c_IteratorIndex)
        return &iterator;
    if (m_ArgIndex >= 0) {
        if (args && static_cast<std::size_t>(m_ArgIndex) < args->size())
            return &(*args)[static_cast<std::size_t>(m_ArgIndex)];
        return nullptr;
    }
    if (m_Proxy) {
        m_Proxy->Evaluate(iterator, args);
        return m_Proxy->HaveValue() ? &m_Proxy->Value() : nullptr;
    }
    return nullptr;
}

const StoryObject* StoryValueBinding::Evaluate(StoryInstance& instance)
{
    if (!m_LocalName.empty()) {
        auto& locals = instance.LocalVariables();
        auto it = locals.find(m_LocalName);
        return it == locals.end() ? nullptr : &it->second;
    }
    if (!m_GlobalName.empty()) {
        StoryVariables* globals = instance.GlobalVariables();
        if (globals == nullptr)
            return nullptr;
        auto it = globals->find(m_GlobalName);
        return it == globals->end() ? nullptr : &it->second;
    }
    if (m_Proxy) {
        m_Proxy->Evaluate(instance);
        return m_Proxy->HaveValue() ? &m_Proxy->Value() : nullptr;
    }
    return nullptr;
}
