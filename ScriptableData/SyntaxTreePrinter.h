#pragma once
// A one-line text form of a syntax tree that shows every node's kind, for
// logs and tests:
//   value        x (identifier), num:12, str:"text", bool:true; <> for an empty identifier
//   call         Call(head Class: p1, p2) with the head the name, or the callee
//                of a high-order call; Call(name) without a parameter list
//   function     Function(call {s1; s2}), Function(call) without a body
//   statement    Statement[f1 | f2]
//   null node    Null

#include <string>

#include "ScriptableData/ISyntaxComponent.h"

namespace ScriptableData {

class SyntaxTreePrinter {
public:
    static std::string Print(const ISyntaxComponent& node);
    static std::string Print(const ISyntaxComponent* node);
    static const char* ParamClassName(int paramClass);
};

}
