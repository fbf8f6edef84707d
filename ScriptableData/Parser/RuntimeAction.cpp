#include "ScriptableData/Parser/RuntimeAction.h"

#include <algorithm>

#include "ScriptableData/NullSyntax.h"
#include "ScriptableData/ValueData.h"

namespace ScriptableData::Parser {

namespace {
enum Action {
    endStatement_ = 1,
    pushId = 2,
    buildOperator_ = 3,
    buildFirstTernaryOperator = 4,
    buildSecondTernaryOperator_ = 5,
    beginStatement_ = 6,
    beginFunction_ = 7,
    endFunction = 8,
    setFunctionId_ = 9,
    markHaveStatement_ = 10,
    markParenthesisParam = 11,
    buildHighOrderFunction_ = 12,
    markBracketParam = 13,
    markPeriodParam = 14,
    setMemberId = 15,
    markPeriodParenthesisParam = 16,
    markPeriodBracketParam = 17,
    markPeriodBraceParam = 18,
    pushStr = 19,
    pushNum = 20,
    pushTrue = 21,
    pushFalse = 22,
};
}

RuntimeAction::RuntimeAction(ScriptableDataInfoList& datas)
    : mScriptDatas(datas), mArena(std::make_shared<SyntaxNodeArena>())
{
    mSemanticStack.reserve(16);
    mStatementSemanticStack.reserve(32);
}

void RuntimeAction::execute(int number)
{
    switch (number) {
    case endStatement_: endStatement(); break;
    case pushId: push(getLastToken(), ValueIdType::Identifier); break;
    case buildOperator_: buildOperator(ParamClass::Operator, false); break;
    case buildFirstTernaryOperator: buildOperator(ParamClass::TernaryOperator, true); break;
    case buildSecondTernaryOperator_: buildSecondTernaryOperator(); break;
    case beginStatement_: beginStatement(); break;
    case beginFunction_: beginFunction(); break;
    case endFunction: break;
    case setFunctionId_: setFunctionId(false); break;
    case markHaveStatement_: markHaveStatement(); break;
    case markParenthesisParam: markParam(ParamClass::Parenthesis); break;
    case buildHighOrderFunction_: buildHighOrderFunction(); break;
    case markBracketParam: markParam(ParamClass::Bracket); break;
    case markPeriodParam: markParam(ParamClass::Period); break;
    case setMemberId: setFunctionId(true); break;
    case markPeriodParenthesisParam: markParam(ParamClass::PeriodParenthesis); break;
    case markPeriodBracketParam: markParam(ParamClass::PeriodBracket); break;
    case markPeriodBraceParam: markParam(ParamClass::PeriodBrace); break;
    case pushStr: push(getLastToken(), ValueIdType::String); break;
    case pushNum: push(getLastToken(), ValueIdType::Number); break;
    case pushTrue: push("true", ValueIdType::Boolean); break;
    case pushFalse: push("false", ValueIdType::Boolean); break;
    default: break;
    }
}

std::string_view RuntimeAction::getLastToken() const { return mGetLastToken ? mGetLastToken() : std::string_view(); }

int RuntimeAction::getLastLineNumber() const { return mGetLastLineNumber ? mGetLastLineNumber() : -1; }

RuntimeAction::SemanticInfo RuntimeAction::pop()
{
    if (mSemanticStack.empty())
        return SemanticInfo{"null_stack_!!!", ValueIdType::Identifier};
    SemanticInfo info = mSemanticStack.back();
    mSemanticStack.pop_back();
    return info;
}

RuntimeAction::StatementEntry RuntimeAction::popStatement()
{
    if (mStatementSemanticStack.empty())
        return StatementEntry{newStatement(), 1};
    StatementEntry entry = std::move(mStatementSemanticStack.back());
    mStatementSemanticStack.pop_back();
    return entry;
}

FunctionData* RuntimeAction::getLastFunction()
{
    StatementEntry* current = getCurStatement();
    if (current == nullptr || current->statement->Functions().empty())
        return nullptr;
    return current->statement->Functions().back().get();
}

void RuntimeAction::pushStatement(StatementEntry entry)
{
    const int depth = entry.depth;
    mStatementSemanticStack.push_back(std::move(entry));
    noteDepth(mStatementSemanticStack.back(), depth);
}

void RuntimeAction::noteDepth(StatementEntry& entry, int depth)
{
    entry.depth = std::max(entry.depth, depth);
    if (entry.depth > MaxSyntaxDepth)
        mTooDeep = true;
}

template <class T>
std::shared_ptr<T> RuntimeAction::takeOrMake(std::vector<std::shared_ptr<T>>& pool)
{
    if (pool.empty())
        return makeNode<T>();
    std::shared_ptr<T> node = std::move(pool.back());
    pool.pop_back();
    return node;
}

std::shared_ptr<FunctionData> RuntimeAction::newFunction()
{
    auto call = takeOrMake(mFreeCalls);
    call->SetName(makeNode<ValueData>());
    auto function = takeOrMake(mFreeFunctions);
    function->SetCall(std::move(call));
    return function;
}

std::shared_ptr<StatementData> RuntimeAction::newStatement()
{
    auto statement = takeOrMake(mFreeStatements);
    statement->Functions().push_back(newFunction());
    return statement;
}

void RuntimeAction::recycle(SyntaxComponentPtr node)
{
    // Shared with the tree or another part: not ours to reuse.
    if (!node || node.use_count() != 1)
        return;
    switch (node->GetSyntaxKind()) {
    case SyntaxKind::Statement: {
        auto statement = std::static_pointer_cast<StatementData>(std::move(node));
        for (auto& function : statement->Functions())
            recycle(std::move(function));
        statement->Clear();
        mFreeStatements.push_back(std::move(statement));
        break;
    }
    case SyntaxKind::Function: {
        auto function = std::static_pointer_cast<FunctionData>(std::move(node));
        std::shared_ptr<CallData> call = function->GetCall();
        function->Clear();
        recycle(std::move(call));
        mFreeFunctions.push_back(std::move(function));
        break;
    }
    case SyntaxKind::Call: {
        auto call = std::static_pointer_cast<CallData>(std::move(node));
        call->Clear();
        mFreeCalls.push_back(std::move(call));
        break;
    }
    default:
        break;
    }
}

void RuntimeAction::beginStatement()
{
    StatementEntry entry{newStatement(), 1};
    entry.statement->First()->GetCall()->GetName()->SetLine(getLastLineNumber());
    pushStatement(std::move(entry));
}

void RuntimeAction::beginFunction()
{
    FunctionData* last = getLastFunction();
    // An empty function (a fresh statement's) is filled in rather than followed.
    if (last != nullptr && last->IsValid())
        getCurStatement()->statement->Functions().push_back(newFunction());
}

void RuntimeAction::setFunctionId(bool isMember)
{
    SemanticInfo info = pop();
    if (isMember && info.value == ValueIdType::Identifier)
        info.value = ValueIdType::String;
    FunctionData* last = getLastFunction();
    if (last == nullptr || last->IsValid() || !last->GetCall() || !last->GetCall()->GetName())
        return;
    ValueData& name = *last->GetCall()->GetName();
    name.SetId(std::string(info.token));
    name.SetType(info.value);
}

void RuntimeAction::markHaveStatement()
{
    if (FunctionData* last = getLastFunction())
        last->SetExtentClass(ExtentClass::Statement);
}

void RuntimeAction::markParam(int paramClass)
{
    FunctionData* last = getLastFunction();
    if (last != nullptr && last->GetCall())
        last->GetCall()->SetParamClass(paramClass);
}

void RuntimeAction::buildHighOrderFunction()
{
    FunctionData* last = getLastFunction();
    if (last == nullptr)
        return;
    auto call = makeNode<CallData>();
    call->SetCall(last->GetCall());
    last->Clear();
    last->SetCall(std::move(call));
    StatementEntry& current = *getCurStatement();
    noteDepth(current, current.depth + 1);
}

// An operator between two operands (or before one): a call named by the
// operator whose parameters are the left operand, when there is one, and the
// right operand, which the grammar parses next and endStatement attaches.
// The first function of a conditional also gets a body: its first branch.
void RuntimeAction::buildOperator(int paramClass, bool withBody)
{
    const SemanticInfo op = pop();
    StatementEntry left = popStatement();
    StatementEntry entry{newStatement(), 1};
    FunctionData& function = *entry.statement->First();
    CallData& call = *function.GetCall();
    call.GetName()->SetLine(getLastLineNumber());
    if (!function.IsValid()) {
        call.SetParamClass(paramClass);
        if (withBody)
            function.SetExtentClass(ExtentClass::Statement);
        call.GetName()->SetId(std::string(op.token));
        call.GetName()->SetType(op.value);
        if (left.statement->IsValid()) {
            call.AddParams(std::move(left.statement));
            entry.depth = left.depth + 1;
        }
    }
    recycle(std::move(left.statement));
    pushStatement(std::move(entry));
}

// The ":" of a conditional: a second function whose body is the second branch.
void RuntimeAction::buildSecondTernaryOperator()
{
    const SemanticInfo op = pop();
    StatementEntry* current = getCurStatement();
    if (current == nullptr)
        return;
    auto function = newFunction();
    function->GetCall()->SetParamClass(ParamClass::TernaryOperator);
    function->SetExtentClass(ExtentClass::Statement);
    function->GetCall()->GetName()->SetId(std::string(op.token));
    function->GetCall()->GetName()->SetType(op.value);
    current->statement->Functions().push_back(std::move(function));
}

void RuntimeAction::endStatement()
{
    StatementEntry entry = popStatement();
    if (mStatementSemanticStack.empty()) {
        simplifyStatementData(*entry.statement);
        if (entry.statement->IsValid()) {
            auto info = makeNode<ScriptableDataInfo>();
            info->Functions() = std::move(entry.statement->Functions());
            info->SetLoaded(true);
            mScriptDatas.push_back(std::move(info));
        }
        recycle(std::move(entry.statement));
        return;
    }
    // An empty statement (nothing between separators, a missing operand) is dropped.
    if (!entry.statement->IsValid()) {
        recycle(std::move(entry.statement));
        return;
    }
    SyntaxComponentPtr reduced = simplifyStatement(entry.statement);
    StatementEntry& parent = mStatementSemanticStack.back();
    FunctionData* last = getLastFunction();
    if (last != nullptr && last->GetExtentClass() == ExtentClass::Statement) {
        last->AddStatement(std::move(reduced));
        noteDepth(parent, entry.depth + 1);
    } else if (last != nullptr && last->GetCall()) {
        last->GetCall()->AddParams(std::move(reduced));
        noteDepth(parent, entry.depth + 1);
    }
    recycle(std::move(entry.statement));
}

SyntaxComponentPtr RuntimeAction::simplifyStatement(const std::shared_ptr<StatementData>& data)
{
    if (data->Functions().size() == 1)
        return simplifyFunction(data->Functions().front());
    simplifyStatementData(*data);
    return data;
}

SyntaxComponentPtr RuntimeAction::simplifyFunction(const std::shared_ptr<FunctionData>& data)
{
    if (data->GetExtentClass() == ExtentClass::Statement) {
        simplifyFunctionData(*data);
        return data;
    }
    if (data->GetCall())
        return simplifyCall(data->GetCall());
    return NullSyntax::Instance();
}

SyntaxComponentPtr RuntimeAction::simplifyCall(const std::shared_ptr<CallData>& data)
{
    if (data->GetParamClass() != ParamClass::None) {
        // A sign applied to a number literal folds into the literal.
        const std::string& id = data->GetId();
        if (data->GetParamNum() == 1 && (id == "-" || id == "+")) {
            const SyntaxComponentPtr& param = data->GetParams().front();
            if (param->GetSyntaxKind() == SyntaxKind::Value && static_cast<const ValueData&>(*param).IsNumber()) {
                std::string text = id == "-" ? "-" + param->GetId() : param->GetId();
                return makeNode<ValueData>(std::move(text), ValueIdType::Number);
            }
        }
        simplifyCallData(*data);
        return data;
    }
    if (data->IsHighOrder() || !data->GetName())
        return data;
    return data->GetName();
}

void RuntimeAction::simplifyStatementData(StatementData& data)
{
    for (const auto& function : data.Functions())
        simplifyFunctionData(*function);
}

void RuntimeAction::simplifyFunctionData(FunctionData& data)
{
    if (data.GetCall())
        simplifyCallData(*data.GetCall());
    if (data.GetExtentClass() != ExtentClass::Statement)
        return;
    const int count = data.GetStatementNum();
    for (int i = 0; i < count; ++i) {
        if (SyntaxComponentPtr reduced = simplifyComponent(data.GetStatement(i))) {
            SyntaxComponentPtr old = data.GetStatement(i);
            data.SetStatement(i, std::move(reduced));
            recycle(std::move(old));
        }
    }
}

void RuntimeAction::simplifyCallData(CallData& data)
{
    const int count = data.GetParamNum();
    for (int i = 0; i < count; ++i) {
        if (SyntaxComponentPtr reduced = simplifyComponent(data.GetParams()[std::size_t(i)])) {
            SyntaxComponentPtr old = data.GetParams()[std::size_t(i)];
            data.SetParam(i, std::move(reduced));
            recycle(std::move(old));
        }
    }
}

// The reduction of a nested statement, function or call; null for the
// nodes that stay as they are (values and null nodes).
SyntaxComponentPtr RuntimeAction::simplifyComponent(const SyntaxComponentPtr& component)
{
    switch (component->GetSyntaxKind()) {
    case SyntaxKind::Statement: return simplifyStatement(std::static_pointer_cast<StatementData>(component));
    case SyntaxKind::Function: return simplifyFunction(std::static_pointer_cast<FunctionData>(component));
    case SyntaxKind::Call: return simplifyCall(std::static_pointer_cast<CallData>(component));
    default: return nullptr;
    }
}

}
