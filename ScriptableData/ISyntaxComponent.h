#pragma once
// The query interface of every node of a parsed script.  Nodes carry no
// evaluation logic: an interpreter looks at a node's id (its keyword or
// literal text), its id type, its parameters and its body statements.
//
// A parse's nodes live in its arena (Parser/SyntaxNodeArena.h) and point to
// one another with plain pointers; ids are views into the arena's copy of
// the text.  The script file hands out its top-level statements through
// shared pointers that keep the whole arena alive, so a node, and every
// node and id read from it, stays valid as long as a top-level statement
// of its parse is held.  A finished tree is never modified again and may
// be read from any thread.

#include <string_view>
#include <vector>

#include "ScriptableData/Parser/SyntaxNodeArena.h"

namespace ScriptableData {

// The values of ValueData's id type.
struct ValueIdType {
    enum : int {
        Identifier = 0,  // an identifier, an operator name or a name without quotes
        Number = 1,      // a number literal
        String = 2,      // a quoted string literal, and a member name written after a period
        Boolean = 3,     // true or false
    };
};

// Which node class a component is, so that readers can switch on it
// instead of trying casts (a ScriptableDataInfo is a Statement).
enum class SyntaxKind : unsigned char {
    Null,
    Value,
    Call,
    Function,
    Statement,
};

class ISyntaxComponent {
public:
    virtual ~ISyntaxComponent() = default;
    ISyntaxComponent(const ISyntaxComponent&) = delete;
    ISyntaxComponent& operator=(const ISyntaxComponent&) = delete;

    // Whether the node carries anything: an id, a parameter list or a body.
    virtual bool IsValid() const = 0;
    // The node's id text; "" when it has none.
    virtual std::string_view GetId() const = 0;
    // The ValueIdType of the id.
    virtual int GetIdType() const = 0;

    SyntaxKind GetSyntaxKind() const { return m_SyntaxKind; }

protected:
    explicit ISyntaxComponent(SyntaxKind kind)
        : m_SyntaxKind(kind)
    { }

private:
    const SyntaxKind m_SyntaxKind;
};

// The base of every node class.
class AbstractSyntaxCompoent : public ISyntaxComponent {
protected:
    using ISyntaxComponent::ISyntaxComponent;
};

using SyntaxComponentPtr = ISyntaxComponent*;
using SyntaxComponentList = std::vector<ISyntaxComponent*, Parser::SyntaxNodeAllocator<ISyntaxComponent*>>;

// The text every node without an id answers with.
constexpr std::string_view EmptySyntaxId() { return {}; }

}
