#pragma once
// A leaf: an identifier, a number, a string literal or a boolean.

#include <string>

#include "ScriptableData/ISyntaxComponent.h"

namespace ScriptableData {

class ValueData final : public AbstractSyntaxCompoent {
public:
    ValueData() : AbstractSyntaxCompoent(SyntaxKind::Value) {}
    ValueData(std::string val, int type) : AbstractSyntaxCompoent(SyntaxKind::Value), m_Type(type), m_Id(std::move(val)) {}
    // The type is inferred from the text: Boolean for "true"/"false", String
    // when the text needs quotes to stand as one token, Number when it starts
    // with a digit, "." or "-", Identifier otherwise.
    explicit ValueData(std::string val);

    // An empty string literal has an id; an empty identifier has none.
    bool HaveId() const { return !m_Id.empty() || m_Type == ValueIdType::String; }
    bool IsValid() const override { return HaveId(); }
    const std::string& GetId() const override { return m_Id; }
    int GetIdType() const override { return m_Type; }
    bool IsNumber() const { return m_Type == ValueIdType::Number; }

    void SetId(std::string id) { m_Id = std::move(id); }
    void SetType(int type) { m_Type = type; }
    // The source line recorded when the node starts a statement; -1 otherwise.
    void SetLine(int line) { m_Line = line; }
    int GetLine() const { return m_Line; }

private:
    int m_Type = ValueIdType::Identifier;
    std::string m_Id;
    int m_Line = -1;
};

}
