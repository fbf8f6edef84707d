#include "frontend/maincity/MainCityFrontend.h"

#include "frontend/maincity/Login.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"

MainCityFrontend& MainCityFrontend::Instance()
{
    static MainCityFrontend s_Instance;
    return s_Instance;
}

bool MainCityFrontend::ShowToolkitLogin()
{
    // The login scene's windows (the server list among them) as its scene
    // entry loads them, then the login screen itself, made on demand.
    if (QORUiRoot* root = QORUiRoot::Instance())
        root->ShowLogin();
    UIManager::Instance().ShowWindowByName(Login::c_WindowName);
    return true;
}
