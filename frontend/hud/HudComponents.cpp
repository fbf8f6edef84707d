/*
 * Ties the HUD's component classes to the names under which the engine's component registry knows
 * them, in a single function that has to run before anything asks the registry for one of these
 * components by name.
 */
#include "frontend/hud/HudComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/hud/AttrackEffect.h"
#include "frontend/hud/BloodAnimation.h"
#include "frontend/hud/BloodAnimationScript.h"
#include "frontend/hud/BossEncounter.h"
#include "frontend/hud/BossHealthBar.h"
#include "frontend/hud/BubbleDialog.h"
#include "frontend/hud/ChainBeat.h"
#include "frontend/hud/ChangJingEffect.h"
#include "frontend/hud/CriticalDamage.h"
#include "frontend/hud/DamageForAddHero.h"
#include "frontend/hud/DamageForCutHero.h"
#include "frontend/hud/DefenseEffect.h"
#include "frontend/hud/EXVisible.h"
#include "frontend/hud/EndShieldScore.h"
#include "frontend/hud/EvaluateChain.h"
#include "frontend/hud/FightScoreChange.h"
#include "frontend/hud/GunChange.h"
#include "frontend/hud/HeroChange.h"
#include "frontend/hud/HeroNumber.h"
#include "frontend/hud/HeroPanel.h"
#include "frontend/hud/MPVEprogress.h"
#include "frontend/hud/MasterMonsterHealthBar.h"
#include "frontend/hud/MonsterHealthBar.h"
#include "frontend/hud/MonsterPrePower.h"
#include "frontend/hud/MpveCombatFail.h"
#include "frontend/hud/NewCorpsBattleBossHpBar.h"
#include "frontend/hud/PalmHit.h"
#include "frontend/hud/PveFightInfo.h"
#include "frontend/hud/Quit.h"
#include "frontend/hud/Relive.h"
#include "frontend/hud/SceneListenEffect.h"
#include "frontend/hud/SceneName.h"
#include "frontend/hud/SceneUnlockEffect.h"
#include "frontend/hud/Sheild.h"
#include "frontend/hud/SkillBar.h"
#include "frontend/hud/SkillIcon.h"
#include "frontend/hud/SkillUnlockEffect.h"
#include "frontend/hud/SkipStory.h"
#include "frontend/hud/SmallMonsterHealthBar.h"
#include "frontend/hud/StageClear.h"
#include "frontend/hud/StageClearEffect.h"
#include "frontend/hud/StoryDlgPanel.h"
#include "frontend/hud/TitleFillIn.h"
#include "frontend/hud/UIAutoFight.h"
#include "frontend/hud/UIJinBiPlayerItem.h"
#include "frontend/hud/UIJinBiVictoryPanel.h"
#include "frontend/hud/UIMpveVictoryPanel.h"
#include "frontend/hud/UISummonPartner.h"
#include "frontend/hud/UIVictoryItem.h"
#include "frontend/hud/UiPortal.h"
#include "frontend/hud/hpBar.h"

// Each string spells its class's name letter for letter, but the compiler checks only the template
// argument, so a mistyped string still builds. No class and no string appears twice. A new
// component needs its header included above and its own line here.
void RegisterHudComponents()
{
    Engine::ComponentRegistry::Register<BloodAnimationScript>("BloodAnimationScript");
    Engine::ComponentRegistry::Register<BloodAnimation>("BloodAnimation");
    Engine::ComponentRegistry::Register<CriticalDamage>("CriticalDamage");
    Engine::ComponentRegistry::Register<NewCorpsBattleBossHpBar>("NewCorpsBattleBossHpBar");
    // The heal and the loss number are listed, but their common HeroNumber cannot be: its Pose and
    // EndTime are pure virtual and its constructors protected, so only a class that fills them in
    // can be created.
    Engine::ComponentRegistry::Register<DamageForAddHero>("DamageForAddHero");
    Engine::ComponentRegistry::Register<DamageForCutHero>("DamageForCutHero");
    Engine::ComponentRegistry::Register<SmallMonsterHealthBar>("SmallMonsterHealthBar");
    Engine::ComponentRegistry::Register<MasterMonsterHealthBar>("MasterMonsterHealthBar");
    // The spelling is part of the name the class is registered under. Renaming the class does not
    // change the string, and changing the string changes what a lookup has to ask for; the same
    // goes for "AttrackEffect" below.
    Engine::ComponentRegistry::Register<Sheild>("Sheild");
    Engine::ComponentRegistry::Register<MonsterPrePower>("MonsterPrePower");
    Engine::ComponentRegistry::Register<UIVictoryItem>("UIVictoryItem");
    Engine::ComponentRegistry::Register<SkillBar>("SkillBar");
    Engine::ComponentRegistry::Register<Relive>("Relive");
    Engine::ComponentRegistry::Register<Quit>("Quit");
    Engine::ComponentRegistry::Register<SkipStory>("SkipStory");
    Engine::ComponentRegistry::Register<UIAutoFight>("UIAutoFight");
    Engine::ComponentRegistry::Register<UISummonPartner>("UISummonPartner");
    Engine::ComponentRegistry::Register<GunChange>("GunChange");
    Engine::ComponentRegistry::Register<PalmHit>("PalmHit");
    Engine::ComponentRegistry::Register<SkillIcon>("SkillIcon");
    Engine::ComponentRegistry::Register<SkillUnlockEffect>("SkillUnlockEffect");
    Engine::ComponentRegistry::Register<StoryDlgPanel>("StoryDlgPanel");
    Engine::ComponentRegistry::Register<SceneName>("SceneName");
    Engine::ComponentRegistry::Register<TitleFillIn>("TitleFillIn");
    // The prefix is "Ui" in two of these portal names and "UI" in the third, so copy the case of
    // each as it stands.
    Engine::ComponentRegistry::Register<UiPortalField>("UiPortalField");
    Engine::ComponentRegistry::Register<UIPortalMaincity>("UIPortalMaincity");
    Engine::ComponentRegistry::Register<UiPortalObject>("UiPortalObject");
    Engine::ComponentRegistry::Register<FightScoreChange>("FightScoreChange");
    Engine::ComponentRegistry::Register<SceneListenEffect>("SceneListenEffect");
    Engine::ComponentRegistry::Register<SceneUnlockEffect>("SceneUnlockEffect");
    Engine::ComponentRegistry::Register<ChangJingEffect>("ChangJingEffect");
    Engine::ComponentRegistry::Register<EXVisible>("EXVisible");
    Engine::ComponentRegistry::Register<DefenseEffect>("DefenseEffect");
    Engine::ComponentRegistry::Register<EndShieldScore>("EndShieldScore");
    Engine::ComponentRegistry::Register<StageClear>("StageClear");
    Engine::ComponentRegistry::Register<StageClearEffect>("StageClearEffect");
    // Registering the class does not make its bars follow anyone: a bar joins HpBarFollowPass
    // through Add, one by one, and is placed there once a frame while it is active and enabled.
    Engine::ComponentRegistry::Register<hpBar>("hpBar");
    Engine::ComponentRegistry::Register<BubbleDialog>("BubbleDialog");
    Engine::ComponentRegistry::Register<PveFightInfo>("PveFightInfo");
    Engine::ComponentRegistry::Register<MpveCombatFail>("MpveCombatFail");
    Engine::ComponentRegistry::Register<UIJinBiVictoryPanel>("UIJinBiVictoryPanel");
    Engine::ComponentRegistry::Register<UIJinBiPlayerItem>("UIJinBiPlayerItem");
    Engine::ComponentRegistry::Register<UIMpveVictoryPanel>("UIMpveVictoryPanel");
    Engine::ComponentRegistry::Register<MPVEprogress>("MPVEprogress");
    // HeroPanel uses the same word as a widget path and resolves a Transform there, so moving that
    // node to the field layout needs the object's name, not this class.
    Engine::ComponentRegistry::Register<ChainBeat>("ChainBeat");
    Engine::ComponentRegistry::Register<EvaluateChain>("EvaluateChain");
    Engine::ComponentRegistry::Register<AttrackEffect>("AttrackEffect");
    Engine::ComponentRegistry::Register<BossHealthBar>("BossHealthBar");
    Engine::ComponentRegistry::Register<BossEncounter>("BossEncounter");
    // A HeroPanel does nothing visible by being created: its Refresh returns at once until
    // SetUserInfo has given it a record.
    Engine::ComponentRegistry::Register<HeroPanel>("HeroPanel");
    // HeroChange looks for an earlier panel by the object name "HeroPanel(Clone)". That is the
    // name of an object in the scene, separate from the class name "HeroPanel" registered above,
    // so changing one does not change the other.
    Engine::ComponentRegistry::Register<HeroChange>("HeroChange");
}
