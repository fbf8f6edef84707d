// The AI switch commands against NPCs of the fixture world: which NPC they
// reach by unit id and what they leave in its AI state.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "EngineMessageFixture.h"
#include "GameObjects/Characters/NpcInfo.h"

namespace {

using namespace StoryTests;

// Runs the script commands enableai and setai and checks what they leave on live NPCs. Each test
// loads its command lines as numbered cases, adds NPCs of unit 2, gives them a known AI state and
// then runs the cases by index. In the two table tests the same NPCs serve every case, so their
// state is set anew before each run; otherwise the result of one line would hide or fake the
// result of the next.
class AiSwitchCommands : public EngineMessageFixture {
protected:
    // Dereferences without a check and casts without a test, so the id has to be one that AddNpc
    // returned.
    NpcInfo& Npc(int objId) { return *static_cast<NpcInfo*>(World().Characters().GetCharacterById(objId)); }
    // The eight parameter slots, "-" for a slot without text.
    std::vector<std::string> Slots(int objId)
    {
        std::vector<std::string> out;
        for (const std::optional<std::string>& slot : Npc(objId).GetAiStateInfo().AiParam())
            out.push_back(slot ? *slot : "-");
        return out;
    }
    void FillSlots(int objId, const std::string& text)
    {
        for (std::optional<std::string>& slot : Npc(objId).GetAiStateInfo().AiParam())
            slot = text;
    }
};

TEST_F(AiSwitchCommands, EnableAiSwitchesOffOnlyOnTheExactTextFalse)
{
    // Before and After are equal where the command must leave the NPC alone. With enableai(2) both
    // are false, so treating the missing text as "not false" would switch the AI on and be
    // noticed.
    struct Case {
        const char* Line;
        bool Before;
        bool After;
    };
    const std::vector<Case> cases = {
        {"enableai(2, \"false\");", true, false},  {"enableai(2, \"False\");", false, true},
        {"enableai(2, \"0\");", false, true},      {"enableai(2, \"no\");", false, true},
        {"enableai(2, \"true\");", false, true},   {"enableai(2);", false, false},
        {"enableai(77, \"true\");", false, false},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.Line);
    LoadCases(lines);
    const int first = AddNpc(2);
    const int second = AddNpc(2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Line);
        Npc(first).Behaviour().SetAIEnable(cases[i].Before);
        // Starts at the opposite of the expected result: were this NPC reached as well, it would
        // end up equal to After and fail the check below.
        Npc(second).Behaviour().SetAIEnable(!cases[i].After);
        RunCase(i);
        EXPECT_EQ(Npc(first).Behaviour().GetAIEnable(), cases[i].After);
        // Only the NPC added first has the unit id for the command.
        EXPECT_EQ(Npc(second).Behaviour().GetAIEnable(), !cases[i].After);
    }
}

TEST_F(AiSwitchCommands, SetAiResetsTheStateSetsTheLogicAndWritesAtMostEightTexts)
{
    using Slots8 = std::vector<std::string>;
    struct Case {
        const char* Line;
        int Logic;
        Slots8 Slots;
    };
    // Ten texts meet eight slots, so "i" and "j" are dropped. Two texts overwrite two slots and
    // the other six keep "old", because the command does not clear the slots first.
    const std::vector<Case> cases = {
        {"setai(2, 1005, stringlist(\"a b c d e f g h i j\"));", 1005, {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"setai(2, 1006, stringlist(\"x y\"));", 1006, {"x", "y", "old", "old", "old", "old", "old", "old"}},
        {"setai(2, 1007, stringlist(\"\"));", 1007, Slots8(8, "old")},
        // A number has its decimal text.
        {"setai(2, 1008, list(\"p\", 3));", 1008, {"p", "3", "old", "old", "old", "old", "old", "old"}},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.Line);
    LoadCases(lines);
    const int npc = AddNpc(2);
    const int second = AddNpc(2);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Line);
        NpcAiStateInfo& ai = Npc(npc).GetAiStateInfo();
        FillSlots(npc, "old");
        FillSlots(second, "old");
        // A state and a time other than zero, so that a reset of the one and the survival of the
        // other can both be seen.
        ai.ChangeToState(5);
        ai.SetTime(300);
        RunCase(i);
        EXPECT_EQ(ai.CurState(), 0) << "the state stack is emptied";
        EXPECT_EQ(ai.AiLogic(), cases[i].Logic);
        EXPECT_EQ(ai.Time(), 300) << "the state's time stays";
        EXPECT_EQ(Slots(npc), cases[i].Slots);
        EXPECT_EQ(Slots(second), Slots8(8, "old"));
        // The AI stays as it was: off for an NPC made from a unit row.
        EXPECT_FALSE(Npc(npc).Behaviour().GetAIEnable());
    }
}

TEST_F(AiSwitchCommands, SetAiWithAListOfNonTextsOrNoListLogsAndKeepsTheSlots)
{
    LoadCases({"setai(2, 1009, vector2list(\"1 2 3 4\"));", "setai(2, 1010, 5);", "setai(2, 1011);"});
    const int npc = AddNpc(2);
    FillSlots(npc, "old");
    LogCapture log;
    RunCase(0);
    EXPECT_EQ(Npc(npc).GetAiStateInfo().AiLogic(), 1009);
    EXPECT_EQ(Slots(npc), std::vector<std::string>(8, "old"));
    // One line for each element that is no text: the four numbers make two vectors. The logic has
    // changed to 1009 all the same.
    EXPECT_EQ(log.CountContaining("is no text"), 2u);
    RunCase(1);
    EXPECT_EQ(Npc(npc).GetAiStateInfo().AiLogic(), 1010);
    EXPECT_EQ(log.CountContaining("not a list of texts"), 1u);
    // Two parameters load nothing: unit id 0 names no NPC.
    RunCase(2);
    EXPECT_EQ(Npc(npc).GetAiStateInfo().AiLogic(), 1010);
}

}  // namespace
