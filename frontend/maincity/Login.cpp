/*
 * Runs the login screen from the server choice to the role scene. OnLoginButtonClick checks the
 * chosen server, stores it, tells the logic side and calls StartLogin; the answers come back
 * through the topics subscribed in OnInit. A successful OnLoginResult leaves the screen as it is,
 * since OnRoleListResult makes the hand-over, while other results end in dialogs that can lead
 * back to StartLogin. m_ServerId is the choice shared by the label, the server list and the login.
 * m_IsReadyForLogin tells whether the controls have taken over from the intro, and the logo
 * routine stops on it.
 */
#include "frontend/maincity/Login.h"

#include <any>
#include <string>
#include <utility>

#include "Client/Lobby/LobbyLink.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "frontend/hallui/LoginWindow.h"
#include "frontend/maincity/UIChangeHero.h"
#include "frontend/maincity/UILoginSceneCameraCtrl.h"
#include "frontend/maincity/UIServerSelect.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/resupdate/NoticeConfigLoader.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// A press this close to the end of the lock counts as after it: the frame
// clock adds float steps.
constexpr double c_LockSlack = 1e-6;

std::string Dict(int id) { return StrDictionaryProvider::Instance().GetDictString(id); }

// Empty until the version info is there; ResolveDevice then passes the empty text on.
std::string ClientVersion()
{
    const auto& info = ResUpdateControler::ClientVersionInfo;
    if (!info || !info->Version)
        return {};
    return info->Version->GetVersionStr();
}

// Turned on by a login press or OnRelogin. A successful OnLoginResult leaves it on for the role
// list; any other result, a timeout or the list itself turns it off.
void PublishWaitHint(bool shown) { GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeWaitHint, shown); }

void RecordEvent(GameEventCode code) { NormLog::Instance().Record(static_cast<std::int32_t>(code)); }

// Empty text counts as blank too, since the search then finds nothing either; OpenNotice opens no
// window for such a notice.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

}

// Only the widget references and the camera name are copied. The chosen server, the button lock
// and the ready flag are left to their initial values, to be set by OnInit and OnShow.
Login::Login(const Login& other)
    : WindowBase(other)
    , lblServerName(other.lblServerName)
    , serverState(other.serverState)
    , goServerBtn(other.goServerBtn)
    , goLoginHint(other.goLoginHint)
    , spLogo(other.spLogo)
    , lblStartNotice(other.lblStartNotice)
    , btnLogin(other.btnLogin)
    , btnNotice(other.btnNotice)
    , btnChange(other.btnChange)
    , btnLogout(other.btnLogout)
    , btnSkipIntro(other.btnSkipIntro)
    , m_CameraObjName(other.m_CameraObjName)
{ }

// Only the server button, its label and the login button are Required. The table is static because
// the returned span merely points at it.
std::span<const WidgetPath> Login::WidgetPaths() const
{
    using W = Login;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::goServerBtn>("ServerBtn", R),
        Widget<&W::lblServerName>("ServerBtn/lblServerName", R),
        Widget<&W::serverState>("ServerBtn/serverState", O),
        Widget<&W::goLoginHint>("LoginHint", O),
        Widget<&W::spLogo>("Logo", O),
        Widget<&W::lblStartNotice>("lblStartNotice", O),
        Widget<&W::btnLogin>("LoginBtn", R),
        Widget<&W::btnNotice>("NoticeBtn", O),
        Widget<&W::btnChange>("ChangeBtn", O),
        Widget<&W::btnLogout>("LogoutBtn", O),
        Widget<&W::btnSkipIntro>("SkipIntro", O),
    };
    return s_Widgets;
}

void Login::OnInit()
{
    // Ties a button to a member handler run under Guarded, with the site name to tell the handlers
    // apart. A button that does not resolve is passed over, so the optional ones may be absent.
    const auto bind = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (Login::*handler)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, handler] { Guarded(site, [this, handler] { (this->*handler)(); }); });
    };
    bind(btnLogin, "OnLoginButtonClick", &Login::OnLoginButtonClick);
    bind(goServerBtn, "OnChangeServer", &Login::OnChangeServer);
    bind(btnNotice, "OpenNotice", &Login::OpenNotice);
    bind(btnChange, "ChangeButtonClick", &Login::ChangeButtonClick);
    bind(btnLogout, "AccountLogoutBtnClicked", &Login::AccountLogoutBtnClicked);
    bind(btnSkipIntro, "SetAnimationFinished", &Login::SetAnimationFinished);

    Subscribe(GfxTopics::GeSetCurrentServer, [this](std::int32_t serverId) { SetCurrentServer(serverId); });
    Subscribe(GfxTopics::GeLoginResult,
              [this](std::int32_t result, const std::string& accountId) { OnLoginResult(result, accountId); });
    Subscribe(GfxTopics::GeLoginTimeout, [this] { OnLoginTimeout(); });
    Subscribe(GfxTopics::GeRolelistResult, [this](bool isSuccess) { OnRoleListResult(isSuccess); });

    // With nothing stored the id is 0; if no row has that id, SetCurrentServer falls back to the
    // first row.
    m_ServerId = Engine::Preferences::GetInt(c_LastServerKey, 0);
    SetCurrentServer(m_ServerId);
    m_LogicServerId = Engine::Preferences::GetInt(c_LastLogicServerKey, 0);
    ResolveDevice();
}

void Login::OnShow()
{
    // While the scene's intro plays the controls wait for it (or its skip);
    // without an intro, or once it has ended, they show at once, since
    // nothing else would show them.
    if (const UILoginSceneCameraCtrl* intro = IntroCamera(); intro && !intro->IsFinished()) {
        InitLogin();
        return;
    }
    // A later showing with the controls already on leaves them alone, so a server button put away
    // by OnChangeServer stays hidden until TweenDownServerBtn.
    if (!m_IsReadyForLogin)
        ShowLogin();
}

// Looked up anew on each call and null when no active object has the name or it lacks the
// component. Callers take null as a scene without an intro.
UILoginSceneCameraCtrl* Login::IntroCamera() const
{
    Engine::GameObject* camera = Engine::GameObject::FindActive(m_CameraObjName);
    return camera ? camera->GetComponent<UILoginSceneCameraCtrl>() : nullptr;
}

void Login::ResolveDevice()
{
    LoginWindow::IdentitySource source = LoginWindow::IdentitySource::None;
    const std::string id = LoginWindow::DeviceIdentity(source);
    const std::string version = ClientVersion();
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeviceInfo, id, version, "all");
    // The event records carry no identity: the account id follows the login.
    NormLog::Instance().UpdateDeviceidAndVersion(std::string(), version);
}

void Login::OnFrame()
{
    if (!m_EnableLoginButton && LockElapsed())
        m_EnableLoginButton = true;
}

// Measured in game time from the last accepted press. With an interval of 1 s, a press after
// 0.9999995 s passes, as the slack lifts it to 1.0000005.
bool Login::LockElapsed() const
{
    return Engine::Time::GameTimeAsDouble() - m_LoginLockedAt + c_LockSlack >= c_LoginBtnInterval;
}

// Takes the choice from storage or the server list and shows it. An unknown id is replaced by that
// of the table's first row, so that the login press finds a row; with an empty table the id is
// kept and the widgets stay unchanged.
void Login::SetCurrentServer(std::int32_t serverId)
{
    m_ServerId = serverId;
    const ServerConfigProvider& servers = ServerConfigProvider::Instance();
    const ServerConfig* row = servers.GetDataById(serverId);
    if (!row) {
        row = servers.GetDataByIndex(0);
        if (!row)
            return;
        m_ServerId = row->ServerId;
    }
    if (Ui::UISprite* state = serverState.Resolve(*this))
        state->SetSpriteName(GetServerState(*row));
    if (Ui::UILabel* label = lblServerName.Resolve(*this))
        label->SetText(std::to_string(row->ServerId) + Dict(c_ServerJoinText) + row->ServerName);
    NormLog::Instance().SetServerName(row->ServerName);
}

// Sprite name for a server's state. State 0 is the one CheckCanLogin refuses; a value outside 0 to
// 3 gives an empty name.
std::string Login::GetServerState(const ServerConfig& cfg)
{
    switch (cfg.ServerState) {
    case 0:
        return "weihu";
    case 1:
        return "baoman";
    case 2:
        return "liuchang";
    case 3:
        return "yongji";
    default:
        return {};
    }
}

// Refuses state 0 alone, with a dialog; a state that GetServerState does not know still lets the
// player in.
bool Login::CheckCanLogin(std::int32_t state)
{
    if (state != 0)
        return true;
    SendDialog(c_MaintenanceText, c_ConfirmText);
    return false;
}

void Login::OnLoginButtonClick()
{
    // The time is checked here as well as the flag, so a press that comes after the lock has run
    // out but before the next OnFrame still counts.
    if (!m_EnableLoginButton && !LockElapsed())
        return;
    // Locked before the checks below, so a press refused for a missing row or a closed server
    // holds the button for the interval too.
    m_EnableLoginButton = false;
    m_LoginLockedAt = Engine::Time::GameTimeAsDouble();
    const ServerConfig* row = ServerConfigProvider::Instance().GetDataById(m_ServerId);
    if (!row) {
        Engine::Console::LogError("Can't read server info!!!");
        return;
    }
    if (!CheckCanLogin(row->ServerState))
        return;
    RecordEvent(GameEventCode::StartLogin);
    // Stored only once the checks have passed, so a refused server does not become the remembered
    // one. A failed save is logged and the login goes on.
    Engine::Preferences::SetInt(c_LastServerKey, m_ServerId);
    m_LogicServerId = row->LogicServerId;
    Engine::Preferences::SetInt(c_LastLogicServerKey, m_LogicServerId);
    if (!Engine::Preferences::Save())
        LogicSystem::LogicErrorLog("Login: the chosen server could not be stored");
    // Has to go out before StartLogin publishes the login itself, which carries no server of its
    // own.
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectServer,
                                   "ws://" + row->NodeIp + ":" + std::to_string(row->NodePort), m_LogicServerId);
    PublishWaitHint(true);
    StartLogin();
}

// Shared by the login press and OnRelogin; the latter comes here directly, without selecting or
// storing the server again.
void Login::StartLogin()
{
    // The role scene chooses, creates and enters the role: the lobby client
    // hears so on the logic thread, queued before the login itself.
    LogicSystem::QueueLogicAction(
        MyAction<bool>([](bool chooses) { LobbyNetworkSystem::Instance().Link().OnFrontendChoosesRole(chooses); }),
        true);
    LogicSystem::PublishLogicEvent(LogicTopics::GeDirectLogin);
}

// Handles the account check's answer. Success only records the account and waits for the role
// list. Otherwise the wait hint goes and a dialog offers the next move: stopping for Wait and
// Queueing, another try for the rest, including codes not listed here.
void Login::OnLoginResult(std::int32_t result, const std::string& accountId)
{
    if (result == static_cast<std::int32_t>(AccountLoginResult::Success)) {
        // Set before the event below is recorded, so that the record comes after the account id is
        // known.
        NormLog::Instance().UpdateUserid(accountId);
        RecordEvent(GameEventCode::VerifyResult);
        return;
    }
    PublishWaitHint(false);
    // Both callbacks ignore the dialog's argument, so whichever value it reports leads to the same
    // action.
    const MyAction<std::int32_t> relogin([this](std::int32_t) { Guarded("OnRelogin", [this] { OnRelogin(); }); });
    const MyAction<std::int32_t> stop([this](std::int32_t) { Guarded("OnStopLogin", [this] { OnStopLogin(); }); });
    switch (static_cast<AccountLoginResult>(result)) {
    case AccountLoginResult::Wait:
    case AccountLoginResult::Queueing:
        ShowResultDialog(c_WaitText, c_StopText, stop);
        break;
    case AccountLoginResult::Banned:
        ShowResultDialog(c_BannedText, c_RetryText, relogin);
        break;
    case AccountLoginResult::AlreadyOnline:
        ShowResultDialog(c_AlreadyOnlineText, c_RetryText, relogin);
        break;
    default:
        ShowResultDialog(c_LoginFailedText, c_RetryText, relogin);
        break;
    }
    RecordEvent(GameEventCode::VerifyResult);
}

// Sends the same arguments in the same order as SendDialog, but with a callback to run; a change
// to the topic's arguments has to be made in both.
void Login::ShowResultDialog(std::int32_t message, std::int32_t caption, MyAction<std::int32_t> callback)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, Dict(message), Dict(caption),
                                                       std::any(), std::any(), std::move(callback), false);
}

// The hint is raised again because OnLoginResult took it down before showing the dialog. The
// button lock plays no part here.
void Login::OnRelogin()
{
    PublishWaitHint(true);
    StartLogin();
}

void Login::OnStopLogin() { LogicSystem::PublishLogicEvent(LogicTopics::GeStopLogin); }

// The dialog carries an empty callback, so closing it starts nothing; the next try takes a new
// press of the login button.
void Login::OnLoginTimeout()
{
    PublishWaitHint(false);
    SendDialog(c_TimeoutText, c_ConfirmText);
}

void Login::OnRoleListResult(bool isSuccess)
{
    // A list that comes while the role scene shows (after a deletion there)
    // is the role scene's.
    if (UIManager::Instance().IsWindowVisible(UIChangeHero::c_WindowName))
        return;
    PublishWaitHint(false);
    // On failure this window stays up, and the player can press login again.
    if (!isSuccess)
        return;
    UIManager::Instance().HideWindowByName(c_WindowName);
    // The role scene subscribes when it is first shown, before it hears this.
    UIManager::Instance().ShowWindowByName(UIChangeHero::c_WindowName);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeCreateHeroScene, true);
}

// Opens the server list and puts the server button away: it fades while sliding up by
// c_TweenOffset and is switched off at the end. TweenDownServerBtn is the way back.
void Login::OnChangeServer()
{
    UIManager::Instance().ShowWindowByName(UIServerSelect::c_WindowName);
    TweenAlphaLoginHint(1.0f, 0.0f);
    // The server list's entry of the last server used: the list is made by
    // the show above, so it hears this at once.
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeRecentServer, m_ServerId);
    Ui::UIButton* button = goServerBtn.Resolve(*this);
    if (!button)
        return;
    Engine::GameObject& object = button->GetGameObject();
    // No presses during the slide: a second one would take a half-way position as its start and
    // add the offset to that.
    button->SetIsEnabled(false);
    Ui::TweenAlpha::Begin(object, c_DurationForUpwards, 0.0f);
    const Engine::Vector3 from = object.GetTransform().LocalPosition();
    Ui::TweenPosition* up =
        Ui::TweenPosition::Begin(object, c_DurationForUpwards, Engine::Vector3(from.x, from.y + c_TweenOffset, 0.0f));
    if (!up)
        return;
    up->OnFinished().Set(
        [this] {
            Guarded("OnTweenUpwardsFinished", [this] {
                if (Ui::UIButton* btn = goServerBtn.Resolve(*this)) {
                    // Enabled again before it is hidden, so that the button can be pressed once
                    // TweenDownServerBtn switches it back on.
                    btn->SetIsEnabled(true);
                    btn->GetGameObject().SetActive(false);
                }
            });
        },
        true);
}

// Undoes the slide of OnChangeServer by taking off the same offset from the present position: a
// button at y 100 with an offset of 50 went to 150 and returns to 100. It therefore expects the
// button at the raised position.
void Login::TweenDownServerBtn()
{
    Ui::UIButton* button = goServerBtn.Resolve(*this);
    if (!button)
        return;
    Engine::GameObject& object = button->GetGameObject();
    object.SetActive(true);
    Ui::TweenAlpha::Begin(object, c_DurationForUpwards, 1.0f);
    const Engine::Vector3 from = object.GetTransform().LocalPosition();
    // The finish handlers are cleared so that the one set for the way up cannot hide the button at
    // the end of the way down.
    if (Ui::TweenPosition* down =
            Ui::TweenPosition::Begin(object, c_DurationForDown, Engine::Vector3(from.x, from.y - c_TweenOffset, 0.0f)))
        down->OnFinished().Clear();
}

void Login::TweenAlphaLoginHint(float from, float to)
{
    Engine::Transform* hint = goLoginHint.Resolve(*this);
    if (!hint)
        return;
    // Begin is given only the end value, so the start is set on the tween afterwards and the
    // rewind makes the fade run from there.
    if (Ui::TweenAlpha* fade = Ui::TweenAlpha::Begin(hint->GetGameObject(), c_LoginHintFade, to)) {
        fade->SetFrom(from);
        fade->ResetToBeginning();
    }
}

void Login::OpenNotice()
{
    if (IsBlank(NoticeConfigLoader::s_NoticeContent))
        return;
    UIManager::Instance().ShowWindowByName("LoginNotice");
}

void Login::ChangeButtonClick()
{
    UIManager::Instance().ShowWindowByName("AccountLogin");
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void Login::AccountLogoutBtnClicked() { Engine::Console::LogError("Account logout..."); }

// Switches the server button, the logo and the start notice together. The skip button is not among
// them: InitLogin and ShowLogin set it the opposite way.
void Login::SetLoginControls(bool shown)
{
    if (Ui::UIButton* button = goServerBtn.Resolve(*this))
        button->GetGameObject().SetActive(shown);
    if (Ui::UISprite* logo = spLogo.Resolve(*this))
        logo->GetGameObject().SetActive(shown);
    if (Ui::UILabel* notice = lblStartNotice.Resolve(*this))
        notice->GetGameObject().SetActive(shown);
}

// Changes visibility only; m_IsReadyForLogin and the skip button stay as they are, unlike with
// InitLogin and ShowLogin.
void Login::EnableLoginUI(bool enable) { SetLoginControls(enable); }

// The state during the intro: controls off, skip button on. The cleared flag is also what lets
// PlayLogoAnimation run past its first step.
void Login::InitLogin()
{
    m_IsReadyForLogin = false;
    SetLoginControls(false);
    if (Ui::UIButton* skip = btnSkipIntro.Resolve(*this))
        skip->GetGameObject().SetActive(true);
}

void Login::ShowLogin()
{
    m_IsReadyForLogin = true;
    SetLoginControls(true);
    if (Ui::UIButton* skip = btnSkipIntro.Resolve(*this))
        skip->GetGameObject().SetActive(false);
}

// Ends the intro by hand. The logo is filled here because the routine may have left it part-way;
// ShowLogin then sets the flag on which a running PlayLogoAnimation stops at its next step.
void Login::SetAnimationFinished()
{
    if (UILoginSceneCameraCtrl* intro = IntroCamera())
        intro->SetAnimationFinished();
    if (Ui::UISprite* logo = spLogo.Resolve(*this))
        logo->SetFillAmount(1.0f);
    ShowLogin();
}

// Fills the logo step by step and then shows the controls. It needs m_IsReadyForLogin to be false;
// otherwise the first step fills the logo and ends the routine.
Engine::Routine Login::PlayLogoAnimation()
{
    Ui::UISprite* logo = spLogo.Resolve(*this);
    if (!logo)
        co_return;
    logo->GetGameObject().SetActive(true);
    logo->SetFillAmount(0.0f);
    float fill = 0.0f;
    for (;;) {
        co_await Engine::Wait::Seconds{c_LogoStepSeconds};
        // Resolved again after each wait, since the widget may have gone in the meantime.
        logo = spLogo.Resolve(*this);
        if (!logo)
            co_return;
        if (m_IsReadyForLogin) {
            // The intro was skipped meanwhile.
            logo->SetFillAmount(1.0f);
            co_return;
        }
        fill += c_LogoStep;
        logo->SetFillAmount(fill > 1.0f ? 1.0f : fill);
        // The test is strict, so a fill of exactly 1 waits one more step: with steps of 0.25 the
        // controls come on the fifth, at 1.25, which is shown as 1.
        if (fill > 1.0f) {
            ShowLogin();
            co_return;
        }
    }
}

// Shows a dialog with one button text and no action behind it. The message is formatted only when
// there are values to insert; otherwise the dictionary text goes out untouched.
void Login::SendDialog(std::int32_t descText, std::int32_t confirmText, const ObjectArray& insertName)
{
    std::string message = Dict(descText);
    if (!insertName.empty())
        message = StringFormat(message, insertName);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialog, message, Dict(confirmText), std::any(),
                                                       std::any(), MyAction<std::int32_t>(), false);
}
