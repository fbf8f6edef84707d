/*
 * Ties the name of each component class to its C++ type in the engine's registry, so that
 * templates naming them can be built. One function does all the work in a single pass and pulls in
 * the hall's registrations on the way. It keeps no state of its own; the result lives in
 * Engine::ComponentRegistry.
 */
#include "frontend/maincity/MainCityComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/maincity/CommonPlayerInfo.h"
#include "frontend/maincity/Login.h"
#include "frontend/maincity/LoginNotice.h"
#include "frontend/maincity/NewCorpsCreateGuide.h"
#include "frontend/maincity/NewCorpsGuides.h"
#include "frontend/maincity/NewCorpsJoinGuide.h"
#include "frontend/maincity/NewbieGuide.h"
#include "frontend/maincity/NewbieGuideManager.h"
#include "frontend/maincity/NickName.h"
#include "frontend/maincity/NotificationLogic.h"
#include "frontend/maincity/Option.h"
#include "frontend/maincity/SceneMusic.h"
#include "frontend/maincity/UIAccountLogin.h"
#include "frontend/maincity/UIChangeHero.h"
#include "frontend/maincity/UICommonTitle.h"
#include "frontend/maincity/UIEntrancePanel.h"
#include "frontend/maincity/UIExFinger_jianshi.h"
#include "frontend/maincity/UIExGuideDlg.h"
#include "frontend/maincity/UIGuideStartGame.h"
#include "frontend/maincity/UILoginSceneCameraCtrl.h"
#include "frontend/maincity/UIPurchaseButtons.h"
#include "frontend/maincity/UIServerItem.h"
#include "frontend/maincity/UIServerSelect.h"
#include "frontend/maincity/UISystemTip.h"

// The type is the template argument and the name a separate string, and the compiler does not
// compare the two. Each string here equals its class name; a misspelt one would still build, but
// the type would then be registered under the wrong name.
void RegisterMainCityComponents()
{
    Engine::ComponentRegistry::Register<Login>("Login");
    // The registered name is the component's, not the window's. They happen to agree for
    // LoginNotice, while Login is registered as "Login" although its window is called
    // "LoginPrefab".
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
    // The entrances' matching indicators are the hall's: the main city's
    // templates may load before the hall front-end exists.
    RegisterHallComponents();
    Engine::ComponentRegistry::Register<UIEntrancePanel>("UIEntrancePanel");
    Engine::ComponentRegistry::Register<UISystemTip>("UISystemTip");
    Engine::ComponentRegistry::Register<UICommonTitle>("UICommonTitle");
    Engine::ComponentRegistry::Register<UIShopButtonClick>("UIShopButtonClick");
    Engine::ComponentRegistry::Register<UISignButtonClick>("UISignButtonClick");
    Engine::ComponentRegistry::Register<UIReturnToMaincity>("UIReturnToMaincity");
    Engine::ComponentRegistry::Register<NewbieGuideManager>("NewbieGuideManager");
    Engine::ComponentRegistry::Register<NewbieGuide>("NewbieGuide");
    Engine::ComponentRegistry::Register<UIExGuideDlg>("UIExGuideDlg");
    Engine::ComponentRegistry::Register<UIExFinger_jianshi>("UIExFinger_jianshi");
    Engine::ComponentRegistry::Register<UIGuideStartGame>("UIGuideStartGame");
    Engine::ComponentRegistry::Register<NewCorpsCreateGuide>("NewCorpsCreateGuide");
    // Only the concrete corps guides are registered; their base CorpsGuideTrigger has no entry
    // here.
    Engine::ComponentRegistry::Register<NewCorpsJoinGuide>("NewCorpsJoinGuide");
    // Login reaches the intro camera through this type, so the login screen depends on this entry
    // as well as on its own.
    Engine::ComponentRegistry::Register<UILoginSceneCameraCtrl>("UILoginSceneCameraCtrl");
}
