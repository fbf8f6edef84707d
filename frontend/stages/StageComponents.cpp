/*
 * Ties name strings to C++ component types for the stage windows and the smaller components used
 * inside them. RegisterStageComponents is a flat list of calls with no branches and no result, so
 * its whole effect lies in Engine::ComponentRegistry. Templates refer to the types by these names,
 * so it belongs before the first use of such a template.
 */
#include "frontend/stages/StageComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/stages/AchievementManager.h"
#include "frontend/stages/CombatFalse.h"
#include "frontend/stages/CombatWin.h"
#include "frontend/stages/FieldBossInfoManager.h"
#include "frontend/stages/FieldMapManager.h"
#include "frontend/stages/GameTask.h"
#include "frontend/stages/JieSuoDa.h"
#include "frontend/stages/ReviewAward.h"
#include "frontend/stages/SceneSelect.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/stages/TrialIntro.h"
#include "frontend/stages/TrialLobby.h"
#include "frontend/stages/TrialRuleIntro.h"
#include "frontend/stages/UICenterOnScene.h"
#include "frontend/stages/UICopyButtonClick.h"
#include "frontend/stages/UICurrentChapter.h"
#include "frontend/stages/UIScene.h"
#include "frontend/stages/UISceneAward.h"
#include "frontend/stages/UISceneIntroduce.h"
#include "frontend/stages/UISceneIntroduceSlot.h"
#include "frontend/stages/UISceneSelect.h"
#include "frontend/stages/UITaskGuide.h"
#include "frontend/stages/UITreasureEnding.h"
#include "frontend/stages/UITreasureMap.h"
#include "frontend/stages/UIVictoryPanel.h"
#include "frontend/stages/WipeoutAward.h"
#include "frontend/stages/WorldMap.h"

void RegisterStageComponents()
{
    // A new component needs its header included above, because Register takes the type itself as a
    // template argument, and a line of its own here. The compiler does not compare the string with
    // the type: renaming a class alone leaves the registered name as it was, and changing the
    // string alone breaks templates that still use the old one.
    Engine::ComponentRegistry::Register<UISceneSelect>("UISceneSelect");
    Engine::ComponentRegistry::Register<UICurrentChapter>("UICurrentChapter");
    Engine::ComponentRegistry::Register<UIScene>("UIScene");
    Engine::ComponentRegistry::Register<UICenterOnScene>("UICenterOnScene");
    Engine::ComponentRegistry::Register<UISceneIntroduce>("UISceneIntroduce");
    Engine::ComponentRegistry::Register<TaskAward>("TaskAward");
    // The text matches GameTask::c_WindowName only because both are spelled alike; changing one
    // does not change the other.
    Engine::ComponentRegistry::Register<GameTask>("GameTask");
    // The tab toggle shares GameTask.h with the window but is a component of its own, which
    // GameTask reaches through mainToggle and dailyToggle. It therefore needs its own name.
    Engine::ComponentRegistry::Register<TaskTypeToggle>("TaskTypeToggle");
    Engine::ComponentRegistry::Register<UITaskGuide>("UITaskGuide");
    Engine::ComponentRegistry::Register<TrialLobby>("TrialLobby");
    Engine::ComponentRegistry::Register<TrialUnit>("TrialUnit");
    Engine::ComponentRegistry::Register<TrialIntro>("TrialIntro");
    Engine::ComponentRegistry::Register<TrialRuleIntro>("TrialRuleIntro");
    Engine::ComponentRegistry::Register<TrialJinBi>("TrialJinBi");
    Engine::ComponentRegistry::Register<TrialShiLian>("TrialShiLian");
    Engine::ComponentRegistry::Register<TrialDefensive>("TrialDefensive");
    Engine::ComponentRegistry::Register<TrialSiege>("TrialSiege");
    Engine::ComponentRegistry::Register<AchievementManager>("AchievementManager");
    Engine::ComponentRegistry::Register<AchievementItemManager>("AchievementItemManager");
    Engine::ComponentRegistry::Register<SnorrowDetailItemManager>("SnorrowDetailItemManager");
    Engine::ComponentRegistry::Register<BroadDetailItemManager>("BroadDetailItemManager");
    Engine::ComponentRegistry::Register<WorldMap>("WorldMap");
    Engine::ComponentRegistry::Register<FieldMapManager>("FieldMapManager");
    Engine::ComponentRegistry::Register<FieldMapButtonEvents>("FieldMapButtonEvents");
    Engine::ComponentRegistry::Register<FieldBossInfoManager>("FieldBossInfoManager");
    Engine::ComponentRegistry::Register<FieldBossInfoButtonEvents>("FieldBossInfoButtonEvents");
    Engine::ComponentRegistry::Register<FieldChangeButtonEvents>("FieldChangeButtonEvents");
    Engine::ComponentRegistry::Register<UISceneAward>("UISceneAward");
    Engine::ComponentRegistry::Register<UISceneIntroduceSlot>("UISceneIntroduceSlot");
    Engine::ComponentRegistry::Register<ReviewAward>("ReviewAward");
    Engine::ComponentRegistry::Register<WipeoutAward>("WipeoutAward");
    Engine::ComponentRegistry::Register<UIVictoryPanel>("UIVictoryPanel");
    Engine::ComponentRegistry::Register<CombatWin>("CombatWin");
    Engine::ComponentRegistry::Register<CombatFalse>("CombatFalse");
    // The scene ids 1, 2 and 3 are only defaults; ReadWindowFields can replace them with the
    // template's values.
    Engine::ComponentRegistry::Register<SceneSelect>("SceneSelect");
    // Not a window: JieSuoDa derives straight from Engine::Component and takes its fields through
    // ReadFields, where SceneSelect uses ReadWindowFields.
    Engine::ComponentRegistry::Register<JieSuoDa>("JieSuoDa");
    Engine::ComponentRegistry::Register<UICopyButtonClick>("UICopyButtonClick");
    Engine::ComponentRegistry::Register<UITreasureMap>("UITreasureMap");
    Engine::ComponentRegistry::Register<UITreasureButton>("UITreasureButton");
    Engine::ComponentRegistry::Register<UITreasurePlayerInfo>("UITreasurePlayerInfo");
    Engine::ComponentRegistry::Register<UITreasureSlot>("UITreasureSlot");
    Engine::ComponentRegistry::Register<UITreasureEnding>("UITreasureEnding");
}
