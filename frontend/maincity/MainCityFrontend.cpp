#include "frontend/maincity/MainCityFrontend.h"

#include "frontend/maincity/Login.h"
#include "frontend/maincity/NotificationLogic.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

MainCityFrontend& MainCityFrontend::Instance()
{
    static MainCityFrontend s_Instance;
    return s_Instance;
}

void MainCityFrontend::InitNotificationLogic()
{
    if (NotificationLogic* logic = NotificationLogic::Instance())
        logic->Init();
}

bool MainCityFrontend::ShowToolkitLogin()
{
    if (!m_ToolkitLogin)
        return false;
    // The login scene's windows (the server list among them) as its scene
    // entry loads them, then the login screen itself, made on demand.
    if (QORUiRoot* root = QORUiRoot::Instance())
        root->ShowLogin();
    UIManager::Instance().ShowWindowByName(Login::c_WindowName);
    return true;
}
