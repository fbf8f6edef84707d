// The toolkit login screen: its template, where the device identity comes
// from and what is stored over two launches (the identity in no log line
// and no event record), the server shown, the login button's 5 s lock, the
// result dialogs and what their button sends, the time-out, the notice of
// blanks, the intro played or skipped and the logo it starts.

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hallui/LoginWindow.h"
#include "frontend/maincity/Login.h"
#include "frontend/maincity/LoginNotice.h"
#include "frontend/maincity/MainCityComponents.h"
#include "frontend/maincity/UIAccountLogin.h"
#include "frontend/maincity/UILoginSceneCameraCtrl.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/resupdate/NoticeConfigLoader.h"

namespace FrontendTests {
namespace {

// Opens the login window through the window manager and judges it from outside: by the events the
// recorder kept, the stored preferences and the widgets resolved from the window. The fixture's
// identity strings reach the window through lambdas, so a test sets them before Open(). Server
// replies are imitated by publishing on the gfx channel, and the requests they cause are read back
// from Recorder(), which accumulates until Clear(). Time moves only through RunFrames(count,
// seconds per frame), so the waits are exact and need no real delay.
constexpr const char* c_LoginRows = "1\tLoginPrefab\tUI/Login/LoginPrefab\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                                    "2\tLoginNotice\tUI/Login/LoginNotice\t\t\t\t\t\ttrue\t\t-1\t\t\n";

class LoginTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterMainCityComponents();
        UseRows(c_LoginRows);
        // Preferences, the log record and the notice text are shared by the whole process, so they
        // are cleared here as well as in TearDown(). A server number left by an earlier test would
        // change the row shown, and a leftover identity would be read back in place of a new one.
        Engine::Preferences::DeleteAll();
        NormLog::Instance().Reset();
        NoticeConfigLoader::s_NoticeContent.clear();
        // The sample servers: 1 and 2 open, 3 in maintenance.
        std::istringstream servers(
            "ServerId\tServerName\tNodeIp\tNodePort\tLogicServerId\tLogicServerName\tServerState\n"
            "1\tIron Harbour\t127.0.0.1\t9001\t1\tHarbour-1\t1\n"
            "2\tFoundry\t127.0.0.1\t9002\t2\tFoundry-1\t2\n"
            "3\tScrapyard\t127.0.0.1\t9003\t3\tScrapyard-1\t0\n");
        ServerConfigProvider::Instance().Load(&servers);
        // The strings all differ, so a dialog's text tells which rows it came from: "Please
        // wait.|Stop" can only be rows 212 and 213.
        std::istringstream texts("Id\tString\n4\tOK\n33\tUnder maintenance.\n201\t-\n208\tLogin failed.\n"
                                 "209\tBanned.\n210\tAlready online.\n211\tRetry\n212\tPlease wait.\n213\tStop\n"
                                 "214\tTimed out.\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // The lambdas read the members when they are called, so a test changes the identity of the
        // next launch by assigning m_PlatformId or m_NativeId, without setting the sources again.
        LoginWindow::SetIdentitySources({[this] { return m_PlatformId; }, [this] { return m_NativeId; }});
    }
    void TearDown() override
    {
        // The sources hold this fixture's address and would dangle once the test object is gone.
        LoginWindow::ResetIdentitySources();
        NormLog::Instance().Reset();
        NoticeConfigLoader::s_NoticeContent.clear();
        Engine::Preferences::DeleteAll();
        ToolkitFixture::TearDown();
    }

    // Opens the login screen as the manager does ("ge_show_login" with the toolkit front-end).
    Login* Open()
    {
        // Showing comes first because the object is looked up by name afterwards. The result is
        // null when no window was made or it lacks the component, so callers assert on it before
        // use.
        Windows().ShowWindowByName(Login::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(Login::c_WindowName);
        return object ? object->GetComponent<Login>() : nullptr;
    }
    std::string ServerLabel(Login& login) { return login.lblServerName.Resolve(login)->Text(); }
    std::size_t Logins() { return Recorder().Of(LogicTopics::GeDirectLogin).size(); }
    // The message and button 0's caption of each toolkit dialog asked for.
    std::vector<std::string> Dialogs()
    {
        // Each entry joins arguments 0 and 1 with a bar, so one string comparison covers both, and
        // comparing the whole vector also proves that no second dialog was asked for.
        std::vector<std::string> shown;
        for (const RecordedEvent* e : Recorder().Of(GfxTopics::GeShowDialog))
            shown.push_back(e->Arg<std::string>(0) + "|" + e->Arg<std::string>(1));
        return shown;
    }
    // The button callback of the last dialog asked for (empty without one).
    MyAction<std::int32_t> LastDialogCallback()
    {
        // Argument 4 of the dialog event is the callback, returned by value so that it outlives
        // the recorded event.
        auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        return dialogs.empty() ? MyAction<std::int32_t>() : dialogs.back()->Arg<MyAction<std::int32_t>>(4);
    }
    void Publish(std::int32_t result)
    {
        // Tests read the dialogs straight after this call without running a frame, so they depend
        // on the window's handler running inside Publish().
        GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeLoginResult, result, std::string("acc-1"));
    }

    FreshDataTables m_Tables;
    // Empty stands for a platform that gives no id; the window then goes on to the stored id, the
    // native one or a generated one.
    std::string m_PlatformId;
    std::string m_NativeId;
};

TEST_F(LoginTest, TheTemplateHoldsEveryPathTheWindowLooksUp)
{
    // Comparing with an empty list, instead of asking only whether it is empty, makes a failure
    // print the entries returned.
    EXPECT_EQ(CheckWindowTemplate<Login>("UI/Login/LoginPrefab"), std::vector<std::string>{});
}

TEST_F(LoginTest, TheIdentityIsTakenInOrderStoredOnceAndReadBackOnTheNextLaunch)
{
    struct Case {
        const char* Name;
        std::string PlatformId;
        std::string NativeId;
        // The identity of the first and the second launch ("" for a fresh guid);
        // what the store holds after the first.
        std::string First;
        // Three states: nullopt means the key must not exist, an empty string means the store
        // holds whatever the first launch generated, and other text is the exact value expected.
        std::optional<std::string> Stored;
    };
    const Case cases[] = {
        {"the platform id, never stored", "plat-31415926", "native-77", "plat-31415926", std::nullopt},
        {"the native device id, stored", "", "native-77", "native-77", "native-77"},
        {"a fresh guid, stored", "", "", "", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The store is wiped before the first launch only. The second launch below keeps it, which
        // is what lets the test see an identity being read back.
        Engine::Preferences::DeleteAll();
        // Dropping the windows stands for ending the program: the next Open() builds a new login
        // window, which announces its identity again. The window rows are then given anew.
        Windows().Reset();
        UseRows(c_LoginRows);
        Recorder().Clear();
        ClearLog();
        m_PlatformId = c.PlatformId;
        m_NativeId = c.NativeId;
        ASSERT_NE(Open(), nullptr);
        auto infos = Recorder().Of(LogicTopics::GeDeviceInfo);
        ASSERT_EQ(infos.size(), 1u);
        const std::string first = infos[0]->Arg<std::string>(0);
        EXPECT_EQ(infos[0]->Arg<std::string>(2), "all");
        // A generated guid cannot be predicted, so only its text length is checked: 32 hex digits
        // and 4 hyphens make 36.
        if (c.First.empty())
            EXPECT_EQ(first.size(), 36u) << first;
        else
            EXPECT_EQ(first, c.First);
        if (c.Stored)
            EXPECT_EQ(Engine::Preferences::GetString(LoginWindow::c_StoredIdKey),
                      c.Stored->empty() ? first : *c.Stored);
        else
            EXPECT_FALSE(Engine::Preferences::HasKey(LoginWindow::c_StoredIdKey));

        // The next launch, without a platform id: the stored one, or a new one stored now.
        Windows().Reset();
        UseRows(c_LoginRows);
        Recorder().Clear();
        // Only the platform id goes away; the native id stays. In the first case nothing was
        // stored, so this launch falls through to "native-77" and stores it.
        m_PlatformId.clear();
        ASSERT_NE(Open(), nullptr);
        infos = Recorder().Of(LogicTopics::GeDeviceInfo);
        ASSERT_EQ(infos.size(), 1u);
        const std::string second = infos[0]->Arg<std::string>(0);
        // The two launches agree only if the first one stored its identity. In the first case they
        // differ: "plat-31415926", then "native-77".
        if (c.Stored) {
            EXPECT_EQ(second, first);
        }
        // This holds in all three cases, since without a platform id the identity sent is also the
        // one in the store.
        EXPECT_EQ(Engine::Preferences::GetString(LoginWindow::c_StoredIdKey), second);

        // Nowhere in the log, nor in an event record.
        Login* login = Open();
        ASSERT_NE(login, nullptr);
        // The press adds the login's own log lines and records to what is searched below, so the
        // check covers more than the opening of the window.
        login->OnLoginButtonClick();
        for (const std::string& id : {first, second}) {
            EXPECT_TRUE(LogLinesWith(id).empty()) << id;
            EXPECT_EQ(NormLog::Instance().LastRecord().find(id), std::string::npos);
        }
    }
}

TEST_F(LoginTest, TheButtonSendsOneLoginPerFiveSecondsAndStoresTheServer)
{
    // Set before Open(), because the window picks its server from this key while opening.
    Engine::Preferences::SetInt(Login::c_LastServerKey, 2);
    Login* login = Open();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(ServerLabel(*login), "2-Foundry");
    EXPECT_EQ(login->serverState.Resolve(*login)->SpriteName(), "liuchang");
    login->OnLoginButtonClick();
    EXPECT_EQ(Logins(), 1u);
    auto select = Recorder().Of(LogicTopics::GeSelectServer);
    ASSERT_EQ(select.size(), 1u);
    EXPECT_EQ(select[0]->Arg<std::string>(0), "ws://127.0.0.1:9002");
    EXPECT_EQ(select[0]->Arg<std::int32_t>(1), 2);
    EXPECT_EQ(Engine::Preferences::GetInt(Login::c_LastServerKey), 2);
    // SetUp() deleted this key and the test set only the other one, so the value 2 was written by
    // the window.
    EXPECT_EQ(Engine::Preferences::GetInt(Login::c_LastLogicServerKey), 2);

    // 49 frames of 0.1 s make 4.9 s, just inside the lock, and one more frame reaches 5.0 s. The
    // refused press must not restart the lock: if it did, the last press would come 0.1 s into a
    // new one and the count would stay at 1.
    RunFrames(49, 0.1f);
    login->OnLoginButtonClick();
    EXPECT_EQ(Logins(), 1u) << "4.9 s after the press";
    RunFrames(1, 0.1f);
    login->OnLoginButtonClick();
    EXPECT_EQ(Logins(), 2u) << "5 s after the first press";
}

TEST_F(LoginTest, TheServerShownFallsBackToTheFirstRowAndMaintenanceIsRefused)
{
    // A fresh install: stored server 0, and the table has no row 0.
    Login* login = Open();
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->ServerId(), 1);
    EXPECT_EQ(ServerLabel(*login), "1-Iron Harbour");

    login->SetCurrentServer(3);
    EXPECT_EQ(login->serverState.Resolve(*login)->SpriteName(), "weihu");
    // The refusal comes before anything is sent: the press yields the dialog alone, with neither a
    // server selection nor a login.
    login->OnLoginButtonClick();
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Under maintenance.|OK"});
    EXPECT_EQ(Logins(), 0u);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeSelectServer).empty());
}

TEST_F(LoginTest, EachLoginResultShowsOneDialogWhoseButtonStopsOrLogsInAgain)
{
    struct Case {
        std::int32_t Code;
        std::string Dialog;
        // What the dialog's button sends: "ge_stop_login" or "ge_direct_login".
        const char* Sent;
    };
    // Codes 3 and 6 offer to stop waiting, and the others offer a retry. Code 9 gets the same
    // dialog as code 2.
    const Case cases[] = {
        {2, "Login failed.|Retry", "ge_direct_login"}, {3, "Please wait.|Stop", "ge_stop_login"},
        {4, "Banned.|Retry", "ge_direct_login"},       {5, "Already online.|Retry", "ge_direct_login"},
        {6, "Please wait.|Stop", "ge_stop_login"},     {9, "Login failed.|Retry", "ge_direct_login"},
    };
    Login* login = Open();
    ASSERT_NE(login, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Code);
        Recorder().Clear();
        Publish(c.Code);
        EXPECT_EQ(Dialogs(), std::vector<std::string>{c.Dialog});
        auto hints = Recorder().Of(GfxTopics::GeWaitHint);
        ASSERT_EQ(hints.size(), 1u);
        // False takes the waiting hint down, so that it does not stay up together with the dialog.
        EXPECT_FALSE(hints[0]->Arg<bool>(0));
        // Taken before the Clear() below, which drops the recorded event that carried it.
        const MyAction<std::int32_t> button = LastDialogCallback();
        ASSERT_TRUE(static_cast<bool>(button));
        Recorder().Clear();
        button(0);
        // Comparing all keys of the logic channel proves that the button sent this one event and
        // nothing else.
        const std::vector<std::string> logic = Recorder().Keys(EventChannelKind::Logic);
        if (std::string(c.Sent) == "ge_stop_login") {
            EXPECT_EQ(logic, std::vector<std::string>{"lobby#ge_stop_login"});
        } else {
            EXPECT_EQ(logic, std::vector<std::string>{"lobby#ge_direct_login"});
            // A retry puts the waiting hint up again. No frame runs between the cases, so these
            // retries also show that the 5 s lock of the login button does not hold back the
            // dialog's button.
            EXPECT_EQ(Recorder().Of(GfxTopics::GeWaitHint).size(), 1u);
        }
    }
    // Success keeps the waiting hint up and shows nothing.
    Recorder().Clear();
    Publish(0);
    EXPECT_TRUE(Dialogs().empty());
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeWaitHint).empty());
}

TEST_F(LoginTest, TheTimeOutAndTheRoleListEndTheWait)
{
    Login* login = Open();
    ASSERT_NE(login, nullptr);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeLoginTimeout);
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"Timed out.|OK"});

    Recorder().Clear();
    // A failed role list leaves the login screen up and makes no scene; only the successful one
    // below hides it.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeRolelistResult, false);
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeCreateHeroScene).empty());
    EXPECT_TRUE(Windows().IsWindowVisible(Login::c_WindowName));
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeRolelistResult, true);
    auto scene = Recorder().Of(GfxTopics::GeCreateHeroScene);
    ASSERT_EQ(scene.size(), 1u);
    EXPECT_TRUE(scene[0]->Arg<bool>(0));
    EXPECT_FALSE(Windows().IsWindowVisible(Login::c_WindowName));
}

TEST_F(LoginTest, ANoticeOfBlanksOpensNothingAndAnotherShowsWithItsMarkup)
{
    EXPECT_EQ(CheckWindowTemplate<LoginNotice>("UI/Login/LoginNotice"), std::vector<std::string>{});
    // The account window is never opened here; only its template is checked.
    EXPECT_EQ(CheckWindowTemplate<UIAccountLogin>("UI/Login/AccountLogin"), std::vector<std::string>{});
    Login* login = Open();
    ASSERT_NE(login, nullptr);
    NoticeConfigLoader::s_NoticeContent = " \t\r\n ";
    login->OpenNotice();
    // Null means the window was not even created, which is stricter than finding it hidden.
    EXPECT_EQ(Windows().GetWindowGoByName(LoginNotice::c_WindowName), nullptr);

    // Operator text: its markup is meant.
    NoticeConfigLoader::s_NoticeContent = "[b]Maintenance at 3[/b]";
    login->OpenNotice();
    Engine::GameObject* object = Windows().GetWindowGoByName(LoginNotice::c_WindowName);
    ASSERT_NE(object, nullptr);
    LoginNotice* notice = object->GetComponent<LoginNotice>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->newNotice.Resolve(*notice)->Text(), "[b]Maintenance at 3[/b]");
    notice->ClosePanel();
    EXPECT_FALSE(Windows().IsWindowVisible(LoginNotice::c_WindowName));
}

TEST_F(LoginTest, SkippingTheIntroWhileTheLogoFillsEndsTheRoutineWithAFullLogo)
{
    Login* login = Open();
    ASSERT_NE(login, nullptr);
    // Open() found no intro camera and showed the controls at once. InitLogin() puts the window
    // back into its waiting state, so the routine has something to finish.
    login->InitLogin();
    EXPECT_FALSE(login->IsReadyForLogin());
    EXPECT_FALSE(login->goServerBtn.Resolve(*login)->GetGameObject().ActiveSelf());
    Ui::UISprite* logo = login->spLogo.Resolve(*login);
    const Engine::RoutineHandle routine = login->StartRoutine(login->PlayLogoAnimation());
    // 5 frames of 0.005 s are 0.025 s, short enough to catch the logo partly filled.
    RunFrames(5, 0.005f);
    EXPECT_GT(logo->FillAmount(), 0.0f);
    EXPECT_LT(logo->FillAmount(), 1.0f);
    EXPECT_TRUE(login->IsRoutineRunning(routine));
    login->SetAnimationFinished();
    EXPECT_TRUE(login->IsReadyForLogin());
    EXPECT_TRUE(login->goServerBtn.Resolve(*login)->GetGameObject().ActiveSelf());
    // The controls appear within the skip itself, but the routine ends only when it next runs. It
    // must leave the logo at 1 and not write a partial fill over it.
    RunFrames(2, 0.005f);
    EXPECT_FLOAT_EQ(logo->FillAmount(), 1.0f);
    EXPECT_FALSE(login->IsRoutineRunning(routine));

    // Not skipped: the routine fills the logo and shows the controls itself.
    login->InitLogin();
    const Engine::RoutineHandle again = login->StartRoutine(login->PlayLogoAnimation());
    RunFrames(30, 0.005f);
    EXPECT_FALSE(login->IsRoutineRunning(again));
    EXPECT_TRUE(login->IsReadyForLogin());
    EXPECT_FLOAT_EQ(logo->FillAmount(), 1.0f);
}

TEST_F(LoginTest, TheControlsWaitForTheIntroUnlessItIsSkippedOrThereIsNone)
{
    // No intro camera in the scene: nothing would ever show the controls,
    // so they show at once.
    Login* login = Open();
    ASSERT_NE(login, nullptr);
    EXPECT_TRUE(login->IsReadyForLogin());
    EXPECT_TRUE(login->goServerBtn.Resolve(*login)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(login->btnSkipIntro.Resolve(*login)->GetGameObject().ActiveSelf());

    struct Case {
        const char* Name;
        float SkipAt;  // seconds into the intro, or below 0 for no skip
    };
    const Case cases[] = {{"played to its end", -1.0f}, {"skipped mid-clip", 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Windows().Reset();
        UseRows(c_LoginRows);
        Engine::GameObject* camera = LoadTemplate("UI/Login/LoginIntroCamera");
        ASSERT_NE(camera, nullptr);
        // The window finds the intro by this name while opening, so the camera must exist and be
        // renamed before Open(); otherwise the controls would show at once, as above.
        camera->SetName("2_loading_xiangji");
        UILoginSceneCameraCtrl* intro = camera->GetComponent<UILoginSceneCameraCtrl>();
        ASSERT_NE(intro, nullptr);
        login = Open();
        ASSERT_NE(login, nullptr);
        EXPECT_FALSE(login->IsReadyForLogin());
        EXPECT_FALSE(login->goServerBtn.Resolve(*login)->GetGameObject().ActiveSelf());
        EXPECT_TRUE(login->btnSkipIntro.Resolve(*login)->GetGameObject().ActiveSelf());
        Ui::UISprite* logo = login->spLogo.Resolve(*login);
        if (c.SkipAt >= 0.0f) {
            // 0.5 / 0.1 gives 5 frames, a quarter of the 2 s clip.
            RunFrames(static_cast<int>(c.SkipAt / 0.1f), 0.1f);
            EXPECT_FALSE(intro->IsFinished());
            // Skipping from the window also has to end the camera's clip, and it fills the logo
            // without a further frame.
            login->SetAnimationFinished();
            EXPECT_TRUE(intro->IsFinished());
            EXPECT_TRUE(login->IsReadyForLogin());
            EXPECT_FLOAT_EQ(logo->FillAmount(), 1.0f);
        } else {
            // The 2 s clip, then the logo fills in steps and the controls show.
            RunFrames(15, 0.1f);
            // 15 frames of 0.1 s reach 1.5 s, still inside the clip. The next 10 reach 2.5 s, past
            // its end, and 60 frames of 0.005 s give the logo another 0.3 s.
            EXPECT_FALSE(login->IsReadyForLogin());
            RunFrames(10, 0.1f);
            EXPECT_TRUE(intro->IsFinished());
            RunFrames(60, 0.005f);
            EXPECT_TRUE(login->IsReadyForLogin());
            EXPECT_FLOAT_EQ(logo->FillAmount(), 1.0f);
        }
        EXPECT_TRUE(login->goServerBtn.Resolve(*login)->GetGameObject().ActiveSelf());
        EXPECT_FALSE(login->btnSkipIntro.Resolve(*login)->GetGameObject().ActiveSelf());
        // Shown again (a failed connection): the intro is over, the controls stay.
        Windows().HideWindowByName(Login::c_WindowName);
        login = Open();
        EXPECT_TRUE(login->IsReadyForLogin());
        // Removed at once, so that the next case finds only its own camera under that name.
        Engine::DestroyNow(camera);
    }
}

}
}
