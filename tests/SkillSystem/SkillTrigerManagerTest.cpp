// The trigger registry: the first factory of a keyword stays, a statement
// naming an unknown keyword is left out of its skill, and a trigger's Init
// reaches the Load that matches how its statement was written.

#include <cstdio>
#include <fstream>

#include <gtest/gtest.h>

#include "Common/Foundation/GlobalVariables.h"
#include "Common/Support/LogCapture.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "SkillSystem/SkillTestSupport.h"

using namespace SkillTests;

namespace {

// Restores the process's client flag.
class ClientFlag {
public:
    // The initializer reads the old flag before the body overwrites it; the destructor depends on
    // that order to put the right value back.
    explicit ClientFlag(bool client)
        : m_Before(GlobalVariables::Instance().IsClient())
    {
        GlobalVariables::Instance().SetIsClient(client);
    }
    ~ClientFlag() { GlobalVariables::Instance().SetIsClient(m_Before); }

private:
    bool m_Before;
};

TEST(SkillTrigerManager, ASecondFactoryForAKeywordIsDroppedAndTheFirstStays)
{
    // A local registry keeps "hit" out of the shared instance that the other tests load scripts
    // through.
    SkillTrigerManager manager;
    EXPECT_TRUE(manager.RegisterTrigerFactory<RecordTriger>("hit"));
    const ISkillTrigerFactory* first = manager.GetFactory("hit");
    ASSERT_NE(first, nullptr);
    // The second factory makes a different trigger type, and comparing pointers afterwards proves
    // the first was neither replaced nor rebuilt.
    EXPECT_FALSE(manager.RegisterTrigerFactory<ShapeTriger>("hit"));
    EXPECT_EQ(manager.GetFactory("hit"), first);
    EXPECT_EQ(manager.GetFactory("miss"), nullptr);
    EXPECT_FALSE(manager.RegisterTrigerFactory("empty", nullptr));
    EXPECT_EQ(manager.GetFactory("empty"), nullptr);
}

TEST(SkillTrigerManager, AnUnknownKeywordIsLeftOutOfItsSkillWhichLoadsWithoutIt)
{
    // Calling this in several tests changes nothing, because the registry keeps the first factory
    // of a keyword.
    RegisterTestTrigers();
    const char* text = "skill(1) { section(100) { record(0, \"a\"); }; };\n"
                       "skill(2) {\n"
                       "  section(100) {\n"
                       "    record(0, \"a\"); sparkle(5); record(10, \"b\");\n"
                       "  };\n"
                       "  onmessage(\"hit\") { glitter(1); };\n"
                       "};\n";
    struct Case {
        bool client;
        std::vector<std::string> errors;
    };
    // Both cases drop the same two statements and count them; only the client also logs an error
    // for each, in script order.
    const std::vector<Case> cases = {
        {true,
         {"[Error]:CreateTriger failed, unkown type:sparkle", "[Error]:CreateTriger failed, unkown type:glitter"}},
        {false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.client);
        // The flag must be set before the load, since that is when unknown keywords are met and
        // reported.
        ClientFlag flag(c.client);
        LogCapture log;
        SkillConfigManager store;
        // The counter belongs to the shared registry and may already be above zero from other
        // tests, so only the difference of 2 is checked.
        const std::int64_t before = SkillTrigerManager::Instance().UnknownTrigerCount();
        EXPECT_TRUE(store.LoadSkillText(text, "Skill_7.dsl"));
        EXPECT_TRUE(store.ExistSkill(1));
        ASSERT_TRUE(store.ExistSkill(2));
        auto skill = store.NewSkillInstance(2);
        ASSERT_TRUE(skill);
        // Two of the section's three statements load, while the message handler stays in the skill
        // with no triggers at all.
        EXPECT_EQ(skill->Section(0)->LoadedTrigerCount(), 2);
        EXPECT_EQ(skill->MessageHandler(0)->LoadedTrigerCount(), 0);
        skill->Start(nullptr);
        // One tick of 20000 us reaches 20 ms, past the start times 0 and 10 and well inside the
        // 100 ms section, so both records act in this single tick.
        skill->Tick(nullptr, 20000);
        EXPECT_EQ(Names(*skill), (std::vector<std::string>{"a", "b"}));
        EXPECT_EQ(SkillTrigerManager::Instance().UnknownTrigerCount(), before + 2);
        EXPECT_EQ(log.Texts(Log_Type::LT_Error), c.errors);
    }
}

TEST(SkillTrigerManager, AFileWithAnUnknownKeywordLoadsWithoutTheStatement)
{
    RegisterTestTrigers();
    const std::string path = ::testing::TempDir() + "unknown_trigger_skill.dsl";
    {
        // The inner scope closes the stream, so the whole text is on disk before LoadSkill opens
        // the path.
        std::ofstream file(path);
        file << "skill(11) { section(10) { glitter(1); record(0, \"a\"); }; };\n"
                "skill(12) { section(10) { record(0, \"a\"); }; };\n";
    }
    SkillConfigManager store;
    std::string error;
    EXPECT_TRUE(store.LoadSkill(path, &error)) << error;
    ASSERT_TRUE(store.ExistSkill(11));
    EXPECT_EQ(store.NewSkillInstance(11)->Section(0)->LoadedTrigerCount(), 1);
    EXPECT_TRUE(store.ExistSkill(12));
    std::remove(path.c_str());
}

TEST(SkillTrigerManager, InitReachesTheLoadForTheFormOfItsStatement)
{
    RegisterTestTrigers();
    struct Case {
        const char* Statement;
        const char* Form;
        int Params;
    };
    // Params is the argument count for the call and function forms, but the number of chained
    // functions for the statement form: shape(1) shape(2) shape(3) gives 3. An empty Form with -1
    // means the trigger was created and no Load ran.
    const Case cases[] = {
        {"shape(1, 2, 3);", "call", 3},
        {"shape(1) { a(1); b(2); };", "function", 1},
        {"shape(1) shape(2) shape(3);", "statement", 3},
        // A bare keyword is a name, not a call: no Load is reached.
        {"shape;", "", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Statement);
        ScriptableData::ScriptableDataFile file;
        ASSERT_TRUE(file.LoadFromString(std::string("skill(1) { section(10) { ") + c.Statement + " }; };", "t"));
        // The static_cast is unchecked and holds because section(10) { ... } has a body and so
        // parses as a function; the skill's first statement is that section, and the section's
        // first is the one under test.
        const ScriptableData::FunctionData* section =
            static_cast<const ScriptableData::FunctionData*>(file.ScriptableDatas().front()->First()->GetStatement(0));
        // Creating the trigger straight from the registry, without a skill around it, gives the
        // test the object whose fields it reads.
        auto triger = SkillTrigerManager::Instance().CreateTriger(section->GetStatement(0));
        auto* shape = dynamic_cast<ShapeTriger*>(triger.get());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Form, c.Form);
        EXPECT_EQ(shape->Params, c.Params);
    }
    // A null statement must leave the trigger as constructed, with no Load reached.
    ShapeTriger untouched;
    untouched.Init(nullptr);
    EXPECT_EQ(untouched.Form, "");
}

TEST(SkillTrigerManager, TheBaseTriggerStartsAtZeroAndIsDoneAtOnce)
{
    class Plain final : public AbstractSkillTriger {
    public:
        std::unique_ptr<ISkillTriger> Clone() const override { return std::make_unique<Plain>(); }
    };
    Plain plain;
    SkillInstance instance;
    EXPECT_EQ(plain.GetStartTime(), 0);
    // False means the trigger is finished, so a type that does not override Execute drops out on
    // its first call.
    EXPECT_FALSE(plain.Execute(nullptr, instance, 1000, 1));
}

}  // namespace
