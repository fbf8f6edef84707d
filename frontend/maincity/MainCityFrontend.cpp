#include "frontend/maincity/MainCityFrontend.h"

#include <string>

#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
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

void MainCityFrontend::StartIntro()
{
    // The login scene's intro camera plays its clip once; a login shown
    // again (after a failed connection) finds it finished and shows its
    // controls at once.
    if (Engine::GameObject::FindActive(c_IntroCamera))
        return;
    auto original = Engine::Resources::Load<Engine::ObjectTemplate>(c_IntroCameraTemplate);
    if (!original) {
        Engine::Console::LogWarning(std::string("Login: no intro camera template \"") + c_IntroCameraTemplate + "\"");
        return;
    }
    if (Engine::GameObject* camera = Engine::Instantiate(*original))
        camera->SetName(c_IntroCamera);
}

bool MainCityFrontend::ShowToolkitLogin()
{
    if (!m_ToolkitLogin)
        return false;
    // The login scene's windows (the server list among them) as its scene
    // entry loads them, then the login screen itself, made on demand.
    if (QORUiRoot* root = QORUiRoot::Instance())
        root->ShowLogin();
    StartIntro();
    UIManager::Instance().ShowWindowByName(Login::c_WindowName);
    return true;
}
