/*
 * Links each component class listed here to the string under which the engine's registry knows it,
 * in one function of plain calls with no state of its own. Each string equals its class name
 * letter for letter, though the compiler does not check that the two agree.
 */
#include "frontend/toolkitui/ToolkitUiComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/toolkitui/CloseButton.h"
#include "frontend/toolkitui/CloseOnClick.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/toolkitui/ErrorTipHelper.h"
#include "frontend/toolkitui/GetNewAchievement.h"
#include "frontend/toolkitui/GetNewThings.h"
#include "frontend/toolkitui/ItemClick.h"
#include "frontend/toolkitui/LevelUp.h"
#include "frontend/toolkitui/LoadTweens.h"
#include "frontend/toolkitui/MainCityTopTween.h"
#include "frontend/toolkitui/MapTip.h"
#include "frontend/toolkitui/MiniMapButtonEvents.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/ReturnBack.h"
#include "frontend/toolkitui/ScreenScrollTip.h"
#include "frontend/toolkitui/TweenController.h"
#include "frontend/toolkitui/UIConnect.h"
#include "frontend/toolkitui/UIGridForQOR.h"
#include "frontend/toolkitui/UIGuideDlg.h"
#include "frontend/toolkitui/UIGuideHandScript.h"
#include "frontend/toolkitui/UIGuideScript.h"
#include "frontend/toolkitui/UINewMassageManager.h"
#include "frontend/toolkitui/UINicknamePanel.h"
#include "frontend/toolkitui/UIParticleRenderQ.h"
#include "frontend/toolkitui/UIPlaySoundInvoke.h"
#include "frontend/toolkitui/UIPlayerInfo.h"
#include "frontend/toolkitui/UIProgressBarLable.h"
#include "frontend/toolkitui/UIScreenTip.h"
#include "frontend/toolkitui/YesOrNot.h"

// A new component needs its header included above and a line here. The strings are keys used by
// data: renaming a C++ class can leave its string alone, while changing a string breaks templates
// that still use the old one.
void RegisterToolkitUiComponents()
{
    Engine::ComponentRegistry::Register<Dialog>("Dialog");
    Engine::ComponentRegistry::Register<YesOrNot>("YesOrNot");
    Engine::ComponentRegistry::Register<ErrorTipHelper>("ErrorTipHelper");
    Engine::ComponentRegistry::Register<LoadTweens>("LoadTweens");
    Engine::ComponentRegistry::Register<TweenController>("TweenController");
    Engine::ComponentRegistry::Register<QORUiRoot>("QORUiRoot");
    // This names the component class. The window that carries it goes by another name, "Connect",
    // which UIConnect keeps in c_WindowName.
    Engine::ComponentRegistry::Register<UIConnect>("UIConnect");
    Engine::ComponentRegistry::Register<UIScreenTip>("UIScreenTip");
    // This one derives straight from Engine::Component, while TweenController, UIConnect and
    // UIGuideDlg derive from WindowBase.
    Engine::ComponentRegistry::Register<UIGridForQOR>("UIGridForQOR");
    // The grid's score order finds this component on a child with GetComponent and reads its ID
    // and fightScoreChange.
    Engine::ComponentRegistry::Register<ItemClick>("ItemClick");
    // One class serves three windows: "GuideDialog", "GuideDlg" and "GuideDlgRight".
    Engine::ComponentRegistry::Register<UIGuideDlg>("UIGuideDlg");
    Engine::ComponentRegistry::Register<UIGuideHandScript>("UIGuideHandScript");
    Engine::ComponentRegistry::Register<UIGuideScript>("UIGuideScript");
    Engine::ComponentRegistry::Register<CloseButton>("CloseButton");
    Engine::ComponentRegistry::Register<CloseOnClick>("CloseOnClick");
    Engine::ComponentRegistry::Register<ReturnBack>("ReturnBack");
    Engine::ComponentRegistry::Register<UIParticleRenderQ>("UIParticleRenderQ");
    // The key is spelled "Lable", as the class is; templates have to match it as it stands.
    Engine::ComponentRegistry::Register<UIProgressBarLable>("UIProgressBarLable");
    Engine::ComponentRegistry::Register<UIPlaySoundInvoke>("UIPlaySoundInvoke");
    Engine::ComponentRegistry::Register<UINewMassageManager>("UINewMassageManager");
    Engine::ComponentRegistry::Register<UINicknamePanel>("UINicknamePanel");
    Engine::ComponentRegistry::Register<MapTip>("MapTip");
    Engine::ComponentRegistry::Register<MainCityTopTween>("MainCityTopTween");
    Engine::ComponentRegistry::Register<GetNewThings>("GetNewThings");
    Engine::ComponentRegistry::Register<GetNewAchievement>("GetNewAchievement");
    Engine::ComponentRegistry::Register<LevelUp>("LevelUp");
    Engine::ComponentRegistry::Register<MiniMapButtonEvents>("MiniMapButtonEvents");
    Engine::ComponentRegistry::Register<UIPlayerInfo>("UIPlayerInfo");
    Engine::ComponentRegistry::Register<ScreenScrollTip>("ScreenScrollTip");
}
