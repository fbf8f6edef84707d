// The trigger registry: the first factory of a keyword stays, unknown
// keywords are left out (and logged in the client), and a trigger's Init
// reaches the Load that matches how its statement was written.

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
    SkillTrigerManager manager;
    EXPECT_TRUE(manager.RegisterTrigerFactory<RecordTriger>("hit"));
    const ISkillTrigerFactory* first = manager.GetFactory("hit");
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(manager.RegisterTrigerFactory<ShapeTriger>("hit"));
    EXPECT_EQ(manager.GetFactory("hit"), first);
    EXPECT_EQ(manager.GetFactory("miss"), nullptr);
    EXPECT_FALSE(manager.RegisterTrigerFactory("empty", nullptr));
    EXPECT_EQ(manager.GetFactory("empty"), nullptr);
}

TEST(SkillTrigerManager, AnUnknownKeywordIsLeftOutAndLoggedOnlyInTheClient)
{
    RegisterTestTrigers();
    const char* text = R"(skill(1) { section(100) { record(0, "a"); sparkle(5); record(1, "b"); }; };)";
    for (bool client : {true, false}) {
        SCOPED_TRACE(client);
        ClientFlag flag(client);
        LogCapture log;
        SkillConfigManager store;
        const std::int64_t before = SkillTrigerManager::Instance().UnknownTrigerCount();
        ASSERT_TRUE(store.LoadSkillText(text));
        EXPECT_EQ(store.GetSkillInstanceResource(1)->Section(0)->LoadedTrigerCount(), 2);
        EXPECT_EQ(SkillTrigerManager::Instance().UnknownTrigerCount(), before + 1);
        const std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
        if (client)
            EXPECT_EQ(errors, std::vector<std::string>{"[Error]:CreateTriger failed, unkown type:sparkle"});
        else
            EXPECT_TRUE(errors.empty());
        EXPECT_EQ(log.CountContaining("[Debug]:CreateTriger, type:record triger:SkillTests::RecordTriger"), 2u);
    }
}

TEST(SkillTrigerManager, InitReachesTheLoadForTheFormOfItsStatement)
{
    RegisterTestTrigers();
    struct Case {
        const char* Statement;
        const char* Form;
        int Params;
    };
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
        const ScriptableData::FunctionData* section =
            static_cast<const ScriptableData::FunctionData*>(file.ScriptableDatas().front()->First()->GetStatement(0));
        auto triger = SkillTrigerManager::Instance().CreateTriger(section->GetStatement(0));
        auto* shape = dynamic_cast<ShapeTriger*>(triger.get());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->Form, c.Form);
        EXPECT_EQ(shape->Params, c.Params);
    }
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
    EXPECT_FALSE(plain.Execute(nullptr, instance, 1000, 1));
}

}  // namespace
