#include "frontend/maincity/MainCityComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/maincity/Login.h"
#include "frontend/maincity/LoginNotice.h"
#include "frontend/maincity/NewCorpsGuides.h"
#include "frontend/maincity/NewbieGuide.h"
#include "frontend/maincity/NewbieGuideManager.h"
#include "frontend/maincity/NickName.h"
#include "frontend/maincity/UIAccountLogin.h"
#include "frontend/maincity/UIExFinger_jianshi.h"
#include "frontend/maincity/UIExGuideDlg.h"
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
    Engine::ComponentRegistry::Register<NewbieGuideManager>("NewbieGuideManager");
    Engine::ComponentRegistry::Register<NewbieGuide>("NewbieGuide");
    Engine::ComponentRegistry::Register<UIExGuideDlg>("UIExGuideDlg");
    Engine::ComponentRegistry::Register<UIExFinger_jianshi>("UIExFinger_jianshi");
    Engine::ComponentRegistry::Register<NewCorpsCreateGuide>("NewCorpsCreateGuide");
    Engine::ComponentRegistry::Register<NewCorpsJoinGuide>("NewCorpsJoinGuide");
}
