/*
 * Maps statement keywords to factories and turns a statement node into a loaded command. The first
 * call of Instance() constructs the registry, and the constructor fills two tables: its own with
 * commands, and the one behind StoryValueManager::Storage() with values. Later,
 * StoryCommandList::Load() passes its non-null statements to CreateCommand(), which finds the
 * factory by the node's id and has it build the command. Values are only registered here, not
 * created.
 */
#include "StorySystem/StoryCommandManager.h"

#include "Common/Foundation/LogSystem.h"
#include "StorySystem/CommonCommands/ControlCommands.h"
#include "StorySystem/CommonCommands/MessageCommands.h"
#include "StorySystem/CommonCommands/VariableCommands.h"
#include "StorySystem/CommonValues/FunctionValues.h"
#include "StorySystem/CommonValues/ListValues.h"
#include "StorySystem/CommonValues/MathValues.h"
#include "StorySystem/CommonValues/OperatorValues.h"
#include "StorySystem/CommonValues/VectorValues.h"
#include "StorySystem/StoryValueManager.h"

StoryCommandManager& StoryCommandManager::Instance()
{
    // Built on the first call. The constructor runs inside this initialization, so nothing it
    // calls may come back to Instance() before it has finished.
    static StoryCommandManager s_Instance;
    return s_Instance;
}

StoryCommandManager::StoryCommandManager()
{
    RegisterBuiltInCommands();
    RegisterBuiltInValues();
}

void StoryCommandManager::RegisterCommandFactory(const std::string& type, std::unique_ptr<IStoryCommandFactory> factory)
{
    // A null factory never enters the table, which is why CreateCommand() can call through any
    // entry it finds without a check.
    if (!factory)
        return;
    // An existing entry stays as it is: registering "sleep" again leaves the built-in factory in
    // place, and the new one is destroyed with the parameter.
    m_StoryCommandFactories.try_emplace(type, std::move(factory));
}

StoryCommandPtr StoryCommandManager::CreateCommand(const ScriptableData::ISyntaxComponent& commandConfig) const
{
    const std::string_view type = commandConfig.GetId();
    auto it = m_StoryCommandFactories.find(type);
    if (it == m_StoryCommandFactories.end()) {
        // An unknown keyword costs only its own statement. StoryCommandList::Load() skips the
        // null, so three statements with an unknown middle one load as two commands.
        LogSystem::Error("CreateCommand failed, unkown type:{0}", type);
        return nullptr;
    }
    // Each call gives a new command, already initialized from this node and owned by the caller.
    return it->second->Create(commandConfig);
}

namespace {
// The factory holds no state of its own. T must be default constructible and derive from
// IStoryCommand, since the helper makes an empty T and then calls its Init().
template <class T>
std::unique_ptr<IStoryCommandFactory> Command()
{
    return std::make_unique<StoryCommandFactoryHelper<T>>();
}
template <class T>
std::unique_ptr<IStoryValueFactory> Value()
{
    return std::make_unique<StoryValueFactoryHelper<T>>();
}
}  // namespace

void StoryCommandManager::RegisterBuiltInCommands()
{
    // Two keywords may share a class, as "=" and "assign" do here and "wait" and "sleep" do below.
    // Each gets its own factory, and the commands made under either keyword are of the same type.
    RegisterCommandFactory("=", Command<AssignCommand>());
    RegisterCommandFactory("assign", Command<AssignCommand>());
    RegisterCommandFactory("inc", Command<IncCommand>());
    RegisterCommandFactory("dec", Command<DecCommand>());
    RegisterCommandFactory("propset", Command<PropSetCommand>());
    RegisterCommandFactory("foreach", Command<ForeachCommand>());
    RegisterCommandFactory("looplist", Command<LoopListCommand>());
    RegisterCommandFactory("loop", Command<LoopCommand>());
    RegisterCommandFactory("wait", Command<SleepCommand>());
    RegisterCommandFactory("sleep", Command<SleepCommand>());
    RegisterCommandFactory("terminate", Command<TerminateCommand>());
    RegisterCommandFactory("localmessage", Command<LocalMessageCommand>());
    RegisterCommandFactory("clearmessage", Command<ClearMessageCommand>());
    RegisterCommandFactory("while", Command<WhileCommand>());
    RegisterCommandFactory("if", Command<IfElseCommand>());
    // "log" is also a value keyword, registered below with LogOperator. The two do not collide
    // because commands and values live in separate tables: a statement looks here, an operand
    // there.
    RegisterCommandFactory("log", Command<LogCommand>());
    RegisterCommandFactory("listset", Command<ListSetCommand>());
}

// Static because it touches nothing of the command registry; it runs from the constructor, while
// that object is still being built.
void StoryCommandManager::RegisterBuiltInValues()
{
    // Straight into the table: the value registry's Instance() would come
    // back here.
    StoryValueManager& values = StoryValueManager::Storage();
    values.RegisterValueHandler("propget", Value<PropGetValue>());
    values.RegisterValueHandler("rndint", Value<RandomIntValue>());
    values.RegisterValueHandler("rndfloat", Value<RandomFloatValue>());
    // For the vector and operator classes the text given here repeats the class's c_Keyword, so
    // renaming a keyword means changing both places.
    values.RegisterValueHandler("vector2", Value<Vector2Value>());
    values.RegisterValueHandler("vector3", Value<Vector3Value>());
    values.RegisterValueHandler("vector4", Value<Vector4Value>());
    values.RegisterValueHandler("quaternion", Value<QuaternionValue>());
    values.RegisterValueHandler("eular", Value<EularValue>());
    values.RegisterValueHandler("stringlist", Value<StringListValue>());
    values.RegisterValueHandler("intlist", Value<IntListValue>());
    values.RegisterValueHandler("floatlist", Value<FloatListValue>());
    values.RegisterValueHandler("vector2list", Value<Vector2ListValue>());
    values.RegisterValueHandler("vector3list", Value<Vector3ListValue>());
    values.RegisterValueHandler("list", Value<ListValue>());
    values.RegisterValueHandler("rndfromlist", Value<RandomFromListValue>());
    values.RegisterValueHandler("listget", Value<ListGetValue>());
    values.RegisterValueHandler("listsize", Value<ListSizeValue>());
    values.RegisterValueHandler("vector2dist", Value<Vector2DistanceValue>());
    values.RegisterValueHandler("vector3dist", Value<Vector3DistanceValue>());
    values.RegisterValueHandler("vector2to3", Value<Vector2To3Value>());
    values.RegisterValueHandler("vector3to2", Value<Vector3To2Value>());
    // One entry serves both the one-operand and the two-operand form. With the single operand 5,
    // SubOperator computes 0 - 5 and gives -5.
    values.RegisterValueHandler("+", Value<AddOperator>());
    values.RegisterValueHandler("-", Value<SubOperator>());
    values.RegisterValueHandler("*", Value<MulOperator>());
    values.RegisterValueHandler("/", Value<DivOperator>());
    values.RegisterValueHandler("%", Value<ModOperator>());
    values.RegisterValueHandler("abs", Value<AbsOperator>());
    values.RegisterValueHandler("floor", Value<FloorOperator>());
    values.RegisterValueHandler("ceiling", Value<CeilingOperator>());
    values.RegisterValueHandler("round", Value<RoundOperator>());
    values.RegisterValueHandler("pow", Value<PowOperator>());
    values.RegisterValueHandler("log", Value<LogOperator>());
    values.RegisterValueHandler("sqrt", Value<SqrtOperator>());
    values.RegisterValueHandler("sin", Value<SinOperator>());
    values.RegisterValueHandler("cos", Value<CosOperator>());
    values.RegisterValueHandler("sinh", Value<SinhOperator>());
    values.RegisterValueHandler("cosh", Value<CoshOperator>());
    values.RegisterValueHandler("min", Value<MinOperator>());
    values.RegisterValueHandler("max", Value<MaxOperator>());
    values.RegisterValueHandler(">", Value<GreaterThanOperator>());
    values.RegisterValueHandler(">=", Value<GreaterEqualThanOperator>());
    values.RegisterValueHandler("==", Value<EqualOperator>());
    values.RegisterValueHandler("!=", Value<NotEqualOperator>());
    values.RegisterValueHandler("<", Value<LessThanOperator>());
    values.RegisterValueHandler("<=", Value<LessEqualThanOperator>());
    // Compute() of these two takes both operands as finished values, so the left operand cannot
    // keep the right one from being evaluated.
    values.RegisterValueHandler("&&", Value<AndOperator>());
    values.RegisterValueHandler("||", Value<OrOperator>());
    values.RegisterValueHandler("!", Value<NotOperator>());
    values.RegisterValueHandler("format", Value<FormatValue>());
    values.RegisterValueHandler("substring", Value<SubstringValue>());
    values.RegisterValueHandler("time", Value<TimeValue>());
    values.RegisterValueHandler("isnull", Value<IsNullOperator>());
}
