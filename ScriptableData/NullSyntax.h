#pragma once
// The empty node, handed out where a position holds nothing.

#include "ScriptableData/ISyntaxComponent.h"

namespace ScriptableData {

class NullSyntax final : public AbstractSyntaxCompoent {
public:
    // The one shared instance; readers must not change it (it has nothing to change).
    static NullSyntax* Instance();

    NullSyntax()
        : AbstractSyntaxCompoent(SyntaxKind::Null)
    { }

    bool IsValid() const override { return false; }
    std::string_view GetId() const override { return EmptySyntaxId(); }
    int GetIdType() const override { return ValueIdType::Identifier; }
};

}
