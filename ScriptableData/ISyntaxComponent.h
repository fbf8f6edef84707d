#pragma once
// The query interface of every node of a parsed script.  Nodes carry no
// evaluation logic: an interpreter looks at a node's id (its keyword or
// literal text), its id type, its parameters and its body statements.
//
// Nodes are shared: a tree holds its children through shared pointers, and
// an interpreter may keep any node it reads for as long as it likes, after
// the script file that produced it is gone.  A finished tree is never
// modified again and may be read from any thread.

#include <memory>
#include <string>
#include <vector>

namespace ScriptableData {

// The values of ValueData's id type.
struct ValueIdType {
    enum : int {
        Identifier = 0, // an identifier, an operator name or a name without quotes
        Number = 1,     // a number literal
        String = 2,     // a quoted string literal, and a member name written after a period
        Boolean = 3,    // true or false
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
    virtual const std::string& GetId() const = 0;
    // The ValueIdType of the id.
    virtual int GetIdType() const = 0;

    SyntaxKind GetSyntaxKind() const { return m_SyntaxKind; }

protected:
    explicit ISyntaxComponent(SyntaxKind kind) : m_SyntaxKind(kind) {}

private:
    const SyntaxKind m_SyntaxKind;
};

// The base of every node class.
class AbstractSyntaxCompoent : public ISyntaxComponent {
protected:
    using ISyntaxComponent::ISyntaxComponent;
};

using SyntaxComponentPtr = std::shared_ptr<ISyntaxComponent>;
using SyntaxComponentList = std::vector<SyntaxComponentPtr>;

// The text every node without an id answers with.
const std::string& EmptySyntaxId();

}
