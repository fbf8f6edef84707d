#pragma once
// What the root object and the hall's routing call of the main-city and
// login front-end (IMainCity).  Always wired by the composition root (the
// local notifications run under either login); the toolkit login opens
// only when the toolkit front-end was chosen at start, the hall's
// otherwise.  Main thread.

#include "frontend/Interfaces/IMainCity.h"

class MainCityFrontend final : public IMainCity {
public:
    static MainCityFrontend& Instance();

    // The notification component of the root object (NotificationLogic).
    void InitNotificationLogic() override;
    // Loads the login scene's windows and shows "LoginPrefab" when the
    // toolkit login was chosen; false otherwise, and the hall's login opens.
    bool ShowToolkitLogin() override;

    void SetToolkitLogin(bool toolkit) { m_ToolkitLogin = toolkit; }
    bool ToolkitLogin() const { return m_ToolkitLogin; }

    static constexpr const char* c_IntroCamera = "2_loading_xiangji";
    static constexpr const char* c_IntroCameraTemplate = "UI/Login/LoginIntroCamera";

private:
    // Makes the login scene's intro camera unless the scene has one.
    static void StartIntro();

    bool m_ToolkitLogin = false;
};
