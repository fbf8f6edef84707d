#pragma once
// Functions written one after another in one statement:
// if (c) {...} else {...} is one statement of two functions.

#include <string_view>
#include <vector>

#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ISyntaxComponent.h"

namespace ScriptableData {

using FunctionDataList = std::vector<FunctionData*, Parser::SyntaxNodeAllocator<FunctionData*>>;

class StatementData : public AbstractSyntaxCompoent {
public:
    // The function list lives in the arena, or on the heap without one.
    explicit StatementData(Parser::SyntaxNodeArena* arena = nullptr)
        : AbstractSyntaxCompoent(SyntaxKind::Statement)
        , m_Functions(Parser::SyntaxNodeAllocator<FunctionData*>(arena))
    { }

    FunctionDataList& Functions() { return m_Functions; }
    const FunctionDataList& Functions() const { return m_Functions; }

    // The function at position 0, 1 or count - 1, or NullFunctionData when
    // there is no such position.
    FunctionData* First() const { return At(0); }
    FunctionData* Second() const { return At(1); }
    FunctionData* Last() const { return m_Functions.empty() ? FunctionData::NullFunctionData() : m_Functions.back(); }

    // At least one function, and every function valid.
    bool IsValid() const override
    {
        if (m_Functions.empty())
            return false;
        for (const FunctionData* function : m_Functions)
            if (!function->IsValid())
                return false;
        return true;
    }
    std::string_view GetId() const override
    {
        return m_Functions.empty() ? EmptySyntaxId() : m_Functions.front()->GetId();
    }
    int GetIdType() const override
    {
        return m_Functions.empty() ? ValueIdType::Identifier : m_Functions.front()->GetIdType();
    }

    void Clear() { m_Functions.clear(); }
    // Takes the other statement's functions (the function objects are shared).
    void CopyFrom(const StatementData& other) { m_Functions = other.m_Functions; }

private:
    FunctionData* At(std::size_t index) const
    {
        return index < m_Functions.size() ? m_Functions[index] : FunctionData::NullFunctionData();
    }

    FunctionDataList m_Functions;
};

}
