/*
 * Builds the syntax tree from the action numbers that execute receives. Names and operators wait
 * on mSemanticStack until a function or operator takes them; unfinished statements wait on
 * mStatementSemanticStack, and its top entry's last function is what the mark and set actions
 * change. endStatement pops the top entry and hangs its reduced form on the statement beneath, or,
 * when none is left, moves its functions into a ScriptableDataInfo for mScriptDatas. Wrappers
 * stripped by a reduction go through recycle into free lists, from which new nodes are taken
 * before the arena is asked.
 */
#include "ScriptableData/Parser/RuntimeAction.h"

#include <algorithm>

#include "ScriptableData/NullSyntax.h"
#include "ScriptableData/ValueData.h"

namespace ScriptableData::Parser {

namespace {
// The action numbers that execute receives. An enumerator that would share its name with a method
// ends in an underscore, because inside execute the method's name would hide it.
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

RuntimeAction::RuntimeAction(ScriptableDataInfoList& datas, std::shared_ptr<SyntaxNodeArena> arena)
    : mScriptDatas(datas)
    , mArena(std::move(arena))
{
    // Starting capacities, not limits: both stacks grow when a script nests further.
    mSemanticStack.reserve(16);
    mStatementSemanticStack.reserve(32);
}

void RuntimeAction::execute(int number)
{
    switch (number) {
    case endStatement_:
        endStatement();
        break;
    case pushId:
        push(getLastToken(), ValueIdType::Identifier);
        break;
    case buildOperator_:
        buildOperator(ParamClass::Operator, false);
        break;
    case buildFirstTernaryOperator:
        buildOperator(ParamClass::TernaryOperator, true);
        break;
    case buildSecondTernaryOperator_:
        buildSecondTernaryOperator();
        break;
    case beginStatement_:
        beginStatement();
        break;
    case beginFunction_:
        beginFunction();
        break;
    // Nothing to close: beginFunction has already put the function into its statement's list.
    case endFunction:
        break;
    case setFunctionId_:
        setFunctionId(false);
        break;
    case markHaveStatement_:
        markHaveStatement();
        break;
    case markParenthesisParam:
        markParam(ParamClass::Parenthesis);
        break;
    case buildHighOrderFunction_:
        buildHighOrderFunction();
        break;
    case markBracketParam:
        markParam(ParamClass::Bracket);
        break;
    case markPeriodParam:
        markParam(ParamClass::Period);
        break;
    case setMemberId:
        setFunctionId(true);
        break;
    case markPeriodParenthesisParam:
        markParam(ParamClass::PeriodParenthesis);
        break;
    case markPeriodBracketParam:
        markParam(ParamClass::PeriodBracket);
        break;
    case markPeriodBraceParam:
        markParam(ParamClass::PeriodBrace);
        break;
    case pushStr:
        push(getLastToken(), ValueIdType::String);
        break;
    case pushNum:
        push(getLastToken(), ValueIdType::Number);
        break;
    case pushTrue:
        push("true", ValueIdType::Boolean);
        break;
    case pushFalse:
        push("false", ValueIdType::Boolean);
        break;
    default:
        break;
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
    StatementEntry entry = mStatementSemanticStack.back();
    mStatementSemanticStack.pop_back();
    return entry;
}

FunctionData* RuntimeAction::getLastFunction()
{
    StatementEntry* current = getCurStatement();
    if (current == nullptr || current->statement->Functions().empty())
        return nullptr;
    return current->statement->Functions().back();
}

void RuntimeAction::pushStatement(StatementEntry entry)
{
    // Passing the entry's own depth to noteDepth leaves it unchanged but runs the limit check,
    // which a deep left operand in buildOperator can trip.
    const int depth = entry.depth;
    mStatementSemanticStack.push_back(entry);
    noteDepth(mStatementSemanticStack.back(), depth);
}

// Raises the entry's depth, never lowers it, so the deepest part attached so far counts. Depth 512
// still passes and 513 sets mTooDeep, which stays set and is what aborted() reports.
void RuntimeAction::noteDepth(StatementEntry& entry, int depth)
{
    entry.depth = std::max(entry.depth, depth);
    if (entry.depth > MaxSyntaxDepth)
        mTooDeep = true;
}

// Nodes in a pool were cleared by recycle before they went in, so a reused one needs no further
// reset here.
template <class T>
T* RuntimeAction::takeOrMake(std::vector<T*>& pool)
{
    if (pool.empty())
        return mArena->Create<T>(mArena.get());
    T* node = pool.back();
    pool.pop_back();
    return node;
}

ValueData* RuntimeAction::newValue(std::string_view id, int type) { return mArena->Create<ValueData>(id, type); }

// The function starts with a call whose name is an empty identifier, because setFunctionId and
// beginStatement write into an existing name. The name is made anew even for a reused call: the
// old one may still be in the tree, as simplifyCall can reduce a call to its name.
FunctionData* RuntimeAction::newFunction()
{
    CallData* call = newCall();
    call->SetName(newValue({}, ValueIdType::Identifier));
    FunctionData* function = takeOrMake(mFreeFunctions);
    function->SetCall(call);
    return function;
}

StatementData* RuntimeAction::newStatement()
{
    StatementData* statement = takeOrMake(mFreeStatements);
    statement->Functions().push_back(newFunction());
    return statement;
}

// Walks only the wrappers: a statement's functions and each function's call. Parameters and body
// statements are not followed, and values stay in the arena unused. For a plain name "a" the kept
// node is the name value, so statement, function and call all return to the pools. When the kept
// node is the call, only the statement and function do. The caller must have no further use for
// what is taken back.
void RuntimeAction::recycle(ISyntaxComponent* node, const ISyntaxComponent* kept)
{
    if (node == nullptr || node == kept)
        return;
    switch (node->GetSyntaxKind()) {
    case SyntaxKind::Statement: {
        auto* statement = static_cast<StatementData*>(node);
        for (FunctionData* function : statement->Functions())
            recycle(function, kept);
        statement->Clear();
        mFreeStatements.push_back(statement);
        break;
    }
    case SyntaxKind::Function: {
        auto* function = static_cast<FunctionData*>(node);
        // Fetched before Clear, since the call is recycled after its function is emptied.
        CallData* call = function->GetCall();
        function->Clear();
        recycle(call, kept);
        mFreeFunctions.push_back(function);
        break;
    }
    case SyntaxKind::Call: {
        auto* call = static_cast<CallData*>(node);
        call->Clear();
        mFreeCalls.push_back(call);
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
    pushStatement(entry);
}

void RuntimeAction::beginFunction()
{
    FunctionData* last = getLastFunction();
    // An empty function (a fresh statement's) is filled in rather than followed.
    if (last != nullptr && last->IsValid())
        getCurStatement()->statement->Functions().push_back(newFunction());
}

// The name is popped before any check, so the stack stays balanced even when no function can take
// it. A function that is already valid is not renamed. As a member, an identifier is stored as a
// string, so b in a.b is the text "b"; other types are kept.
void RuntimeAction::setFunctionId(bool isMember)
{
    SemanticInfo info = pop();
    if (isMember && info.value == ValueIdType::Identifier)
        info.value = ValueIdType::String;
    FunctionData* last = getLastFunction();
    if (last == nullptr || last->IsValid() || last->GetCall() == nullptr || last->GetCall()->GetName() == nullptr)
        return;
    ValueData& name = *last->GetCall()->GetName();
    name.SetId(info.token);
    name.SetType(info.value);
}

// From here on endStatement adds nested statements to this function's body instead of its call's
// parameters.
void RuntimeAction::markHaveStatement()
{
    if (FunctionData* last = getLastFunction())
        last->SetExtentClass(ExtentClass::Statement);
}

// The mark also decides the reduction: a call of class None shrinks to its name, while a marked
// one stays a call, so a() remains distinct from a even without parameters.
void RuntimeAction::markParam(int paramClass)
{
    FunctionData* last = getLastFunction();
    if (last != nullptr && last->GetCall() != nullptr)
        last->GetCall()->SetParamClass(paramClass);
}

// For a(1)(2) the call a(1) becomes the callee of a new, nameless call that will receive the 2.
// The old call is handed over before the function is cleared, and the extra level counts towards
// the depth.
void RuntimeAction::buildHighOrderFunction()
{
    FunctionData* last = getLastFunction();
    if (last == nullptr)
        return;
    CallData* call = newCall();
    call->SetCall(last->GetCall());
    last->Clear();
    last->SetCall(call);
    StatementEntry& current = *getCurStatement();
    noteDepth(current, current.depth + 1);
}

// An operator between two operands (or before one): a call named by the
// operator whose parameters are the left operand, when there is one, and the
// right operand, which the grammar parses next and endStatement attaches.
// The first function of a conditional also gets a body: its first branch.
void RuntimeAction::buildOperator(int paramClass, bool withBody)
{
    // For a - b - c, the first "-" replaces the statement a (depth 1) with one of depth 2 that
    // holds a; attaching b leaves it at 2, and the second "-" wraps it again at depth 3. The left
    // operand goes in as a whole statement and is reduced later by simplifyCallData, whereas the
    // right one is reduced on arrival by endStatement.
    const SemanticInfo op = pop();
    StatementEntry left = popStatement();
    StatementEntry entry{newStatement(), 1};
    FunctionData& function = *entry.statement->First();
    CallData& call = *function.GetCall();
    call.GetName()->SetLine(getLastLineNumber());
    bool leftTaken = false;
    if (!function.IsValid()) {
        call.SetParamClass(paramClass);
        if (withBody)
            function.SetExtentClass(ExtentClass::Statement);
        call.GetName()->SetId(op.token);
        call.GetName()->SetType(op.value);
        // A sign before an operand has an empty statement on its left, so the call ends up with
        // one parameter, the form simplifyCall looks for.
        if (left.statement->IsValid()) {
            call.AddParams(left.statement);
            entry.depth = left.depth + 1;
            leftTaken = true;
        }
    }
    if (!leftTaken)
        recycle(left.statement);
    pushStatement(entry);
}

// The ":" of a conditional: a second function whose body is the second branch.
void RuntimeAction::buildSecondTernaryOperator()
{
    const SemanticInfo op = pop();
    StatementEntry* current = getCurStatement();
    if (current == nullptr)
        return;
    // Appended last, so getLastFunction finds it and the next finished statement lands in its
    // body, not in the first branch.
    FunctionData* function = newFunction();
    function->GetCall()->SetParamClass(ParamClass::TernaryOperator);
    function->SetExtentClass(ExtentClass::Statement);
    function->GetCall()->GetName()->SetId(op.token);
    function->GetCall()->GetName()->SetType(op.value);
    current->statement->Functions().push_back(function);
}

void RuntimeAction::endStatement()
{
    StatementEntry entry = popStatement();
    if (mStatementSemanticStack.empty()) {
        // A top-level statement is simplified in place and keeps its list of functions, so even a
        // lone name is stored as a function, not as a value.
        simplifyStatementData(*entry.statement);
        if (entry.statement->IsValid()) {
            auto* info = mArena->CreateWithDestructor<ScriptableDataInfo>(mArena.get());
            info->Functions() = std::move(entry.statement->Functions());
            info->SetLoaded(true);
            // This shared pointer points at the info but shares ownership of the arena: releasing
            // the last one destroys the arena, which in turn runs the info's destructor.
            mScriptDatas.push_back(std::shared_ptr<ScriptableDataInfo>(mArena, info));
        }
        recycle(entry.statement);
        return;
    }
    // An empty statement (nothing between separators, a missing operand) is dropped.
    if (!entry.statement->IsValid()) {
        recycle(entry.statement);
        return;
    }
    ISyntaxComponent* reduced = simplifyStatement(entry.statement);
    // The finished entry is already popped, so back() and getLastFunction both refer to the
    // enclosing statement.
    StatementEntry& parent = mStatementSemanticStack.back();
    FunctionData* last = getLastFunction();
    if (last != nullptr && last->GetExtentClass() == ExtentClass::Statement) {
        last->AddStatement(reduced);
        noteDepth(parent, entry.depth + 1);
    } else if (last != nullptr && last->GetCall() != nullptr) {
        last->GetCall()->AddParams(reduced);
        noteDepth(parent, entry.depth + 1);
    }
    recycle(entry.statement, reduced);
}

// A statement of one function gives way to that function's reduction; one with several must stay
// to hold them together.
ISyntaxComponent* RuntimeAction::simplifyStatement(StatementData* data)
{
    if (data->Functions().size() == 1)
        return simplifyFunction(data->Functions().front());
    simplifyStatementData(*data);
    return data;
}

// A function with a body is kept, since its call alone would lose the body; otherwise the call
// stands for it.
ISyntaxComponent* RuntimeAction::simplifyFunction(FunctionData* data)
{
    if (data->GetExtentClass() == ExtentClass::Statement) {
        simplifyFunctionData(*data);
        return data;
    }
    if (data->GetCall() != nullptr)
        return simplifyCall(data->GetCall());
    return NullSyntax::Instance();
}

ISyntaxComponent* RuntimeAction::simplifyCall(CallData* data)
{
    if (data->GetParamClass() != ParamClass::None) {
        // A sign applied to a number literal folds into the literal.
        const std::string_view id = data->GetId();
        // "-" applied to 5 becomes the number "-5", joined in the arena because the id is only a
        // view; "+" reuses the digits as they are. In a - 5 the call has two parameters, so
        // nothing is folded.
        if (data->GetParamNum() == 1 && (id == "-" || id == "+")) {
            const ISyntaxComponent* param = data->GetParams().front();
            if (param->GetSyntaxKind() == SyntaxKind::Value && static_cast<const ValueData&>(*param).IsNumber()) {
                const std::string_view digits = param->GetId();
                return newValue(id == "-" ? mArena->CopyText("-", digits) : digits, ValueIdType::Number);
            }
        }
        simplifyCallData(*data);
        return data;
    }
    if (data->IsHighOrder() || data->GetName() == nullptr)
        return data;
    return data->GetName();
}

void RuntimeAction::simplifyStatementData(StatementData& data)
{
    for (FunctionData* function : data.Functions())
        simplifyFunctionData(*function);
}

void RuntimeAction::simplifyFunctionData(FunctionData& data)
{
    if (data.GetCall() != nullptr)
        simplifyCallData(*data.GetCall());
    if (data.GetExtentClass() != ExtentClass::Statement)
        return;
    const int count = data.GetStatementNum();
    for (int i = 0; i < count; ++i) {
        ISyntaxComponent* old = data.GetStatement(i);
        if (ISyntaxComponent* reduced = simplifyComponent(old)) {
            // The slot is replaced before the old node is recycled, so the list never points at a
            // wrapper that is free for reuse.
            data.SetStatement(i, reduced);
            recycle(old, reduced);
        }
    }
}

// In a - b this turns the left parameter from a statement into the value a and frees its wrappers.
// A parameter that reduces to itself is set back unchanged, and recycle then returns at once
// because it is the kept node.
void RuntimeAction::simplifyCallData(CallData& data)
{
    const int count = data.GetParamNum();
    for (int i = 0; i < count; ++i) {
        ISyntaxComponent* old = data.GetParam(i);
        if (ISyntaxComponent* reduced = simplifyComponent(old)) {
            data.SetParam(i, reduced);
            recycle(old, reduced);
        }
    }
}

// The reduction of a nested statement, function or call; null for the
// nodes that stay as they are (values and null nodes).
ISyntaxComponent* RuntimeAction::simplifyComponent(ISyntaxComponent* component)
{
    // Recursion goes one nesting level down through these calls, along the depth that noteDepth
    // limits.
    switch (component->GetSyntaxKind()) {
    case SyntaxKind::Statement:
        return simplifyStatement(static_cast<StatementData*>(component));
    case SyntaxKind::Function:
        return simplifyFunction(static_cast<FunctionData*>(component));
    case SyntaxKind::Call:
        return simplifyCall(static_cast<CallData*>(component));
    default:
        return nullptr;
    }
}

}
