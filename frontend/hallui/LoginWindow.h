#pragma once
// The hall's login window: works out the device identity and hands it to
// the lobby client, lets the player pick a server of the server table,
// starts the direct login on the play button (then locks the button for
// 3 s), shows the login failures as dialogs and gives way to the main hall
// once the role has entered.  The login itself is the lobby client's.
//
// The device identity is the account's only credential: it never reaches a
// log line (only where it came from and its length do), and the analytics
// account is the lobby's account id, registered after a successful login.
// Main thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/GridLayoutGroup.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"

// Where the platform's identities come from.  Start-up wires the platform
// sign-in and the native device id; each answers empty when it has none.
struct LoginIdentitySources {
    std::function<std::string()> NativePlayerId;
    std::function<std::string()> NativeDeviceId;
};

class LoginWindow : public UIWindow {
public:
    enum class AccountLoginResult : std::int32_t {
        Success = 0,
        FirstLogin = 1,
        Error = 2,
        Wait = 3,
        Banned = 4,
        AlreadyOnline = 5,
        Queueing = 6,
    };
    // Where the identity of this container came from.
    enum class IdentitySource { None, Platform, Stored, Native, RandomGuid };

    static constexpr const char* c_StoredIdKey = "vosk_plb_player_uid";
    static constexpr const char* c_LastServerKey = "LastLoginServerId";
    static constexpr float c_PlayLockSeconds = 3.0f;
    static constexpr const char* c_WaitText = "The server is busy, please wait.";
    static constexpr const char* c_QueueText = "You are in the queue to enter the server.";
    static constexpr const char* c_TimeoutText = "The login timed out, please try again.";
    static constexpr const char* c_SureCaption = "sure";
    static constexpr const char* c_AccountType = "registered";

    static void SetIdentitySources(LoginIdentitySources sources);
    static void ResetIdentitySources();
    // The device identity, shared by every login of the client: the platform
    // login's player id (never stored), else the stored one, else the native
    // device id or a new GUID, which is stored.  Says where it came from.
    static std::string DeviceIdentity(IdentitySource& source);

    std::span<const WidgetPath> WidgetPaths() const override;

    std::int32_t curSelectServerId() const { return m_CurSelectServerId; }
    // Also shows the server's name (empty without a row).
    void SetCurSelectServerId(std::int32_t id);
    IdentitySource identitySource() const { return m_IdentitySource; }
    bool IsPlayLocked() const { return m_PlayLockLeft > 0.0f; }

    void OnClickSelectServerBtn();
    void OnClickSelectServerCloseBtn();
    void OnClickPlayBtn();
    void OnClickNotiveBtn() { }
    void OnClickLanguageBtn() { }
    void OnRelogin(std::int32_t);
    void ResetPlayBtnState();

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFrame() override;

private:
    void ResolveDeviceIdentity();
    void OnLoginResult(std::int32_t result, const std::string& accountId);
    void OnLoginTimeout();
    void OnRoleEnterResult();
    void ShowDialog(const std::string& message, const MyAction<>& onSure);
    void SetPlayInteractable(bool interactable);

    Ui::WidgetRef<Ui::Image> m_CurSelectServerState;
    Ui::WidgetRef<Ui::Text> m_CurSelectServerName;
    Ui::WidgetRef<Ui::Button> m_SelectServerBtn;
    Ui::WidgetRef<Ui::Button> m_PlayBtn;
    Ui::WidgetRef<Ui::Button> m_NotiveBtn;
    Ui::WidgetRef<Ui::Button> m_LanguageBtn;
    Ui::WidgetRef<Ui::RectTransform> m_SelectServerPanel;
    Ui::WidgetRef<Ui::GridLayoutGroup> m_ServerGrid;
    Ui::WidgetRef<Ui::RectTransform> m_ServerItem;
    Ui::WidgetRef<Ui::Button> m_CloseBtn;

    std::int32_t m_CurSelectServerId = 0;
    std::string m_DeviceUniqueIdentifier;
    IdentitySource m_IdentitySource = IdentitySource::None;
    // Seconds of game time until the play button comes back; 0 when no
    // re-enabling is pending.
    float m_PlayLockLeft = 0.0f;
};
