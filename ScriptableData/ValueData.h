#pragma once
// A leaf: an identifier, a number, a string literal or a boolean.  The id is
// a view: the text must outlive the node (the parser's nodes view the text
// their arena keeps).

#include <string>
#include <string_view>
#include <type_traits>

#include "ScriptableData/ISyntaxComponent.h"

namespace ScriptableData {

class ValueData final : public AbstractSyntaxCompoent {
public:
    ValueData()
        : AbstractSyntaxCompoent(SyntaxKind::Value)
    { }
    ValueData(std::string_view val, int type)
        : AbstractSyntaxCompoent(SyntaxKind::Value)
        , m_Type(type)
        , m_Id(val)
    { }
    // The type is inferred from the text: Boolean for "true"/"false", String
    // when the text needs quotes to stand as one token, Number when it starts
    // with a digit, "." or "-", Identifier otherwise.
    explicit ValueData(std::string_view val);
    // A temporary string would leave the id dangling.
    template <class S, std::enable_if_t<std::is_same_v<S, std::string>, int> = 0>
    ValueData(S&&, int) = delete;
    template <class S, std::enable_if_t<std::is_same_v<S, std::string>, int> = 0>
    explicit ValueData(S&&) = delete;

    // An empty string literal has an id; an empty identifier has none.
    bool HaveId() const { return !m_Id.empty() || m_Type == ValueIdType::String; }
    bool IsValid() const override { return HaveId(); }
    std::string_view GetId() const override { return m_Id; }
    int GetIdType() const override { return m_Type; }
    bool IsNumber() const { return m_Type == ValueIdType::Number; }

    void SetId(std::string_view id) { m_Id = id; }
    void SetType(int type) { m_Type = type; }
    // The source line recorded when the node starts a statement; -1 otherwise.
    void SetLine(int line) { m_Line = line; }
    int GetLine() const { return m_Line; }

private:
    int m_Type = ValueIdType::Identifier;
    int m_Line = -1;
    std::string_view m_Id;
};

}
