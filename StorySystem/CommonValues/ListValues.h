#pragma once
// The values that build and read lists.  Lists are shared by reference: a
// list a value yields is the one object that every holder of it sees.

#include <string>
#include <vector>

#include "StorySystem/CommonValues/OperandValue.h"

// stringlist(text), intlist(text), floatlist(text): the parts of a text
// separated by ",", " " and "|".  A part of intlist or floatlist that is no
// number makes the whole list empty (and logs a Debug line).
class StringListValue final : public OperandValue<StringListValue, std::string, 1> {
public:
    static constexpr std::string_view c_Keyword = "stringlist";
    static StoryObject Compute(const std::string& text);
};

class IntListValue final : public OperandValue<IntListValue, std::string, 1> {
public:
    static constexpr std::string_view c_Keyword = "intlist";
    static StoryObject Compute(const std::string& text);
};

class FloatListValue final : public OperandValue<FloatListValue, std::string, 1> {
public:
    static constexpr std::string_view c_Keyword = "floatlist";
    static StoryObject Compute(const std::string& text);
};

// list(items...): a new list of the items' values.
class ListValue final : public ListOperandValue<ListValue> {
public:
    static constexpr std::string_view c_Keyword = "list";
    static StoryObject Compute(const std::vector<StoryValue<>>& items);
};

// rndfromlist(list[, default]): a random element, drawn at every variable
// pass; the default (or null) for an empty list.
class RandomFromListValue final : public StoryValueBase<RandomFromListValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    int m_ParamNum = 0;
    StoryValue<> m_ListValue;
    StoryValue<> m_DefaultValue;
};

// listget(list, index[, default]): an index outside the list gives the last
// element, an empty list the default (or null).
class ListGetValue final : public StoryValueBase<ListGetValue> {
public:
    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();
    int m_ParamNum = 0;
    StoryValue<> m_ListValue;
    StoryValue<std::int32_t> m_IndexValue;
    StoryValue<> m_DefaultValue;
};

// listsize(list).
class ListSizeValue final : public OperandValue<ListSizeValue, StoryObject, 1> {
public:
    static constexpr std::string_view c_Keyword = "listsize";
    static StoryObject Compute(const StoryObject& list);
};
