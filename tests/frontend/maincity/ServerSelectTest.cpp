// The server list: its template, the rows of three with the unfilled
// entries of the last row hidden, the slide bounded by the root's height,
// and a pick (the recent entry included) handed back to the login screen.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIRoot.h"
#include "frontend/hallui/LoginWindow.h"
#include "frontend/maincity/Login.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/UIServerItem.h"
#include "frontend/maincity/UIServerSelect.h"

namespace FrontendTests {
namespace {

// Tab-separated window rows. The ninth column is "true" for both windows here; the test that keeps
// a hidden list leaves that column empty in its own ServerSelect row.
constexpr const char* c_ServerSelectRows = "1\tLoginPrefab\tUI/Login/LoginPrefab\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                                           "2\tServerSelect\tUI/Login/ServerSelect\t\t\t\t\t\ttrue\t\t-1\t\t\n";

// SetUp wires a fixed identity and clears the stored preferences, so the login screen starts
// without a remembered server. A test then loads its server table before it shows a window,
// because the rows are built from that table.
class ServerSelectTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterMainCityComponents();
        UseRows(c_ServerSelectRows);
        Engine::Preferences::DeleteAll();
        // Row 201 holds the dash that shows up between id and name in the expected "1-Server 1".
        std::istringstream texts("Id\tString\n201\t-\n");
        StrDictionaryProvider::Instance().Load(&texts);
        LoginWindow::SetIdentitySources({[] { return std::string("plat-1"); }, [] { return std::string(); }});
    }
    void TearDown() override
    {
        // The resolution outlives a test, so the one measured when the fixture was built is put
        // back for the tests that follow.
        Engine::Screen::SetResolution(m_Width, m_Height, false);
        LoginWindow::ResetIdentitySources();
        Engine::Preferences::DeleteAll();
        ToolkitFixture::TearDown();
    }
    // Replaces the server table with servers numbered 1 to count. A count of 0 loads the header
    // line alone, which gives a valid table with no servers.
    static void LoadServers(int count)
    {
        // The reset covers every table, so string row 201 has to be loaded again before a list is
        // built.
        ResetAllDataTables();
        std::istringstream texts("Id\tString\n201\t-\n");
        StrDictionaryProvider::Instance().Load(&texts);
        std::string rows = "ServerId\tServerName\tNodeIp\tNodePort\tLogicServerId\tLogicServerName\tServerState\n";
        // Server 7, for example, becomes id 7, name "Server 7", port 9007 and state 7 % 4 = 3; the
        // states run 1, 2, 3, 0 and repeat.
        for (int i = 1; i <= count; ++i)
            rows += std::to_string(i) + "\tServer " + std::to_string(i) + "\t127.0.0.1\t900" + std::to_string(i) +
                    "\t" + std::to_string(i) + "\tL\t" + std::to_string(i % 4) + "\n";
        std::istringstream table(rows);
        ServerConfigProvider::Instance().Load(&table);
    }
    // Returns null when the window has no object or the object lacks the component, so callers
    // assert before they use the result.
    UIServerSelect* Open()
    {
        Windows().ShowWindowByName(UIServerSelect::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(UIServerSelect::c_WindowName);
        return object ? object->GetComponent<UIServerSelect>() : nullptr;
    }
    // The shown entries of each row: "id-name" for each, in order.
    static std::vector<std::vector<std::string>> Rows(UIServerSelect& select)
    {
        std::vector<std::vector<std::string>> rows;
        Engine::Transform& grid = select.grid.Resolve(select)->GetTransform();
        // Each grid child yields one vector, even when all its entries are hidden. A surplus empty
        // row would therefore appear as a 0 in the counts rather than go unnoticed.
        for (int r = 0; r < grid.ChildCount(); ++r) {
            Engine::Transform* row = grid.GetChild(r);
            std::vector<std::string>& shown = rows.emplace_back();
            for (int e = 0; e < row->ChildCount(); ++e) {
                Engine::GameObject& entry = row->GetChild(e)->GetGameObject();
                UIServerItem* item = entry.GetComponent<UIServerItem>();
                // Hidden entries still exist as children of the row, so only the active flag tells
                // a filled entry from an unfilled one.
                if (item && entry.ActiveSelf())
                    shown.push_back(item->lblId.Resolve(*item)->Text() + item->lblName.Resolve(*item)->Text());
            }
        }
        return rows;
    }

    FreshDataTables m_Tables;
    // These initialisers run when the fixture is constructed, before SetUp and before a test
    // changes the resolution, so they hold the values to restore.
    int m_Width = Engine::Screen::Width();
    int m_Height = Engine::Screen::Height();
};

TEST_F(ServerSelectTest, TheTemplateHoldsEveryPathTheWindowLooksUp)
{
    // The check passes on an empty list; whatever paths it returns appear in the failure message.
    EXPECT_EQ(CheckWindowTemplate<UIServerSelect>("UI/Login/ServerSelect"), std::vector<std::string>{});
}

TEST_F(ServerSelectTest, ServersFillRowsOfThreeAndTheLastRowHidesWhatNoServerFilled)
{
    struct Case {
        int Servers;
        std::vector<std::size_t> Shown;
    };
    // Seven servers need three rows, the last with one entry shown and two hidden. Six fill two
    // rows exactly and must not add an empty third, and none must give no row at all.
    const Case cases[] = {{7, {3, 3, 1}}, {6, {3, 3}}, {1, {1}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Servers);
        // Each case starts from a window system without the previous list, so the window rows are
        // registered again before the list is opened.
        Windows().Reset();
        UseRows(c_ServerSelectRows);
        LoadServers(c.Servers);
        UIServerSelect* select = Open();
        ASSERT_NE(select, nullptr);
        const auto rows = Rows(*select);
        std::vector<std::size_t> shown;
        for (const auto& row : rows)
            shown.push_back(row.size());
        EXPECT_EQ(shown, c.Shown);
        // Row 2, entry 0 is server 2 * 3 + 0 + 1 = 7, which shows that the numbering runs on
        // across rows.
        if (c.Servers == 7) {
            EXPECT_EQ(rows[0][0], "1-Server 1");
            EXPECT_EQ(rows[2][0], "7-Server 7");
        }
    }
}

TEST_F(ServerSelectTest, TheSlideIsBoundedByTheRootAndAPickGoesBackToTheLogin)
{
    LoadServers(3);
    // The screen is 1200 high but the root allows 600 to 1000, so the slide has to use 1000. The
    // list then starts at 1.5 * 1000 = 1500 and comes to rest at 0.5 * 1000 = 500.
    Engine::Screen::SetResolution(1600, 1200, false);
    Ui::UIRoot* root = UIRoot()->AddComponent<Ui::UIRoot>();
    ASSERT_NE(root, nullptr);
    root->SetHeightRange(600, 1000);
    Windows().ShowWindowByName(Login::c_WindowName);
    Login* login = Windows().GetWindowGoByName(Login::c_WindowName)->GetComponent<Login>();
    ASSERT_NE(login, nullptr);
    // The preferences were cleared in SetUp, so no stored server applies and the login falls to
    // server 1.
    EXPECT_EQ(login->ServerId(), 1);

    // The login screen's server button opens the list and fills its recent entry.
    login->OnChangeServer();
    Engine::GameObject* object = Windows().GetWindowGoByName(UIServerSelect::c_WindowName);
    ASSERT_NE(object, nullptr);
    UIServerSelect* select = object->GetComponent<UIServerSelect>();
    EXPECT_FLOAT_EQ(select->TweenOffset(), 1000.0f);
    Engine::Transform* container = select->goTweenContainer.Resolve(*select);
    EXPECT_FLOAT_EQ(container->LocalPosition().y, 1500.0f);
    // Twenty frames of 0.02 s make 0.4 s, long enough for the slide in to finish.
    RunFrames(20, 0.02f);
    EXPECT_FLOAT_EQ(container->LocalPosition().y, 500.0f);
    UIServerItem* recent = select->recentLogin.Resolve(*select);
    EXPECT_EQ(recent->ServerId(), 1);

    // A pick slides the list out and sets the login's server.
    select->grid.Resolve(*select)
        ->GetTransform()
        .GetChild(0)
        ->GetChild(2)
        ->GetGameObject()
        .GetComponent<UIServerItem>()
        ->OnClick();
    // The window notes the pick at the click itself: child 2 of row 0 is the third entry, server
    // 3. The login hears of it only later.
    EXPECT_EQ(select->SelectServerId(), 3);
    // The list may be gone once it has slid out: asked for through a reference.
    Engine::ObjectRef<Engine::GameObject> list(&container->GetGameObject());
    RunFrames(15, 0.02f);
    if (Engine::GameObject* still = list.Get()) {
        EXPECT_FLOAT_EQ(still->GetTransform().LocalPosition().y, 1500.0f);
    }
    // The pick reaches the login screen on the next graphics tick.
    EXPECT_EQ(login->ServerId(), 1);
    // The tick delivers the queued pick; until then the login still reports server 1.
    GfxSystem::Tick();
    EXPECT_EQ(login->ServerId(), 3);
}

TEST_F(ServerSelectTest, AListKeptAfterItsSlideOutCarriesNoTweenIntoItsNextShowing)
{
    // The list window kept when hidden, so the slid-out container stays.
    UseRows("1\tLoginPrefab\tUI/Login/LoginPrefab\t\t\t\t\t\ttrue\t\t-1\t\t\n"
            "2\tServerSelect\tUI/Login/ServerSelect\t\t\t\t\t\t\t\t-1\t\t\n");
    LoadServers(3);
    Engine::GameObject* object =
        Windows().LoadWindowByName(UIServerSelect::c_WindowName, UICameraObject()->GetComponent<Engine::Camera>());
    ASSERT_NE(object, nullptr);
    UIServerSelect* select = object->GetComponent<UIServerSelect>();
    Engine::Transform* container = select->goTweenContainer.Resolve(*select);
    ASSERT_NE(container, nullptr);
    // The opening slide has to end first, so that the position checked later comes from the slide
    // out alone.
    RunFrames(20, 0.02f);
    select->TweenUpwards(2);
    RunFrames(15, 0.02f);
    // The same object must still be registered, otherwise the checks below would look at a list
    // that is no longer the kept one.
    ASSERT_EQ(Windows().GetWindowGoByName(UIServerSelect::c_WindowName), object);
    EXPECT_FALSE(object->ActiveSelf());
    EXPECT_FLOAT_EQ(container->LocalPosition().y, 1.5f * select->TweenOffset());
    // A tween left on the container would go on moving it when the kept window is shown again.
    EXPECT_EQ(container->GetGameObject().GetComponent<Ui::TweenPosition>(), nullptr);
}

TEST_F(ServerSelectTest, TheRecentEntryShowsTheStoredServerAndATapOnItPicksIt)
{
    LoadServers(3);
    // The key is stored before the login window is shown, so that the login can read it as it
    // starts.
    Engine::Preferences::SetInt(Login::c_LastServerKey, 2);
    Windows().ShowWindowByName(Login::c_WindowName);
    Login* login = Windows().GetWindowGoByName(Login::c_WindowName)->GetComponent<Login>();
    ASSERT_NE(login, nullptr);
    login->OnChangeServer();
    const std::vector<const RecordedEvent*> recent = Recorder().Of(GfxTopics::GeRecentServer);
    // Opening the list announces the recent server exactly once, and showing the login beforehand
    // announces none.
    ASSERT_EQ(recent.size(), 1u);
    EXPECT_EQ(recent[0]->Arg<std::int32_t>(0), 2);
    UIServerSelect* select = Windows().GetWindowGoByName(UIServerSelect::c_WindowName)->GetComponent<UIServerSelect>();
    UIServerItem* entry = select->recentLogin.Resolve(*select);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->ServerId(), 2);
    EXPECT_EQ(entry->lblName.Resolve(*entry)->Text(), "Server 2");

    // A server the table lacks leaves the entry as it was.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeRecentServer, 9);
    EXPECT_EQ(entry->ServerId(), 2);

    // The recent entry is picked like any other.
    login->SetCurrentServer(3);
    entry->OnClick();
    // The slide out gets 0.3 s to finish and the tick then delivers the pick.
    RunFrames(15, 0.02f);
    GfxSystem::Tick();
    const std::vector<const RecordedEvent*> picks = Recorder().Of(GfxTopics::GeSetCurrentServer);
    // A single event also shows that setting the login's server directly does not publish a pick.
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->Arg<std::int32_t>(0), 2);
    EXPECT_EQ(login->ServerId(), 2);
}

}
}
