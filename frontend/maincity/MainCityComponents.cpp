#include "frontend/maincity/MainCityComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/maincity/CommonPlayerInfo.h"
#include "frontend/maincity/Login.h"
#include "frontend/maincity/LoginNotice.h"
#include "frontend/maincity/NickName.h"
#include "frontend/maincity/UIAccountLogin.h"
#include "frontend/maincity/UIServerItem.h"
#include "frontend/maincity/UIServerSelect.h"

void RegisterMainCityComponents()
{
    Engine::ComponentRegistry::Register<Login>("Login");
    Engine::ComponentRegistry::Register<LoginNotice>("LoginNotice");
    Engine::ComponentRegistry::Register<UIAccountLogin>("UIAccountLogin");
    Engine::ComponentRegistry::Register<UIServerSelect>("UIServerSelect");
    Engine::ComponentRegistry::Register<UIServerItem>("UIServerItem");
    Engine::ComponentRegistry::Register<UIServerItemContainer>("UIServerItemContainer");
    Engine::ComponentRegistry::Register<NickName>("NickName");
    Engine::ComponentRegistry::Register<CommonPlayerInfo>("CommonPlayerInfo");
}
