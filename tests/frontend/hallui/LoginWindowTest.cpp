// The hall's login window: its template, where the device identity comes
// from and what is stored (the identity never in a log line), the server
// list, the play button with its 3 s lock, the result dialogs, and the
// scripted login from "ge_show_login" to a failure dialog answered by a click.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Client/ApplicationConfig.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Native/Analytics.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/LoginWindow.h"

namespace FrontendTests {
namespace {

// These tests open the login window on the hall fixture and watch it from both sides. What the
// window publishes for the logic side lands in the fixture's recorder, while login results are
// pushed to it on the gfx channel, and the checks read labels, button state, preferences and log
// lines. SetUp loads the server and text tables and ties the identity sources to two member
// strings, so a test picks a source by filling those strings before it opens the window. Most
// tests call the window's methods directly; the last one queues real clicks in a driver and runs
// them as one plan.
constexpr const char* c_Login = "UIRoot/Normal/LoginWindow/";

class LoginWindowTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        // The base SetUp comes first because the camera object dereferenced here belongs to the
        // fixture.
        SetUpDriverCamera(*UICameraObject());
        // The rows are deliberately not in id order: the scripted login clicks the first list item
        // and expects server 12, which is the first row but not the lowest id.
        LoadServers("ServerId\tServerName\tNodeIp\tNodePort\n"
                    "12\tHarbour\t10.0.0.12\t8080\n"
                    "7\tNorth\t10.0.0.7\t9001\n"
                    "15\tDesert\t10.0.0.15\t8081\n");
        // Row 208 is the general failure text, 209 the answer to result 4 and 210 the answer to
        // result 5; the result test compares the dialog with these strings.
        std::istringstream texts("Id\tString\n208\tLogin failed.\n209\tBanned.\n210\tAlready online.\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // The lambdas read the members when they are called, so a test can still change the ids
        // after SetUp. They also hold a pointer to this fixture, which is why TearDown has to
        // reset the sources before the object goes away.
        LoginWindow::SetIdentitySources({[this] { return m_PlatformId; }, [this] { return m_NativeId; }});
    }
    // The app id, the analytics account and the identity sources live outside the fixture and
    // would leak into the next test, so they are put back before the base class tears the hall
    // down.
    void TearDown() override
    {
        ApplicationConfig::Instance().SetAnalyticsAppId({});
        Native::Analytics::Reset();
        LoginWindow::ResetIdentitySources();
        HallFixture::TearDown();
    }
    static void LoadServers(const std::string& rows)
    {
        std::istringstream table(rows);
        ServerConfigProvider::Instance().Load(&table);
    }
    // The cast is unchecked and relies on the controller registering a LoginWindow under exactly
    // this name.
    LoginWindow& Window() { return static_cast<LoginWindow&>(*Controller().GetUI("LoginWindow")); }
    // Transform::Find searches below the root, so the leading "UIRoot/" is cut off:
    // "UIRoot/Normal/X" is looked up as "Normal/X". The prefix is removed by length without a
    // check, so each path handed in must begin with it. A path that leads nowhere gives null.
    Engine::GameObject* Find(const std::string& path) const
    {
        Engine::Transform* node = UIRoot()->GetTransform().Find(path.substr(std::string("UIRoot/").size()));
        return node ? &node->GetGameObject() : nullptr;
    }
    std::string Label(const std::string& path) const
    {
        Engine::GameObject* object = Find(std::string(c_Login) + path);
        auto* text = object ? object->GetComponent<Ui::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Nothing is checked for null here, so a renamed button node crashes the test instead of
    // failing an expectation.
    bool PlayInteractable() const
    {
        return Find(std::string(c_Login) + "playBtn")->GetComponent<Ui::Button>()->Interactable();
    }
    // Returns a copy of the logic channel's keys in the order they were published, so a test can
    // compare the whole sequence. The const_cast is there because the fixture's recorder accessor
    // is not const.
    std::vector<std::string> LobbyKeys() const
    {
        std::vector<std::string> keys;
        for (const std::string& key : const_cast<LoginWindowTest*>(this)->Recorder().Keys(EventChannelKind::Logic))
            keys.push_back(key);
        return keys;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it encloses the table
    // loads of the test.
    FreshDataTables m_Tables;
    // Both ids start empty, and an empty string means that the source has no id to offer. A test
    // that sets neither and has nothing stored gets a fresh guid.
    std::string m_PlatformId;
    std::string m_NativeId;
};

TEST_F(LoginWindowTest, TheTemplateHoldsEveryPathTheWindowLooksUp)
{
    // Comparing with an empty list instead of testing a flag makes a failure print the entries
    // that were found.
    EXPECT_EQ(CheckWindowTemplate<LoginWindow>("Window/LoginWindow"), std::vector<std::string>{});
}

// One start situation and its outcome. Stored is nullopt when the preference key must not exist
// before the window opens, which is different from a key holding an empty text.
struct IdentityCase {
    const char* Name;
    std::string PlatformId;
    std::optional<std::string> Stored;
    std::string NativeId;
    LoginWindow::IdentitySource Source;
    // The identity expected ("" for a fresh guid) and what the store holds after.
    std::string Identity;
    // Has three meanings: nullopt says the key must be absent, an empty string says it must hold
    // whatever identity was published, and other text is compared as it stands. The middle form is
    // needed because a guid cannot be known in advance.
    std::optional<std::string> StoredAfter;
};

TEST_F(LoginWindowTest, TheIdentityComesFromTheFirstSourceThatHasOneAndOnlyAnUnstoredOwnIdIsStored)
{
    using S = LoginWindow::IdentitySource;
    // Lower sources stay filled in the cases that test precedence. The first case offers all three
    // ids and must take the platform's; the third offers a stored and a native id and must take
    // the stored one.
    const IdentityCase cases[] = {
        {"platform id over everything", "plat-0123456789", "stored-id-42", "native-77", S::Platform, "plat-0123456789",
         "stored-id-42"},
        {"platform id never stored", "plat-0123456789", std::nullopt, "native-77", S::Platform, "plat-0123456789",
         std::nullopt},
        {"stored id used and not rewritten", "", "stored-id-42", "native-77", S::Stored, "stored-id-42",
         "stored-id-42"},
        {"native id stored on a first run", "", std::nullopt, "native-77", S::Native, "native-77", "native-77"},
        {"fresh guid stored on a first run", "", std::nullopt, "", S::RandomGuid, "", std::string()},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // An earlier case may have stored its own id, which would win over the native id of the
        // next one, so the store is emptied before the case's value is written.
        Engine::Preferences::DeleteAll();
        if (c.Stored)
            Engine::Preferences::SetString(LoginWindow::c_StoredIdKey, *c.Stored);
        m_PlatformId = c.PlatformId;
        m_NativeId = c.NativeId;
        Recorder().Clear();
        ClearLog();
        // The ids, the store, the recorder and the log are all prepared before the window is
        // cleared and reopened, because the identity has been chosen and published by the time
        // Open returns.
        Controller().ClearUI();
        RunFrames(1);
        Window().Open();
        EXPECT_EQ(Window().identitySource(), c.Source);
        const auto infos = Recorder().Of(LogicTopics::GeDeviceInfo);
        // Fatal on purpose, since the next lines index the first element.
        ASSERT_EQ(infos.size(), 1u);
        const std::string identity = infos[0]->Arg<std::string>(0);
        EXPECT_EQ(infos[0]->Arg<std::string>(2), "all");
        if (c.Identity.empty()) {
            // The text form of a guid is 32 hex digits and 4 dashes, 36 characters, grouped
            // 8-4-4-4-12. That puts the dashes at indexes 8, 13, 18 and 23, and the digits must be
            // lower case.
            ASSERT_EQ(identity.size(), 36u);
            for (std::size_t i = 0; i < identity.size(); ++i) {
                const char ch = identity[i];
                if (i == 8 || i == 13 || i == 18 || i == 23)
                    EXPECT_EQ(ch, '-');
                else
                    EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f')) << identity;
            }
        } else {
            EXPECT_EQ(identity, c.Identity);
        }
        if (c.StoredAfter) {
            // In the guid case StoredAfter is empty, so the store is compared with the identity
            // just published. This proves that the same guid was sent and saved, not two different
            // ones.
            EXPECT_EQ(Engine::Preferences::GetString(LoginWindow::c_StoredIdKey),
                      c.StoredAfter->empty() ? identity : *c.StoredAfter);
        } else {
            EXPECT_FALSE(Engine::Preferences::HasKey(LoginWindow::c_StoredIdKey));
        }
        // The log was cleared before this case opened the window, so a hit here comes from this
        // opening.
        EXPECT_EQ(LogLinesWith(identity), std::vector<std::string>{});
    }
}

// Both id strings are empty at the first opening, so the first identity comes from neither the
// platform nor the native source. Clearing the windows and reloading the preferences stands in for
// a restart of the game.
TEST_F(LoginWindowTest, TheNextRunLogsInAsTheSameAccountAsTheFirst)
{
    Window().Open();
    const std::string first = Recorder().Of(LogicTopics::GeDeviceInfo).at(0)->Arg<std::string>(0);
    Controller().ClearUI();
    Engine::Preferences::Reload();
    // A native id that appears later must not change the account. It would be picked if the first
    // opening had left nothing in the store.
    m_NativeId = "another-native-id";
    Recorder().Clear();
    Window().Open();
    EXPECT_EQ(Window().identitySource(), LoginWindow::IdentitySource::Stored);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeDeviceInfo).at(0)->Arg<std::string>(0), first);
}

// Id 0 matches no row of the table, so the name is empty text and not a missing label. After 15 is
// written to the preferences, the next opening shows that row's name, "Desert".
TEST_F(LoginWindowTest, WithoutAStoredServerTheWindowOpensOnServerZeroWithAnEmptyName)
{
    Window().Open();
    EXPECT_EQ(Window().curSelectServerId(), 0);
    EXPECT_EQ(Label("curSelectServerPanel/curSelectServerName"), "");
    Controller().ClearUI();
    RunFrames(1);
    // Written before Open, because opening is what reads the remembered server.
    Engine::Preferences::SetInt(LoginWindow::c_LastServerKey, 15);
    Window().Open();
    EXPECT_EQ(Label("curSelectServerPanel/curSelectServerName"), "Desert");
}

TEST_F(LoginWindowTest, PlayWithoutAServerRowPublishesNothingButLocksTheButton)
{
    Window().Open();
    // Opening already published the device info; without this clear the empty list expected below
    // could not hold.
    Recorder().Clear();
    Window().OnClickPlayBtn();
    EXPECT_EQ(LobbyKeys(), std::vector<std::string>{});
    // The lock does not depend on a successful publish. The click disables the button even though
    // server 0 has no address, and it does not remember that server either.
    EXPECT_FALSE(PlayInteractable());
    EXPECT_FALSE(Engine::Preferences::HasKey(LoginWindow::c_LastServerKey));
}

TEST_F(LoginWindowTest, ClosingCancelsTheLockAndTheNextOpeningMakesTheButtonUsable)
{
    Window().Open();
    // Server 12 has a row, so this click takes the full path with an address, unlike the click on
    // server zero.
    Window().SetCurSelectServerId(12);
    Window().OnClickPlayBtn();
    EXPECT_TRUE(Window().IsPlayLocked());
    Window().Close();
    // Checked without running a frame: Close itself must end the lock and may not leave it to the
    // timer.
    EXPECT_FALSE(Window().IsPlayLocked());
    Window().Open();
    // With the lock cancelled no timer is left to enable the button, so opening has to do it.
    EXPECT_TRUE(PlayInteractable());
}

// StopsLogin says whether the sure button of this result's dialog must publish GeStopLogin.
struct ResultCase {
    std::int32_t Result;
    std::string Text;
    bool StopsLogin;
};

TEST_F(LoginWindowTest, EachResultCodeShowsItsDialogAndOnlyWaitAndQueueStopTheLogin)
{
    // 99 and -1 stand for codes without a text of their own, which fall back to the general
    // failure. 4 and 5 use their own table rows, 3 and 6 use texts fixed in the window. 0 is
    // tested after the loop because it opens no dialog.
    const ResultCase cases[] = {
        {1, "Login failed.", false},  {2, "Login failed.", false},   {7, "Login failed.", false},
        {99, "Login failed.", false}, {-1, "Login failed.", false},  {3, LoginWindow::c_WaitText, true},
        {4, "Banned.", false},        {5, "Already online.", false}, {6, LoginWindow::c_QueueText, true},
    };
    Window().Open();
    ConfirmWindow& confirm = Controller().ConfirmWindow();
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.Result);
        // The dialog is closed first, so finding it open afterwards proves that this result opened
        // it.
        confirm.Close();
        // Publishing on the channel reaches the window before the call returns; the checks follow
        // without a tick or a frame.
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeLoginResult, c.Result, std::string("acc"));
        ASSERT_TRUE(confirm.IsOpen());
        EXPECT_EQ(confirm.GetCurIsShowPanel(), &confirm.surePanel());
        EXPECT_EQ(confirm.surePanel().contentTxt->GetText(), c.Text);
        // Cleared after the result was shown, so the count covers what the click publishes and
        // nothing before it.
        Recorder().Clear();
        confirm.surePanel().sureBtn->OnClick().Invoke();
        EXPECT_EQ(Recorder().Of(LogicTopics::GeStopLogin).size(), c.StopsLogin ? 1u : 0u);
    }
    // Closed again so that a dialog left from the last case cannot be taken for one opened by the
    // success.
    confirm.Close();
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeLoginResult, std::int32_t(0), std::string("acc"));
    EXPECT_FALSE(confirm.IsOpen());
}

TEST_F(LoginWindowTest, AShorterServerListHidesTheSurplusItemsOfTheLongerOne)
{
    Window().Open();
    // Counts the active children and not all children, because the list may keep hidden items for
    // later use.
    const auto shownItems = [this] {
        int shown = 0;
        Engine::Transform& grid = Find(std::string(c_Login) + "selectServerPanel/bg/serverListPanel")->GetTransform();
        for (int i = 0; i < grid.ChildCount(); ++i)
            shown += grid.GetChild(i)->GetGameObject().ActiveSelf() ? 1 : 0;
        return shown;
    };
    Window().OnClickSelectServerBtn();
    EXPECT_EQ(shownItems(), 3);
    // Reopening the list reuses its items.
    for (int cycle = 0; cycle < 20; ++cycle) {
        Window().OnClickSelectServerCloseBtn();
        Window().OnClickSelectServerBtn();
    }
    // If every opening added its own items, the grid would hold 3 + 20 * 3 = 63 children by now.
    EXPECT_EQ(Find(std::string(c_Login) + "selectServerPanel/bg/serverListPanel")->GetTransform().ChildCount(), 3);
    // The three old rows are dropped before the single new one is loaded. The list shows the
    // change after it is closed and opened again, which is when it is filled.
    ResetAllDataTables();
    LoadServers("ServerId\tServerName\tNodeIp\tNodePort\n1\tOnly\t127.0.0.1\t9000\n");
    Window().OnClickSelectServerCloseBtn();
    Window().OnClickSelectServerBtn();
    EXPECT_EQ(shownItems(), 1);
}

TEST_F(LoginWindowTest, TheScriptedLoginPublishesTheRowsAddressOnceAndShowsAFailureThatASureClickCloses)
{
    // With no platform id and nothing stored, this becomes the identity, which gives the log
    // search at the end a known string to look for.
    m_NativeId = "native-device-5521";
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowLogin);
    ASSERT_TRUE(Window().IsOpen());
    ASSERT_EQ(Recorder().Of(LogicTopics::GeDeviceInfo).size(), 1u);
    const std::string identity = Recorder().Of(LogicTopics::GeDeviceInfo)[0]->Arg<std::string>(0);
    EXPECT_EQ(identity, m_NativeId);
    // Drops the device info, so the recorded keys at the end hold just what the clicks caused.
    Recorder().Clear();
    UiDriver driver;
    driver.Click(std::string(c_Login) + "curSelectServerPanel");
    // The clones share one name, so the path leads to the first item, the row of server 12.
    driver.Click(std::string(c_Login) + "selectServerPanel/bg/serverListPanel/serverItem(Clone)");
    driver.Click(std::string(c_Login) + "playBtn");
    // One second is well inside the 3 s lock, so the button must still be off in the next step.
    driver.Wait(1.0f);
    // A step returns an empty string to go on, or a message that describes what went wrong.
    driver.Then([this] { return PlayInteractable() ? std::string("the play button is usable again") : std::string(); });
    // This second click falls into the lock. If it got through, the two topics would appear twice
    // in the list checked below.
    driver.Click(std::string(c_Login) + "playBtn");
    driver.Then([] {
        // The result is queued and the tick right after it delivers it within this step, so the
        // dialog can be clicked later in the plan.
        GfxSystem::PublishGfxEvent(GfxTopics::GeLoginResult, std::int32_t(2), std::string("acc-1"));
        GfxSystem::Tick();
        return std::string();
    });
    driver.Frames(2);
    driver.Click("UIRoot/AlwaysFirst/ConfirmWindow/SurePanel/sureBtn");
    ASSERT_TRUE(RunPlan(driver));
    // The order matters: the server has to be selected before the login is sent. The list also
    // shows that result 2 published no stop.
    EXPECT_EQ(LobbyKeys(), (std::vector<std::string>{"lobby#ge_select_server", "lobby#ge_direct_login"}));
    const auto select = Recorder().Of(LogicTopics::GeSelectServer);
    ASSERT_EQ(select.size(), 1u);
    EXPECT_EQ(select[0]->Arg<std::string>(0), "ws://10.0.0.12:8080");
    EXPECT_EQ(select[0]->Arg<std::int32_t>(1), 12);
    EXPECT_EQ(Engine::Preferences::GetInt(LoginWindow::c_LastServerKey), 12);
    EXPECT_FALSE(Controller().ConfirmWindow().IsOpen());
    EXPECT_EQ(Label("curSelectServerPanel/curSelectServerName"), "Harbour");
    // 130 frames of 0.016 s are 2.08 s; with the 1 s waited in the plan that makes 3.08 s, just
    // past the 3 s lock.
    RunFrames(130, 0.016f);
    EXPECT_TRUE(PlayInteractable());
    // The whole run, success included, never wrote the identity to the log;
    // the analytics account is the lobby's account id.
    ApplicationConfig::Instance().SetAnalyticsAppId("app-1");
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeLoginResult, std::int32_t(0), std::string("acc-1"));
    EXPECT_EQ(LogLinesWith(identity), std::vector<std::string>{});
    // The counterpart of the check above: the log does mention where the identity came from, so
    // the empty search is not due to an empty log.
    EXPECT_FALSE(LogLinesWith("native device id").empty());
    const Native::Analytics::Account account = Native::Analytics::CurrentAccount();
    EXPECT_EQ(account.AccountId, "acc-1");
    // The account carries the id of the server chosen in the list, as text.
    EXPECT_EQ(account.GameServer, "12");
}

}
}
