/*
 * Walks the syntax trees of the sample skill scripts and builds a trigger from every effect,
 * sound, object and summon call, without running a skill. A call passes if its keyword has a
 * registered factory and its parameters convert.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "GfxModule/Skill/GfxTriggerTable.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/StatementData.h"
#include "SkillSystem/ISkillTriger.h"
#include "TestPaths.h"

namespace {

const std::set<std::string, std::less<>>& FxKeywords()
{
    // The transparent comparison of the set allows a lookup by other string types without building
    // a std::string.
    static const std::set<std::string, std::less<>> s_Keywords{
        "charactereffect", "sceneeffect", "stopeffect",       "playsound", "stopsound",
        "shadercolor",     "setlayer",    "setchildvisible",  "setenable", "setuivisible",
        "setlifetime",     "destroyself", "destroysummonnpc", "summonnpc", "createshadow"};
    return s_Keywords;
}

// Loads every effect, sound, object and summon statement below node with its
// registered trigger; a parameter that does not convert throws.
void LoadFxStatements(const ScriptableData::ISyntaxComponent* node, const std::string& file, int& loaded)
{
    if (!node)
        return;
    // Statements are unpacked before ids are compared, so a factory receives the call itself and
    // not the statement around it.
    if (const auto* statement = dynamic_cast<const ScriptableData::StatementData*>(node)) {
        if (statement->Functions().size() == 1) {
            LoadFxStatements(statement->Functions().front(), file, loaded);
        } else {
            for (const ScriptableData::FunctionData* function : statement->Functions())
                LoadFxStatements(function, file, loaded);
        }
        return;
    }
    if (FxKeywords().contains(node->GetId())) {
        const ISkillTrigerFactory* factory = SkillTrigerManager::Instance().GetFactory(node->GetId());
        // ASSERT leaves just this function, so the walk goes on with the next node. It also needs
        // a void return type, which is why the count goes out by reference.
        ASSERT_NE(factory, nullptr) << node->GetId();
        EXPECT_NO_THROW(factory->Create(node)) << file << ": " << node->GetId();
        ++loaded;
        // The block of a trigger belongs to its factory and is not searched for further triggers.
        return;
    }
    if (const auto* function = dynamic_cast<const ScriptableData::FunctionData*>(node))
        for (const ScriptableData::ISyntaxComponent* child : function->Statements())
            LoadFxStatements(child, file, loaded);
}

TEST(SampleSkillFxTest, EveryEffectSoundObjectAndSummonStatementOfTheSampleScriptsLoads)
{
    RegisterGfxTriggers(SkillTrigerManager::Instance());
    int loaded = 0;
    const std::filesystem::path folder = std::filesystem::path(ClientSourceDir()) / "data/sample/Public/SkillDsl";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        ScriptableData::ScriptableDataFile file;
        ASSERT_TRUE(file.Load(entry.path().string())) << entry.path();
        for (const auto& info : file.ScriptableDatas())
            LoadFxStatements(info.get(), entry.path().filename().string(), loaded);
    }
    // Without this check, an empty folder or scripts with none of the keywords would pass.
    EXPECT_GT(loaded, 0);
}

}
