#include "frontend/maincity/MainCityComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/maincity/CommonPlayerInfo.h"
#include "frontend/maincity/Login.h"
#include "frontend/maincity/LoginNotice.h"
#include "frontend/maincity/NickName.h"
#include "frontend/maincity/NotificationLogic.h"
#include "frontend/maincity/Option.h"
#include "frontend/maincity/SceneMusic.h"
#include "frontend/maincity/UIAccountLogin.h"
#include "frontend/maincity/UIChangeHero.h"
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
    Engine::ComponentRegistry::Register<UIChangeHero>("UIChangeHero");
    Engine::ComponentRegistry::Register<CommonPlayerInfo>("CommonPlayerInfo");
    Engine::ComponentRegistry::Register<Option>("Option");
    Engine::ComponentRegistry::Register<NotificationLogic>("NotificationLogic");
    Engine::ComponentRegistry::Register<MusicController>("MusicController");
    Engine::ComponentRegistry::Register<HorseUnit>("HorseUnit");
    Engine::ComponentRegistry::Register<UIGetMainCameraInfo>("UIGetMainCameraInfo");
    Engine::ComponentRegistry::Register<CopySceneView>("CopySceneView");
    Engine::ComponentRegistry::Register<NewLevelUp>("NewLevelUp");
}
