#pragma once
// The toolkit login screen, the window "LoginPrefab": works out the device
// identity (the one the hall login uses too), shows the chosen server, sends
// the server address and the direct login to the lobby client, shows each
// login failure as one dialog and hands over to the role scene once the role
// list has arrived.  The front end chooses the role: the lobby client is told
// so before each login.
//
// The device identity is the account's only credential: it reaches neither a
// log line nor an event record (the event log gets the account id after the
// login).  Main thread only.

#include <cstdint>
#include <span>
#include <string>

#include "Common/Foundation/ObjectArray.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/WindowBase.h"

class ServerConfig;
class UILoginSceneCameraCtrl;

class Login : public WindowBase {
public:
    enum class AccountLoginResult : std::int32_t {
        Success = 0,
        Error = 2,
        Wait = 3,
        Banned = 4,
        AlreadyOnline = 5,
        Queueing = 6,
    };

    static constexpr const char* c_WindowName = "LoginPrefab";
    static constexpr const char* c_LastServerKey = "LastLoginServerId";
    static constexpr const char* c_LastLogicServerKey = "LastLoginLogicServerId";
    static constexpr float c_LoginBtnInterval = 5.0f;
    static constexpr float c_DurationForUpwards = 0.3f;
    static constexpr float c_DurationForDown = 0.3f;
    static constexpr float c_TweenOffset = 150.0f;
    static constexpr float c_LoginHintFade = 0.2f;
    static constexpr float c_LogoStep = 0.04f;
    static constexpr float c_LogoStepSeconds = 0.005f;
    // Texts of the string dictionary.
    static constexpr int c_ConfirmText = 4;
    static constexpr int c_MaintenanceText = 33;
    static constexpr int c_ServerJoinText = 201;
    static constexpr int c_LoginFailedText = 208;
    static constexpr int c_BannedText = 209;
    static constexpr int c_AlreadyOnlineText = 210;
    static constexpr int c_RetryText = 211;
    static constexpr int c_WaitText = 212;
    static constexpr int c_StopText = 213;
    static constexpr int c_TimeoutText = 214;

    Login()
        : WindowBase(WindowFamily::Toolkit)
    { }
    Login(const Login& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    std::int32_t ServerId() const { return m_ServerId; }
    std::int32_t LogicServerId() const { return m_LogicServerId; }
    bool IsReadyForLogin() const { return m_IsReadyForLogin; }
    bool IsLoginButtonEnabled() const { return m_EnableLoginButton; }

    void SetCurrentServer(std::int32_t serverId);
    void SetCurrentLogicServer(std::int32_t serverId) { m_LogicServerId = serverId; }
    static std::string GetServerState(const ServerConfig& cfg);
    bool CheckCanLogin(std::int32_t state);

    // The layout's buttons.
    void OnLoginButtonClick();
    void OnChangeServer();
    void OpenNotice();
    void ChangeButtonClick();
    void AccountLogoutBtnClicked();

    // The server window's calls.
    void TweenAlphaLoginHint(float from, float to);
    void TweenDownServerBtn();

    // Display state of the intro.
    void InitLogin();
    void ShowLogin();
    void EnableLoginUI(bool enable);
    // The skip: the intro camera's clip jumps to its end, the logo is full.
    void SetAnimationFinished();
    Engine::Routine PlayLogoAnimation();

    void SendDialog(std::int32_t descText, std::int32_t confirmText, const ObjectArray& insertName = {});

    Ui::WidgetRef<Ui::UILabel> lblServerName;
    Ui::WidgetRef<Ui::UISprite> serverState;
    Ui::WidgetRef<Ui::UIButton> goServerBtn;
    Ui::WidgetRef<Engine::Transform> goLoginHint;
    Ui::WidgetRef<Ui::UISprite> spLogo;
    Ui::WidgetRef<Ui::UILabel> lblStartNotice;
    Ui::WidgetRef<Ui::UIButton> btnLogin;
    Ui::WidgetRef<Ui::UIButton> btnNotice;
    Ui::WidgetRef<Ui::UIButton> btnChange;
    Ui::WidgetRef<Ui::UIButton> btnLogout;
    // Covers the screen while the intro plays: a tap skips it.
    Ui::WidgetRef<Ui::UIButton> btnSkipIntro;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;

private:
    void ResolveDevice();
    UILoginSceneCameraCtrl* IntroCamera() const;
    void OnLoginResult(std::int32_t result, const std::string& accountId);
    void OnLoginTimeout();
    void OnRoleListResult(bool isSuccess);
    void OnRelogin();
    void OnStopLogin();
    void StartLogin();
    void ShowResultDialog(std::int32_t message, std::int32_t caption, MyAction<std::int32_t> callback);
    void SetLoginControls(bool shown);
    bool LockElapsed() const;

    std::int32_t m_ServerId = 0;
    std::int32_t m_LogicServerId = 1;
    bool m_EnableLoginButton = true;
    // The game time of the press that locked the login button.
    double m_LoginLockedAt = 0.0;
    bool m_IsReadyForLogin = false;
    std::string m_CameraObjName = "2_loading_xiangji";
};
