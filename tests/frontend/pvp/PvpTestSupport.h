/*
 * Puts each test into a known state and gives it short ways to drive and read a window. SetUp
 * registers the components, empties the data tables, loads the texts, scenes and heroes and sets
 * the window rows, all before a test shows anything. Tables, lobby client and the current ranking
 * tab are shared by the whole process, so they are reset both before and after a test. A test then
 * loads the rows it needs, fills the role through EnterRole, calls Show, and reads the result by
 * path with At, Text and Sprite.
 */
#pragma once
// What the PvP window tests share: the fixture with the PvP windows' rows,
// the dictionary texts they use (each "T<id>", with "{0}" where the window
// formats one), the tables of levels, open hours, prizes and scenes, and the
// player's role.

#include <memory>
#include <sstream>
#include <string>

#include "../../Common/Support/FreshDataTables.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Pvp/GowConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/pvp/PvpComponents.h"
#include "frontend/stages/StageComponents.h"
#include "frontend/pvp/Ranking.h"

namespace FrontendTests {

// The tabs count, since empty columns are kept as bare tabs. Mall points at a plain fixture
// template, so a test can check that it is shown without a real mall window.
inline constexpr const char* c_PvpRows =
    "3101\tPvPEntrance\tUI/Pvp/PvPEntrance\t\t\t\t\ttrue\t\t\t0\t1\t2\n"
    "3102\tMars\tUI/Mars/Mars\t\t\t\t\ttrue\t\t\t0\t1\t2\n"
    "3103\tMars3v3\tUI/Mars/Mars3v3\t\t\t\t\ttrue\t\t\t0\t1\t2\n"
    "3104\tMars5v5\tUI/Mars/Mars5v5\t\t\t\t\ttrue\t\t\t0\t1\t2\n"
    "3105\tRanking\tUI/PartnerPvp/Ranking\t\t\t\t\t\t\t\t0\t1\t3\n"
    "3401\tMall\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n";

class PvpFixture : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterPvpComponents();
        // The entrance's entries are the trial lobby's cells.
        RegisterStageComponents();
        // The reset has to come ahead of the Load calls below, or it would take their rows away
        // again.
        ResetAllDataTables();
        Ranking::ResetCurrentTable();
        // Each plain id becomes its own text, 35 giving "T35", so an assertion shows which entry a
        // window looked up. The two texts with "{0}" are added by hand because the windows put a
        // level into them.
        std::string texts = "Id\tString\n";
        for (int id : {35, 137, 138, 139, 140, 141, 142, 143, 156, 166, 167, 173})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
        texts += "877\tT877 {0}\n1200\tT1200 {0}\n";
        std::istringstream dictionary(texts);
        StrDictionaryProvider::Instance().Load(&dictionary);
        std::istringstream scenes("Id\tName\tType\n3001\tTraining\t1\n3004\tLadder3\t3\n3005\tLadder5\t3\n"
                                  "4001\tArena\t3\n");
        SceneConfigProvider::Instance().Load(&scenes);
        // Hero 1 is the one hero with a row; the ranking tests use hero 2 as the hero without one.
        std::istringstream heroes("Id\tName\tPortrait\tPortraitForCell\n1\tKnight\thero_01\tcell_01\n");
        PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
        UseRows(c_PvpRows);
        LobbyClient::Instance().Reset();
    }
    // The main city creates these windows hidden when it loads.
    void LoadCityWindows()
    {
        // Show comes here when the manager has no object for its name, so the first show of one
        // window asks for all six, including those that its buttons open.
        for (const char* name : {"PvPEntrance", "Mars", "Mars3v3", "Mars5v5", "Ranking", "Mall"})
            EXPECT_NE(Windows().TryGetWindowGameObject(name), nullptr) << name;
    }
    // The fixture's own state goes first and the base fixture last, the reverse of SetUp.
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        Ranking::ResetCurrentTable();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // Takes rows without a header, each ending in a newline. The tests call it before they open
    // the window.
    static void LoadLevelLocks(const std::string& rows)
    {
        std::istringstream table("Id\tName\tOrder\tType\tLevel\tArea\tNote\tTier\n" + rows);
        LevelLockProvider::Instance().Load(&table);
    }
    static void LoadOpenTimes(const std::string& rows)
    {
        std::istringstream table("Id\tType\tStartHour\tStartMinute\tStartSecond\tEndHour\tEndMinute\tEndSecond\n" +
                                 rows);
        GowConfigProvider::Instance().LoadGowTime(&table);
    }
    // The player "Ann", guid 1, hero 1; change(role) fills the rest.
    template <class Change>
    static void EnterRole(Change&& change)
    {
        LobbyClient& lobby = LobbyClient::Instance();
        // ReadRole with an empty callback serves as a test for a role being there. The role is
        // made once per test; later calls change the same one, so a level set earlier survives a
        // call that sets just a flag.
        if (!lobby.ReadRole([](const RoleInfo&) {})) {
            auto role = std::make_unique<RoleInfo>();
            role->m_Guid = 1;
            role->m_Nickname = "Ann";
            role->m_HeroId = 1;
            lobby.SetCurrentRole(std::move(role));
        }
        // The write lock is held while change runs and is released when the function returns.
        auto lock = lobby.LockForWrite();
        change(*lobby.CurrentRole());
    }
    static void Give(RoleInfo& role, int itemId, int count, int property = 0)
    {
        // The second argument grows with the bag, 900 for the first item and 901 for the next, so
        // two entries of the same item id still differ.
        auto item = std::make_unique<ItemDataInfo>(itemId, 900 + role.Bag().m_Items.size(), count);
        item->SetRandomProperty(property);
        role.Bag().m_Items.push_back(std::move(item));
    }
    // Shows a window by name through the manager and runs its first frame.
    template <class W>
    W* Show(const std::string& name)
    {
        // The result is null when the window has no object or the object has no W, so callers have
        // to check it.
        if (!Windows().GetWindowGoByName(name))
            LoadCityWindows();
        Windows().ShowWindowByName(name);
        RunFrames(1);
        Engine::GameObject* object = Windows().GetWindowGoByName(name);
        return object ? object->GetComponent<W>() : nullptr;
    }
    static Engine::GameObject* At(Engine::Component& window, const std::string& path)
    {
        Engine::Transform* found = window.GetGameObject().GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    static std::string Text(Engine::GameObject* object, const std::string& path = {})
    {
        Engine::Transform* found = object ? (path.empty() ? &object->GetTransform() : object->GetTransform().Find(path))
                                          : nullptr;
        Ui::UILabel* label = found ? found->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    static std::string Text(Engine::Component& window, const std::string& path)
    {
        return Text(&window.GetGameObject(), path);
    }
    static std::string Sprite(Engine::GameObject* object, const std::string& path)
    {
        Engine::Transform* found = object ? object->GetTransform().Find(path) : nullptr;
        Ui::UISprite* sprite = found ? found->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<none>";
    }
    std::vector<std::string> Dialogs()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* dialog : Recorder().Of(GfxTopics::GeShowDialog))
            texts.push_back(dialog->Arg<std::string>(0));
        return texts;
    }
};

}
