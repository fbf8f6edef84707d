#pragma once
// The semantic actions of the script grammar: they build the syntax tree
// while the parser reads the text, with a stack of pending names and a stack
// of statements under construction.  Operators become calls, juxtaposed
// calls one statement, a call of a call a high-order call, and every
// finished nested statement is reduced to the simplest node that holds it.
// Every finished top-level statement is appended to the output list.
//
// The actions never fail: an empty name stack yields "null_stack_!!!" and an
// empty statement stack a fresh statement, so the tree stays well-formed
// while the parser recovers from a syntax error.  They do stop the parse
// when a tree would become deeper than MaxSyntaxDepth (long operator chains
// such as a - b - c - ... nest without using the parser's stack), because
// readers of the tree recurse along that depth.

#include <memory>
#include <string_view>
#include <vector>

#include "Common/Foundation/Delegate.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ISyntaxComponent.h"
#include "ScriptableData/Parser/DslAction.h"
#include "ScriptableData/Parser/SyntaxNodeArena.h"
#include "ScriptableData/ScriptableDataInfo.h"
#include "ScriptableData/StatementData.h"

namespace ScriptableData::Parser {

// The lexer's previous token text (a view into the script text, which the
// nodes' ids go on viewing).
using GetLastTokenDelegation = MyFunc<std::string_view>;
// The line on which the lexer's previous token ended.
using GetLastLineNumberDelegation = MyFunc<int>;

class RuntimeAction final : public DslAction {
public:
    // Nesting levels of statements, operator chains and call chains that one
    // top-level statement may have.
    static constexpr int MaxSyntaxDepth = 512;

    // The nodes go into the arena, which the lexer's text should be (token
    // texts become the nodes' ids); each finished top-level statement is
    // appended to datas, holding the arena.
    RuntimeAction(ScriptableDataInfoList& datas, std::shared_ptr<SyntaxNodeArena> arena);

    void SetOnGetLastToken(GetLastTokenDelegation getter) { mGetLastToken = std::move(getter); }
    void SetOnGetLastLineNumber(GetLastLineNumberDelegation getter) { mGetLastLineNumber = std::move(getter); }

    void predict(short) override { }
    void execute(int number) override;
    bool aborted() const override { return mTooDeep; }
    bool observesPredictions() const override { return false; }

private:
    struct SemanticInfo {
        std::string_view token;
        int value = 0;
    };
    // A statement under construction and the nesting depth of what it holds.
    struct StatementEntry {
        StatementData* statement = nullptr;
        int depth = 1;
    };

    std::string_view getLastToken() const;
    int getLastLineNumber() const;
    void push(std::string_view s, int val) { mSemanticStack.push_back(SemanticInfo{s, val}); }
    SemanticInfo pop();
    StatementEntry popStatement();
    StatementEntry* getCurStatement()
    {
        return mStatementSemanticStack.empty() ? nullptr : &mStatementSemanticStack.back();
    }
    // The last function of the current statement, or null.
    FunctionData* getLastFunction();
    void pushStatement(StatementEntry entry);
    void noteDepth(StatementEntry& entry, int depth);

    template <class T>
    T* takeOrMake(std::vector<T*>& pool);
    ValueData* newValue(std::string_view id, int type);
    CallData* newCall() { return takeOrMake(mFreeCalls); }
    StatementData* newStatement();
    FunctionData* newFunction();
    // Takes back a node that the tree no longer holds, with its parts, for
    // newStatement and newFunction to reuse: most statements reduce to one of
    // their parts, and the wrappers around it would otherwise be made once
    // per operand.  kept is the part that the tree goes on holding (the
    // reduction of the node), which is not taken back.
    void recycle(ISyntaxComponent* node, const ISyntaxComponent* kept = nullptr);

    void endStatement();
    void buildOperator(int paramClass, bool withBody);
    void buildSecondTernaryOperator();
    void beginStatement();
    void beginFunction();
    void setFunctionId(bool isMember);
    void markHaveStatement();
    void markParam(int paramClass);
    void buildHighOrderFunction();

    // Reduction of finished statements to their simplest nodes.
    ISyntaxComponent* simplifyStatement(StatementData* data);
    ISyntaxComponent* simplifyFunction(FunctionData* data);
    ISyntaxComponent* simplifyCall(CallData* data);
    void simplifyStatementData(StatementData& data);
    void simplifyFunctionData(FunctionData& data);
    void simplifyCallData(CallData& data);
    ISyntaxComponent* simplifyComponent(ISyntaxComponent* component);

    GetLastTokenDelegation mGetLastToken;
    GetLastLineNumberDelegation mGetLastLineNumber;
    ScriptableDataInfoList& mScriptDatas;
    std::shared_ptr<SyntaxNodeArena> mArena;
    std::vector<SemanticInfo> mSemanticStack;
    std::vector<StatementEntry> mStatementSemanticStack;
    bool mTooDeep = false;
    std::vector<StatementData*> mFreeStatements;
    std::vector<FunctionData*> mFreeFunctions;
    std::vector<CallData*> mFreeCalls;
};

}
