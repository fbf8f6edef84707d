/*
 * Turns rows written in a test into the tab-separated text the data table providers load, and
 * prepares a role to go with them. A mission's DropId leads to a drop row, whose items in turn
 * refer to the item table loaded in SetUp. A test usually loads missions and drops, then enters
 * the role, then fetches the pop-up with Award, and finally reads the claims with ReadFinishes.
 * The providers, the lobby client and the queue GameTask::awardtask are shared by the whole
 * process, so state set here can outlast a test unless it is cleared.
 */
#pragma once
// The stage fixture with the task tables a test writes (missions, their
// drop rows, NPCs, texts), the sample item table, the award pop-up
// "TaskAward" and the task window "GameTask" in the window table (both
// kept while hidden, as the sample table keeps them), and a role whose task
// records the test sets.

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/MissionConfigProvider.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "StageFixture.h"
#include "frontend/stages/GameTask.h"
#include "frontend/stages/TaskAward.h"
#include "TestPaths.h"

namespace FrontendTests {

// One mission row; a test names only the fields it cares about. Name and description are not
// fields, since LoadMissions derives them from the id.
struct MissionRow {
    int Id = 0;
    int Type = 1;
    int Condition = 1;
    int Args0 = 0;
    int Args1 = 0;
    int StringDicId = 0;
    int DropId = 0;
    int LevelLimit = 0;
    int ReceiveArgs1 = 0;
    int TargetArgs1 = 0;
    int CompleteArgs1 = 0;
};

// One drop row. Items may hold at most four pairs, as the table header in LoadDrops has four item
// columns.
struct DropRow {
    int Id = 0;
    int Gold = 0;
    int Exp = 0;
    int Diamond = 0;
    int BindDiamond = 0;
    // Warrior items with their counts.
    std::vector<std::pair<int, int>> Items = {};
};

class TaskFixture : public StageFixture {
protected:
    void SetUp() override
    {
        StageFixture::SetUp();
        // The queue is static, so it is emptied both before and after a test; a leftover id would
        // make a closing pop-up turn to that task instead of hiding.
        GameTask::awardtask.clear();
        UseRows("3040\tTaskAward\tUI/GameTask/TaskAward\t\t\t\t\t\t\t\t-1\t\t\n"
                "3041\tGameTask\tUI/GameTask/GameTask\t\t\t\t\t\t\t\t-1\t\t\n");
        std::ifstream items(ClientSourcePath("/data/sample/Public/Item/ItemConfig.txt"));
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream npcs("Id\tName\n7\tOld Crane\n8\tQuartermaster\n9\tScrap Grunt\n");
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
        // Loads the basic texts; a test that needs more calls LoadTexts again with its own.
        LoadTexts({});
    }
    void TearDown() override
    {
        GameTask::awardtask.clear();
        StageFixture::TearDown();
    }

    // Loads the basic texts plus the given ones. An extra text with an id already in the map
    // replaces the basic one, so the table never holds an id twice.
    static void LoadTexts(const std::map<int, std::string>& extra)
    {
        std::map<int, std::string> texts = {{32, "({0})"},      {124, "Main"},   {125, "Side"},  {148, "Daily"},
                                            {874, "Trial won"}, {881, "Chest "}, {1157, "Gifts"}};
        for (const auto& [id, text] : extra)
            texts[id] = text;
        std::string table = "Id\tString\n";
        for (const auto& [id, text] : texts)
            table += std::to_string(id) + "\t" + text + "\n";
        std::istringstream stream(table);
        // This can run a second time in a test, after SetUp, so the earlier rows are dropped
        // before the new ones are loaded.
        ResetProvider(StrDictionaryProvider::Instance());
        StrDictionaryProvider::Instance().Load(&stream);
    }
    // The values must follow the header column by column; a new field has to be added at the same
    // place in both. Id 10 gets the name "Task 10" and the description "Story 10", which tests
    // compare with the labels.
    static void LoadMissions(const std::vector<MissionRow>& rows)
    {
        std::string text = "Id\tType\tName\tDescription\tLevelLimit\tCondition\tArgs0\tArgs1\tStringDicId\tDropId\t"
                           "ReceiveArgs1\tTargetArgs1\tCompleteArgs1\n";
        for (const MissionRow& r : rows)
            text += std::to_string(r.Id) + "\t" + std::to_string(r.Type) + "\tTask " + std::to_string(r.Id) +
                    "\tStory " + std::to_string(r.Id) + "\t" + std::to_string(r.LevelLimit) + "\t" +
                    std::to_string(r.Condition) + "\t" + std::to_string(r.Args0) + "\t" + std::to_string(r.Args1) +
                    "\t" + std::to_string(r.StringDicId) + "\t" + std::to_string(r.DropId) + "\t" +
                    std::to_string(r.ReceiveArgs1) + "\t" + std::to_string(r.TargetArgs1) + "\t" +
                    std::to_string(r.CompleteArgs1) + "\n";
        std::istringstream stream(text);
        MissionConfigProvider::Instance().Load(&stream);
    }
    // A row writes its item count and then only the pairs it has. The row with id 1, gold 200,
    // experience 100 and two of item 2001 becomes 1, 200, 100, 0, 0, 1, 2001, 2, with the
    // remaining item columns left off.
    static void LoadDrops(const std::vector<DropRow>& rows)
    {
        std::string text = "Id\tGoldSum\tExp\tDiamond\tBindDiamond\tItemCount";
        for (int i = 0; i < 4; ++i)
            text += "\tWarriorItem" + std::to_string(i) + "\tCount" + std::to_string(i);
        text += "\n";
        for (const DropRow& r : rows) {
            text += std::to_string(r.Id) + "\t" + std::to_string(r.Gold) + "\t" + std::to_string(r.Exp) + "\t" +
                    std::to_string(r.Diamond) + "\t" + std::to_string(r.BindDiamond) + "\t" +
                    std::to_string(r.Items.size());
            for (const auto& [item, count] : r.Items)
                text += "\t" + std::to_string(item) + "\t" + std::to_string(count);
            text += "\n";
        }
        std::istringstream stream(text);
        SceneConfigProvider::Instance().LoadDropOutConfig(&stream);
    }
    // The role at a level, a warrior, holding the given task records.
    static void EnterTaskRole(int level, const std::vector<MissionInfo>& completed = {},
                              const std::vector<MissionInfo>& open = {})
    {
        // Makes the role with level 12 and no completed stages; the level and the hero are then
        // overwritten below.
        EnterRole({});
        // Held until the method returns, so the level, the hero and the task records change under
        // one lock.
        auto lock = LobbyClient::Instance().LockForWrite();
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        role->m_Level = level;
        // The drop rows fill only the warrior item columns, so the role must be a warrior for
        // their items to apply.
        role->m_HeroId = 1;
        for (const MissionInfo& info : completed)
            role->Progress().GetMissionStateInfo()->CompletedMissions.Set(info.MissionId, info);
        for (const MissionInfo& info : open)
            role->Progress().GetMissionStateInfo()->UnCompletedMissions.Set(info.MissionId, info);
    }
    // Needs a role to have been entered first, as the current role is used without a check.
    static void SetLevelUp(bool flag)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->m_LevelUp = flag;
    }
    // Fetches the pop-up's component without showing the window. On failure it records a test
    // failure and returns null, so the caller still has to assert before using it.
    TaskAward* Award()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject("TaskAward");
        TaskAward* award = object ? object->GetComponent<TaskAward>() : nullptr;
        EXPECT_NE(award, nullptr);
        return award;
    }
    // The ids of the tasks claimed since the recorder was last cleared, in order and with
    // duplicates kept, so a double claim stays visible.
    std::vector<int> ReadFinishes()
    {
        std::vector<int> ids;
        for (const RecordedEvent* e : Recorder().Of(LogicTopics::GeReadFinish))
            ids.push_back(e->Arg<std::int32_t>(0));
        return ids;
    }
    // A null label gives a text of its own, so a missing label can be told apart from an empty
    // one.
    static std::string Text(Ui::UILabel* label) { return label ? label->Text() : std::string("<no label>"); }
};

}
