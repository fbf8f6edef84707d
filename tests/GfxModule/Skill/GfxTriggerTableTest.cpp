// The trigger keyword table: every keyword of the skill scripts, in its
// registration order, each registered by Init with a factory that makes a
// trigger from a statement.

#include <gtest/gtest.h>

#include <set>

#include "GfxModule/Skill/GfxTriggerTable.h"
#include "GfxSkillFixture.h"
#include "ScriptableData/FunctionData.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/StatementData.h"

using namespace GfxSkillTests;

namespace {

// The expected keywords, kept by hand apart from the table they check. One test compares the table
// with this list; the other goes through the table itself and has each registered factory build a
// trigger from a minimal script. A keyword added to the table has to be added here at the same
// position, since the comparison is by order as well as by content.
const std::vector<std::string_view> c_Keywords = {
    "movecontrol",
    "animation",
    "areadamage",
    "colliderdamage",
    "playsound",
    "stopsound",
    "charactereffect",
    "sceneeffect",
    "charge",
    "jump",
    "timescale",
    "addimpacttoself",
    "lockframe",
    "movechild",
    "addbreaksection",
    "startcurvemove",
    "shakecamera2",
    "setanimspeed",
    "setcross2othertime",
    "findmovetarget",
    "addlockinputtime",
    "summonnpc",
    "settransform",
    "destroyself",
    "destroysummonnpc",
    "setchildvisible",
    "rotate",
    "setenable",
    "gotosection",
    "createshadow",
    "cleardamagepool",
    "cleardamagestate",
    "checkonground",
    "stopcursection",
    "enablechangedir",
    "stopeffect",
    "setcamerafollowspeed",
    "resetcamerafollowspeed",
    "movecamera",
    "facetotarget",
    "rotatecamera",
    "setlifetime",
    "simulatemove",
    "exchangeposition",
    "fruitninjia",
    "oninput",
    "move2targetpos",
    "crosssummonmove",
    "storepos",
    "restorepos",
    "blackscene",
    "setuivisible",
    "addimpacttotarget",
    "grabtarget",
    "oncross",
    "fieldofview",
    "forbidnextskill",
    "playpartanimation",
    "cullingmask",
    "parrycheck",
    "parrycheckover",
    "facetoattacker",
    "removebreaksection",
    "skyboxmaterial",
    "sonreleaseskill",
    "setmaincamera",
    "setlayer",
    "palmhit",
    "shadercolor",
    "locktarget",
    "startcurvemovefortarget",
    "startcurvemovewithouttime",
    "movesync",
};

using GfxTriggerTableTest = GfxSkillFixture;

TEST_F(GfxTriggerTableTest, TheTableHoldsEveryKeywordOnceInRegistrationOrder)
{
    std::vector<std::string_view> keywords;
    for (const GfxTriggerRow& row : GfxTriggerTable())
        keywords.push_back(row.Keyword);
    EXPECT_EQ(keywords, c_Keywords);
    // The comparison with the list cannot catch a keyword entered twice in both places. A set
    // drops repeats, so a smaller set gives such an entry away.
    EXPECT_EQ(std::set<std::string_view>(keywords.begin(), keywords.end()).size(), keywords.size());
}

TEST_F(GfxTriggerTableTest, InitRegistersAFactoryThatMakesATriggerForEveryKeyword)
{
    for (const GfxTriggerRow& row : GfxTriggerTable()) {
        SCOPED_TRACE(row.Keyword);
        // The factory is looked up by keyword in the manager and not taken from the row, so a row
        // that was never registered fails here.
        const ISkillTrigerFactory* factory = SkillTrigerManager::Instance().GetFactory(row.Keyword);
        ASSERT_NE(factory, nullptr);
        ScriptableData::ScriptableDataFile file;
        // For the row "jump" the text is "skill(1) { section(10) { jump(); }; };". The empty
        // argument list means that each factory must make its trigger without any parameters.
        ASSERT_TRUE(file.LoadFromString("skill(1) { section(10) { " + std::string(row.Keyword) + "(); }; };", "t"));
        // Walks from the skill to its first statement, the section, whose own first statement is
        // the keyword call. The cast is unchecked and holds only for this script shape. The
        // pointer leads into the parsed file, which must outlive it.
        const auto* section =
            static_cast<const ScriptableData::FunctionData*>(file.ScriptableDatas().front()->First()->GetStatement(0));
        std::unique_ptr<ISkillTriger> triger = factory->Create(section->GetStatement(0));
        ASSERT_NE(triger, nullptr);
        EXPECT_NE(triger->Clone(), nullptr);
    }
}

}  // namespace
