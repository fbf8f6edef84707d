/*
 * Carries a login from the device identity to the hall. OnInitMenu wires the buttons and the
 * result topics, then publishes the identity with the client version; OnOpened restores the last
 * server, and the play button publishes that server's address followed by the direct login. The
 * outcome comes back through the subscribed topics: a failed login becomes a dialog, while a role
 * that has entered closes this window and opens the hall windows. The handlers share the chosen
 * server id and the play lock, which OnFrame counts down. The identity sources are static and must
 * be wired before OnInitMenu asks for them.
 */
#include "frontend/hallui/LoginWindow.h"

#include <cstdio>
#include <exception>
#include <random>
#include <utility>

#include "Client/ApplicationConfig.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Native/Analytics.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/UIController.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/resupdate/ResUpdateControler.h"

namespace {

LoginIdentitySources& Sources()
{
    // Built on first use, so SetIdentitySources can be called during start-up whatever the order
    // in which other static objects are built.
    static LoginIdentitySources s_Sources;
    return s_Sources;
}

// A sourced identity; an unwired source is said once in the log, so that a
// missing wire never passes silently.
std::string FromSource(const std::function<std::string()>& source, const char* name)
{
    if (source)
        return source();
    static bool s_Said = false;
    if (!s_Said) {
        s_Said = true;
        LogicSystem::LogicErrorLog("LoginWindow: the platform identity source {0} is not wired", std::string(name));
    }
    // An unwired source answers like one without an identity, so DeviceIdentity moves on to its
    // next choice.
    return {};
}

// A fresh GUID, 36 characters of lower-case hexadecimal with hyphens.
std::string NewGuid()
{
    std::random_device device;
    // Two 32-bit draws from the device form the 64-bit seed, one in the upper half and one in the
    // lower.
    std::mt19937_64 random((std::uint64_t(device()) << 32) ^ device());
    const std::uint64_t high = random();
    const std::uint64_t low = random();
    unsigned char bytes[16];
    for (int i = 0; i < 8; ++i) {
        // Most significant byte first: i = 0 shifts by 56 and takes the top byte, i = 7 shifts by
        // 0 and takes the lowest.
        bytes[i] = static_cast<unsigned char>(high >> (56 - 8 * i));
        bytes[8 + i] = static_cast<unsigned char>(low >> (56 - 8 * i));
    }
    // Replaces only the upper four bits: 0xa7 becomes 0x07 and then 0x47, so the third group of
    // the text starts with 4.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0f) | 0x40);  // version 4
    // Sets the top two bits to 10 and keeps the other six: 0xff becomes 0x3f and then 0xbf, so the
    // fourth group starts with 8, 9, a or b.
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3f) | 0x80);  // variant 1
    static constexpr char c_Hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 16; ++i) {
        // The hyphens before bytes 4, 6, 8 and 10 split the 32 digits into groups of 8, 4, 4, 4
        // and 12, which makes the 36 characters reserved above.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += '-';
        text += c_Hex[bytes[i] >> 4];
        text += c_Hex[bytes[i] & 0x0f];
    }
    return text;
}

// Only where the identity came from and how long it is: the identity is
// the account's only login credential, so writing it into the log would let
// anyone who reads the log (a shared bug report) log in as the player.
void LogIdentity(const char* source, const std::string& id)
{
    LogicSystem::LogicLog("LoginWindow: device identity from {0}, {1} characters", std::string(source),
                          static_cast<std::int32_t>(id.size()));
}

std::string ClientVersion()
{
    const auto& info = ResUpdateControler::ClientVersionInfo;
    // Either pointer may be unset; the version is then reported as empty.
    if (!info || !info->Version)
        return {};
    return info->Version->GetVersionStr();
}

}

// Replaces both sources at once: a member left empty in the argument counts as unwired from then
// on.
void LoginWindow::SetIdentitySources(LoginIdentitySources sources) { Sources() = std::move(sources); }
void LoginWindow::ResetIdentitySources() { Sources() = {}; }

std::span<const WidgetPath> LoginWindow::WidgetPaths() const
{
    using W = LoginWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_CurSelectServerState>("curSelectServerPanel/curServerState", O),
        Widget<&W::m_CurSelectServerName>("curSelectServerPanel/curSelectServerName", R),
        Widget<&W::m_SelectServerBtn>("curSelectServerPanel", R),
        Widget<&W::m_PlayBtn>("playBtn", R),
        Widget<&W::m_NotiveBtn>("noticeBtn", O),
        Widget<&W::m_LanguageBtn>("languageBtn", O),
        Widget<&W::m_SelectServerPanel>("selectServerPanel", R),
        Widget<&W::m_ServerGrid>("selectServerPanel/bg/serverListPanel", R),
        Widget<&W::m_ServerItem>("model/serverItem", R),
        Widget<&W::m_CloseBtn>("selectServerPanel/bg/tittlePanel/closeBtn", R),
    };
    return s_Widgets;
}

void LoginWindow::OnInitMenu()
{
    // Each widget is tested on its own, so an absent one costs only its own listener.
    if (auto* button = m_SelectServerBtn.Resolve(*this))
        button->OnClick().SetListener(
            [this] { Guarded("OnClickSelectServerBtn", [this] { OnClickSelectServerBtn(); }); });
    if (auto* button = m_PlayBtn.Resolve(*this))
        button->OnClick().SetListener([this] { Guarded("OnClickPlayBtn", [this] { OnClickPlayBtn(); }); });
    if (auto* button = m_NotiveBtn.Resolve(*this))
        button->OnClick().SetListener([this] { OnClickNotiveBtn(); });
    if (auto* button = m_LanguageBtn.Resolve(*this))
        button->OnClick().SetListener([this] { OnClickLanguageBtn(); });
    if (auto* button = m_CloseBtn.Resolve(*this))
        button->OnClick().SetListener([this] { OnClickSelectServerCloseBtn(); });
    // The template row is hidden here; OnClickSelectServerBtn uses it as the model for the grid's
    // children.
    if (auto* model = m_ServerItem.Resolve(*this))
        model->GetGameObject().SetActive(false);

    // Subscribed before the device info is published below, so that even an immediate answer finds
    // its handler.
    Subscribe(GfxTopics::GeLoginResult,
              [this](std::int32_t result, const std::string& accountId) { OnLoginResult(result, accountId); });
    Subscribe(GfxTopics::GeLoginTimeout, [this] { OnLoginTimeout(); });
    Subscribe(GfxTopics::GeRoleEnterResult, [this] { OnRoleEnterResult(); });

    // Has to come before the two calls below, which both send the identifier filled in here.
    ResolveDeviceIdentity();
    const std::string version = ClientVersion();
    LogicSystem::PublishLogicEvent(LogicTopics::GeDeviceInfo, m_DeviceUniqueIdentifier, version, "all");
    NormLog::Instance().UpdateDeviceidAndVersion(m_DeviceUniqueIdentifier, version);
}

void LoginWindow::ResolveDeviceIdentity() { m_DeviceUniqueIdentifier = DeviceIdentity(m_IdentitySource); }

std::string LoginWindow::DeviceIdentity(IdentitySource& source)
{
    // Returned without touching the preferences, so an id stored earlier survives and is used
    // again when the platform login has none.
    if (std::string id = FromSource(Sources().NativePlayerId, "NativePlayerId"); !id.empty()) {
        source = IdentitySource::Platform;
        LogIdentity("the platform login", id);
        return id;
    }
    // An existing key ends the search. The native id is not even asked for, so a later change of
    // it does not change the account.
    if (Engine::Preferences::HasKey(c_StoredIdKey)) {
        std::string id = Engine::Preferences::GetString(c_StoredIdKey);
        source = IdentitySource::Stored;
        LogIdentity("the stored preference", id);
        return id;
    }
    // Nothing stored yet: whichever id is used now is stored, so that the
    // next run logs in as the same account.
    std::string id = FromSource(Sources().NativeDeviceId, "NativeDeviceId");
    // Assumed native at first, then corrected to RandomGuid below when the native id turns out
    // empty.
    source = IdentitySource::Native;
    if (id.empty()) {
        id = NewGuid();
        source = IdentitySource::RandomGuid;
        LogIdentity("a random guid", id);
    } else {
        LogIdentity("the native device id", id);
    }
    // Reached only for a native or random id. A failed save is just logged: the id still serves
    // this run, but the next run may not find it and would have to choose again.
    Engine::Preferences::SetString(c_StoredIdKey, id);
    if (!Engine::Preferences::Save())
        LogicSystem::LogicErrorLog("LoginWindow: the device identity could not be stored");
    return id;
}

void LoginWindow::OnOpened()
{
    if (auto* panel = m_SelectServerPanel.Resolve(*this))
        panel->GetGameObject().SetActive(false);
    // With no server remembered the id is 0. If the table has no row for it, the name is empty and
    // the play button publishes nothing until a server is picked.
    SetCurSelectServerId(Engine::Preferences::GetInt(c_LastServerKey, 0));
    ResetPlayBtnState();
}

// Drops a running countdown; the next OnOpened makes the button clickable again.
void LoginWindow::OnClosed() { m_PlayLockLeft = 0.0f; }

void LoginWindow::OnFrame()
{
    // Nothing is pending at 0, so the button is not re-enabled on every frame.
    if (m_PlayLockLeft <= 0.0f)
        return;
    // With frames of 0.5 s the 3 s lock ends on the sixth frame. ResetPlayBtnState also clears any
    // overshoot below zero.
    m_PlayLockLeft -= Engine::Time::DeltaTime();
    if (m_PlayLockLeft <= 0.0f)
        ResetPlayBtnState();
}

void LoginWindow::SetCurSelectServerId(std::int32_t id)
{
    // The id is kept even without a row, so OnClickPlayBtn has to look the row up again.
    m_CurSelectServerId = id;
    const ServerConfig* row = ServerConfigProvider::Instance().GetDataById(id);
    if (auto* label = m_CurSelectServerName.Resolve(*this))
        label->SetText(row ? row->ServerName : std::string());
}

void LoginWindow::OnClickSelectServerBtn()
{
    auto* panel = m_SelectServerPanel.Resolve(*this);
    auto* grid = m_ServerGrid.Resolve(*this);
    auto* model = m_ServerItem.Resolve(*this);
    // Tested before the panel is shown, so a missing grid or template does not leave an empty
    // panel open.
    if (!panel || !grid || !model)
        return;
    panel->GetGameObject().SetActive(true);
    const ServerConfigProvider& servers = ServerConfigProvider::Instance();
    Extensions::SetGridlayoutChildItem(*grid, model->GetGameObject(), servers.GetDataCount(),
                                       [this, &servers](Engine::GameObject& item, int index) {
                                           // The index is a position in the table, not a server
                                           // id; the row supplies the id that the rest of the
                                           // window works with.
                                           const ServerConfig* row = servers.GetDataByIndex(index);
                                           if (!row)
                                               return;
                                           if (Engine::Transform* name = item.GetTransform().Find("serverName"))
                                               if (auto* label = name->GetGameObject().GetComponent<Ui::Text>())
                                                   label->SetText(row->ServerName);
                                           if (auto* button = item.GetComponent<Ui::Button>()) {
                                               // Copied by value, so a later click needs neither
                                               // the row nor its index.
                                               const std::int32_t serverId = row->ServerId;
                                               button->OnClick().SetListener([this, serverId] {
                                                   SetCurSelectServerId(serverId);
                                                   OnClickSelectServerCloseBtn();
                                               });
                                           }
                                       });
}

void LoginWindow::OnClickSelectServerCloseBtn()
{
    if (auto* panel = m_SelectServerPanel.Resolve(*this))
        panel->GetGameObject().SetActive(false);
}

void LoginWindow::SetPlayInteractable(bool interactable)
{
    if (auto* button = m_PlayBtn.Resolve(*this))
        Extensions::SetButtonInteractable(*button, interactable);
}

void LoginWindow::OnClickPlayBtn()
{
    if (IsPlayLocked())
        return;
    // The lock starts before the server is looked up, so a click without a valid row holds the
    // button too. OnLoginResult does not shorten it; it runs out with time or ends with the
    // window.
    SetPlayInteractable(false);
    m_PlayLockLeft = c_PlayLockSeconds;
    const ServerConfig* row = ServerConfigProvider::Instance().GetDataById(m_CurSelectServerId);
    if (!row)
        return;
    NormLog::Instance().Record(static_cast<std::int32_t>(GameEventCode::StartLogin));
    // Stored on play, not on picking, so browsing the list leaves the remembered server alone.
    // OnOpened reads it back.
    Engine::Preferences::SetInt(c_LastServerKey, m_CurSelectServerId);
    if (!Engine::Preferences::Save())
        LogicSystem::LogicErrorLog("LoginWindow: the last server could not be stored");
    std::string address = "ws://" + row->NodeIp + ":" + std::to_string(row->NodePort);
    // The order matters: the login event carries no server, so the choice has to go out first.
    LogicSystem::PublishLogicEvent(LogicTopics::GeSelectServer, std::move(address), m_CurSelectServerId);
    LogicSystem::PublishLogicEvent(LogicTopics::GeDirectLogin);
}

void LoginWindow::ResetPlayBtnState()
{
    m_PlayLockLeft = 0.0f;
    SetPlayInteractable(true);
}

// Repeats the request only: the argument is ignored, no server is sent and the play lock is
// untouched.
void LoginWindow::OnRelogin(std::int32_t) { LogicSystem::PublishLogicEvent(LogicTopics::GeDirectLogin); }

void LoginWindow::ShowDialog(const std::string& message, const MyAction<>& onSure)
{
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowDialogHall, ConfirmType::Sure, message,
                                                       MyAction<>(), onSure, std::string(), std::string(c_SureCaption));
}

void LoginWindow::OnLoginResult(std::int32_t result, const std::string& accountId)
{
    const auto record = [] { NormLog::Instance().Record(static_cast<std::int32_t>(GameEventCode::VerifyResult)); };
    // Confirming the Wait or Queueing dialog publishes GeStopLogin; the other dialogs get an empty
    // action.
    const MyAction<> stopLogin([] { LogicSystem::PublishLogicEvent(LogicTopics::GeStopLogin); });
    // The enumeration has a fixed 32-bit type, so any received number can be cast. FirstLogin,
    // Error and unknown numbers fall to the default dialog.
    switch (static_cast<AccountLoginResult>(result)) {
    case AccountLoginResult::Success: {
        // The user id is set before the result is recorded. This case records for itself because
        // it returns before the shared call at the end.
        NormLog::Instance().UpdateUserid(accountId);
        record();
        // The analytics account is the lobby's account id, registered here
        // rather than on the play button: the device identity is the login
        // credential, and handing it to the analytics SDK would give it to a
        // third party; the account id is known only from this result.
        const std::string& appId = ApplicationConfig::Instance().AnalyticsAppId();
        if (!appId.empty()) {
            // An exception here is logged and goes no further, so analytics cannot spoil a login
            // that has already succeeded.
            try {
                Native::Analytics::SetAccount({accountId, c_AccountType, std::to_string(m_CurSelectServerId)});
            } catch (const std::exception& e) {
                LogicSystem::LogicErrorLog("Direct Login: {0}", std::string(e.what()));
            }
        }
        return;
    }
    case AccountLoginResult::Wait:
        ShowDialog(c_WaitText, stopLogin);
        break;
    case AccountLoginResult::Queueing:
        ShowDialog(c_QueueText, stopLogin);
        break;
    case AccountLoginResult::Banned:
        ShowDialog(StrDictionaryProvider::Instance().GetDictString(209), {});
        break;
    case AccountLoginResult::AlreadyOnline:
        ShowDialog(StrDictionaryProvider::Instance().GetDictString(210), {});
        break;
    default:
        ShowDialog(StrDictionaryProvider::Instance().GetDictString(208), {});
        break;
    }
    record();
}

void LoginWindow::OnLoginTimeout() { ShowDialog(c_TimeoutText, {}); }

void LoginWindow::OnRoleEnterResult()
{
    // The window leaves on the role's entry, not on the login result: Success alone keeps it open.
    Close();
    UIController& controller = UIController::Instance();
    controller.OpenUI("MainWindow");
    controller.OpenUI("SlotShowWindow");
}
