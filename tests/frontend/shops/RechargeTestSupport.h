/*
 * Tests get a working recharge window from singletons that outlive them: SetUp clears the data
 * tables and the lobby client and fills the tables again, and TearDown clears both once more. A
 * test then adds its own VIP rows, enters a role and loads or shows the window. The lookup helpers
 * read the result back by transform path and answer with a fallback when a path leads nowhere, so
 * a missing node can be told from a wrong text.
 */
#pragma once
// What the recharge window tests share: the fixture with the recharge
// windows' rows, the dictionary texts they use (each "T<id>", with "{0}"
// where the window formats one), a VIP table, an item table, and the
// player's role with its rebate records.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/shops/Recharge.h"
#include "frontend/shops/RechargeComponents.h"

namespace FrontendTests {

// The columns are separated by tabs and empty cells count, so a dropped tab shifts all that
// follows. The text ends in a newline, which lets a test append rows of its own.
inline constexpr const char* c_RechargeRows = "3450\tRecharge\tUI/Recharge/Recharge\t\t\t\t\ttrue\t\t\t0\t1\t2\n"
                                              "3451\tActivity\tUI/Recharge/Activity\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                                              "21\tGoldBuy\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\ttrue\t\t-1\t\t\n";

// The VIP table's header and a row: level, stamina, gold and elite counts.
inline std::string VipRow(int level, int stamina, int gold, int elite)
{
    // The two zeros fill DiamondsRequired and ItemCount, keeping the cells under the header that
    // LoadVip writes. VipRow(1, 2, 3, 4) gives the cells 1, 0, 0, 2, 3, 4.
    return std::to_string(level) + "\t0\t0\t" + std::to_string(stamina) + "\t" + std::to_string(gold) + "\t" +
           std::to_string(elite) + "\n";
}

class RechargeFixture : public ToolkitFixture {
protected:
    // The base fixture goes first because the camera is taken from it. The tables are cleared
    // before LoadTables, as clearing later would drop what it loaded. No VIP table is loaded here.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterRechargeComponents();
        ResetAllDataTables();
        SetUpDriverCamera(*UICameraObject());
        LoadTables();
        UseRows(c_RechargeRows);
        LobbyClient::Instance().Reset();
    }
    // The dictionary, hero and item tables every test uses.
    static void LoadTables()
    {
        std::string texts = "Id\tString\n1401\tT1401\n1418\tT1418\n1421\tT1421\n1422\tT1422\n1423\tT1423\n";
        // These texts take one argument, so 1404 formatted with 60 reads "T1404 60" and a test can
        // check both the id and the value.
        for (int id : {1403, 1404, 1405, 1407, 1408, 1411, 1412, 1416})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        texts += "1406\t{0:yyyy/M/d H:mm} ~ {1:yyyy/M/d H:mm}\n";
        std::istringstream dictionary(texts);
        StrDictionaryProvider::Instance().Load(&dictionary);
        std::istringstream heroes("Id\tName\tPortrait\tPortraitForCell\n1\tKnight\thero_01\tcell_01\n");
        PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\n"
                                 "14101\tSword\tsword\t1\n43107\tPotion\tpotion\t1\n");
        ItemConfigProvider::Instance().Load(&items);
    }
    // The base fixture is torn down last, in reverse of SetUp.
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // The header has no item columns; a test that needs VIP items loads a table of its own.
    static void LoadVip(const std::string& rows)
    {
        std::istringstream table("VipLevel\tDiamondsRequired\tItemCount\tBuyStaminaTime\tBuyGoldTime\tEliteTime\n" +
                                 rows);
        VipConfigProvider::Instance().Load(&table);
    }
    // The player "Ann", guid 1, hero 1; change(role) fills the rest.
    template <class Change>
    static void EnterRole(Change&& change)
    {
        LobbyClient& lobby = LobbyClient::Instance();
        // The empty callback only asks whether a role exists. If one does, it is kept, so a later
        // call changes that same role and fields set earlier hold their values.
        if (!lobby.ReadRole([](const RoleInfo&) {})) {
            auto role = std::make_unique<RoleInfo>();
            role->m_Guid = 1;
            role->m_Nickname = "Ann";
            role->m_HeroId = 1;
            lobby.SetCurrentRole(std::move(role));
        }
        // The write lock is held while change runs and is released on return, so change should do
        // no more than edit the role it is given.
        auto lock = lobby.LockForWrite();
        change(*lobby.CurrentRole());
    }
    static void EnterRole()
    {
        EnterRole([](RoleInfo&) {});
    }
    // Loads "Recharge" hidden, as the main city does, and runs a frame.
    Recharge* LoadRecharge()
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(Recharge::c_WindowName);
        // The frame runs even if the window could not be loaded; the result is then null.
        RunFrames(1);
        return object ? object->GetComponent<Recharge>() : nullptr;
    }
    Recharge* ShowRecharge()
    {
        // The main city makes it hidden when it loads.
        Windows().TryGetWindowGameObject(Recharge::c_WindowName);
        Windows().ShowWindowByName(Recharge::c_WindowName);
        RunFrames(1);
        Engine::GameObject* object = Windows().GetWindowGoByName(Recharge::c_WindowName);
        return object ? object->GetComponent<Recharge>() : nullptr;
    }
    // Gives null when the path leads nowhere, so callers that use the result directly rely on the
    // path being there.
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
        return label ? label->Text() : "<none>";
    }
    static std::string Text(Engine::Component& window, const std::string& path) { return Text(&window.GetGameObject(), path); }
    static std::string Sprite(Engine::GameObject* object, const std::string& path = {})
    {
        Engine::Transform* found = object ? (path.empty() ? &object->GetTransform() : object->GetTransform().Find(path))
                                          : nullptr;
        Ui::UISprite* sprite = found ? found->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
        return sprite ? sprite->SpriteName() : "<none>";
    }
    // False means either missing or switched off. Only the node's own flag counts, so a node under
    // a hidden parent can still be active here.
    static bool Active(Engine::GameObject* object, const std::string& path = {})
    {
        Engine::Transform* found = object ? (path.empty() ? &object->GetTransform() : object->GetTransform().Find(path))
                                          : nullptr;
        return found && found->GetGameObject().ActiveSelf();
    }
};

}
