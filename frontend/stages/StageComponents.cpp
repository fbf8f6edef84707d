#include "frontend/stages/StageComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/stages/CombatFalse.h"
#include "frontend/stages/CombatWin.h"
#include "frontend/stages/JieSuoDa.h"
#include "frontend/stages/SceneSelect.h"
#include "frontend/stages/UICenterOnScene.h"
#include "frontend/stages/ReviewAward.h"
#include "frontend/stages/UICopyButtonClick.h"
#include "frontend/stages/UICurrentChapter.h"
#include "frontend/stages/UIScene.h"
#include "frontend/stages/UISceneAward.h"
#include "frontend/stages/UISceneIntroduce.h"
#include "frontend/stages/UISceneIntroduceSlot.h"
#include "frontend/stages/UISceneSelect.h"
#include "frontend/stages/UIVictoryItem.h"
#include "frontend/stages/UIVictoryPanel.h"
#include "frontend/stages/WipeoutAward.h"

void RegisterStageComponents()
{
    Engine::ComponentRegistry::Register<UISceneSelect>("UISceneSelect");
    Engine::ComponentRegistry::Register<UICurrentChapter>("UICurrentChapter");
    Engine::ComponentRegistry::Register<UIScene>("UIScene");
    Engine::ComponentRegistry::Register<UICenterOnScene>("UICenterOnScene");
    Engine::ComponentRegistry::Register<UISceneIntroduce>("UISceneIntroduce");
    Engine::ComponentRegistry::Register<UISceneAward>("UISceneAward");
    Engine::ComponentRegistry::Register<UISceneIntroduceSlot>("UISceneIntroduceSlot");
    Engine::ComponentRegistry::Register<ReviewAward>("ReviewAward");
    Engine::ComponentRegistry::Register<WipeoutAward>("WipeoutAward");
    Engine::ComponentRegistry::Register<UIVictoryPanel>("UIVictoryPanel");
    Engine::ComponentRegistry::Register<UIVictoryItem>("UIVictoryItem");
    Engine::ComponentRegistry::Register<CombatWin>("CombatWin");
    Engine::ComponentRegistry::Register<CombatFalse>("CombatFalse");
    Engine::ComponentRegistry::Register<SceneSelect>("SceneSelect");
    Engine::ComponentRegistry::Register<JieSuoDa>("JieSuoDa");
    Engine::ComponentRegistry::Register<UICopyButtonClick>("UICopyButtonClick");
}
