#include "frontend/maincity/MainCityFrontend.h"

#include "frontend/maincity/Login.h"
#include "frontend/toolkitui/UIManager.h"

MainCityFrontend& MainCityFrontend::Instance()
{
    static MainCityFrontend s_Instance;
    return s_Instance;
}

bool MainCityFrontend::ShowToolkitLogin()
{
    UIManager::Instance().ShowWindowByName(Login::c_WindowName);
    return true;
}
