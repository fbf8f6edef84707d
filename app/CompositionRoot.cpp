/*
 * Connects code that knows only interfaces to the objects that do the work. Wire hands the
 * Environment one pointer per entry, either to a singleton or to an object kept here, and then
 * sets up the services that live outside the Environment; Unwire takes both back. The small
 * classes before it are adapters without data of their own: each call goes straight on to a
 * singleton, so all state stays there. main calls Wire before GameLogic::CreateRoot, and for an
 * offline stage it replaces the LobbyClient entry afterwards, so that order has to stay.
 */
#include "app/CompositionRoot.h"

#include <cstdint>
#include <optional>
#include <string>

#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Network/WorldRoomClient.h"
#include "Client/NullExpeditionService.h"
#include "Client/NullFashionService.h"
#include "Client/StageResultRelay.h"
#include "Client/Story/ClientStoryCommands.h"
#include "Client/Views/WorldViews.h"
#include "Client/World/OfflineBattle.h"
#include "Client/World/WorldObservers.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/IStoryConfigStore.h"
#include "GfxModule/Scene/ILaunchProgress.h"
#include "Platform/Engine/Core/GameObject.h"
#include "StorySystem/StoryConfigManager.h"
#include "frontend/bag/ForgeManager.h"
#include "frontend/bag/ShowRolePropertyManager.h"
#include "frontend/GameLogic.h"
#include "frontend/GameNativeSDK.h"
#include "frontend/Interfaces/IHallFrontend.h"
#include "frontend/Interfaces/IStoryDialogs.h"
#include "frontend/Interfaces/IToolkitHudHandlers.h"
#include "frontend/Interfaces/IToolkitRootHost.h"
#include "frontend/LaunchMng.h"
#include "frontend/NativeLogin.h"
#include "frontend/corps/CorpsIdentifier.h"
#include "frontend/corps/NewCorpsFightVictory.h"
#include "frontend/corps/VerificationEntry.h"
#include "frontend/hallui/LoginWindow.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hud/BattleOverlays.h"
#include "frontend/hud/FloatingCombatTexts.h"
#include "frontend/hud/StoryDlgManager.h"
#include "frontend/hud/StoryDlgPanel.h"
#include "frontend/input/InputSwitches.h"
#include "frontend/maincity/ClickNpcManager.h"
#include "frontend/maincity/MainCityFrontend.h"
#include "frontend/maincity/NewbieGuideEntry.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/pvp/ArenaRecordStore.h"
#include "frontend/pvp/NullArenaService.h"
#include "frontend/pvp/PvpBattleOverlays.h"
#include "frontend/skills/SkillWindowsSetting.h"
#include "frontend/shops/AdsController.h"
#include "frontend/shops/MallButtonEvents.h"
#include "frontend/shops/Store.h"
#include "frontend/social/DynamicFriend.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/stages/UITaskGuide.h"
#include "frontend/toolkitui/OverheadWidgets.h"
#include "frontend/toolkitui/UIManager.h"

namespace {
// The story engine's store of story prototypes, as the scene loader asks it.
class StoryStore final : public IStoryConfigStore {
public:
    bool ExistStory(int storyId, int sceneId) override
    {
        return StoryConfigManager::Instance().ExistStory(storyId, sceneId);
    }
    // Gives no result: a caller that must know whether the text brought a certain story asks
    // ExistStory afterwards, with the same scene id.
    void LoadStoryText(const std::string& text, int sceneId) override
    {
        StoryConfigManager::Instance().LoadStoryText(text, sceneId);
    }
};

// The launch sequence's progress, for the scene components that watch it.
class LaunchProgressEntry final : public ILaunchProgress {
public:
    // Uses the static query and not Instance(), so the question can be put before there is a
    // launch object to ask; main.cpp relies on the same call in its frame loop.
    bool Launched() const override { return LaunchMng::Launched(); }
    // The listener joins those already on LaunchedPercent and replaces none. The true tells the
    // caller that it was taken; this implementation has no path that returns false. It defines no
    // way to remove a listener either, so whatever the listener refers to has to stay alive as
    // long as the launch may report.
    bool ListenPercent(const MyAction<std::int32_t>& listener) override
    {
        LaunchMng::Instance().LaunchedPercent += listener;
        return true;
    }
};

// The battle HUD's story dialogs: the tables of StoryDlgManager and the
// panel on each story window.
class StoryDialogsEntry final : public IStoryDialogs {
public:
    // Turns the table's pointer into a value: a null pointer (no such story) becomes an empty
    // optional, and a found entry is copied, so the caller holds nothing that points into
    // StoryDlgManager.
    std::optional<StoryDlgInfo> GetStoryInfoByID(std::int32_t storyId) override
    {
        const StoryDlgInfo* info = StoryDlgManager::Instance().GetStoryInfoByID(storyId);
        // The optional type is spelled out because a StoryDlgInfo and std::nullopt have no common
        // type, and the conditional would not compile without it.
        return info ? std::optional<StoryDlgInfo>(*info) : std::nullopt;
    }
    // The result says only whether the window carries a StoryDlgPanel. True means the story was
    // handed to the panel, not that a dialog is showing; false means nothing was done.
    bool TriggerStoryOnPanel(Engine::GameObject& window, const StoryDlgInfo& info) override
    {
        StoryDlgPanel* panel = window.GetComponent<StoryDlgPanel>();
        if (panel)
            panel->OnTriggerStory(info);
        return panel != nullptr;
    }
    // Same contract as TriggerStoryOnPanel: a window without the panel is left alone and gives
    // false, so the caller can tell "no panel here" from a call that was passed on.
    bool KillStoryDlgWithoutOverEvent(Engine::GameObject& window) override
    {
        StoryDlgPanel* panel = window.GetComponent<StoryDlgPanel>();
        if (panel)
            panel->KillStoryDlgWithoutOverEvent();
        return panel != nullptr;
    }
};

// The hall window framework, made on the root object's first call.
class HallFrontendEntry final : public IHallFrontend {
public:
    // UIController::Instance() is reached inside the call, so handing this entry to the
    // Environment does not itself ask for the controller. LobbyRun in main.cpp depends on that
    // difference when it tests UIController::Exists() before looking for a window.
    void SetUIRootDontDestory() override { UIController::Instance().SetUIRootDontDestory(); }
};

// What the toolkit window root asks of the hall's data cache, the story
// dialog tables and the root object.
class ToolkitRootHostEntry final : public IToolkitRootHost {
public:
    void InitUiDataCache() override { UIDataCache::Instance().Init(); }
    // This and SetLoadingEnd write the cache's fields directly, with no range check and no notice
    // to anyone; code that needs the new value has to read it from UIDataCache.
    void SetPrevSceneType(std::int32_t sceneType) override { UIDataCache::Instance().prevSceneType = sceneType; }
    void SetLoadingEnd(bool ended) override { UIDataCache::Instance().isLoadingEnd = ended; }
    std::int32_t CurSceneId() const override { return UIDataCache::Instance().curSceneId; }
    void InitStoryDlg() override { StoryDlgManager::Instance().Init(); }
    // The root is looked up on each call and not stored, because Wire runs before the root object
    // is made. Until there is one the text is empty, which callers must accept as a normal answer.
    std::string CityFps() const override
    {
        GameLogic* root = GameLogic::Root();
        return root ? root->GetFPS() : std::string();
    }
};

// The HUD side of the toolkit window root's topics.  Each group forwards to
// the HUD piece that shows it.
class ToolkitHudHandlersEntry final : public IToolkitHudHandlers {
public:
    // Floating combat texts.
    void ShowAddHPForHero(float x, float y, float z, std::int32_t amount) override
    {
        FloatingCombatTexts::Instance().ShowAddHPForHero(x, y, z, amount);
    }
    void ShowAddMPForHero(float x, float y, float z, std::int32_t amount) override
    {
        FloatingCombatTexts::Instance().ShowAddMPForHero(x, y, z, amount);
    }
    void ShowbloodFlyTemplate(float x, float y, float z, std::int32_t damage, bool isOrdinaryDamage) override
    {
        FloatingCombatTexts::Instance().ShowbloodFlyTemplate(x, y, z, damage, isOrdinaryDamage);
    }
    void ShowCriticalDamage(float x, float y, float z, std::int32_t damage, bool isOrdinaryDamage) override
    {
        FloatingCombatTexts::Instance().ShowCriticalDamage(x, y, z, damage, isOrdinaryDamage);
    }
    void ShowGainMoney(float x, float y, float z, std::int32_t amount) override
    {
        FloatingCombatTexts::Instance().ShowGainMoney(x, y, z, amount);
    }
    void SellAward(std::int32_t money, std::int32_t gold) override
    {
        FloatingCombatTexts::Instance().SellAward(money, gold);
    }

    // Name plates, head bars, badges and bubbles.
    void HideHeroNickName(std::int32_t actorId) override { Overhead().HideHeroNickName(actorId); }
    void CreateHeroNickName(const GfxUserInfo& user) override { Overhead().CreateHeroNickName(user); }
    void ShowPlayerHpBar(const GfxUserInfo& user) override { Overhead().ShowPlayerHpBar(user); }
    // The scene's heroes also fill the hero panel of the fight window.
    void CreateHeroNickNames(const UserList& users) override
    {
        Overhead().CreateHeroNickNames(users);
        // The panel is filled from the same list as the name plates, and only on this path: a hero
        // that arrives alone through CreateHeroNickName gets no CreatePvPHeroPanel call from here.
        Overlays().CreatePvPHeroPanel(users);
    }
    void ShowPlayersHpBar(const UserList& users) override { Overhead().ShowPlayersHpBar(users); }
    void CreateNpcNickName(const GfxUserInfo& user) override { Overhead().CreateNpcNickName(user); }
    void ShowNpcHpBar(const GfxUserInfo& user) override { Overhead().ShowNpcHpBar(user); }
    // Hiding goes by actor id alone while showing takes the whole GfxUserInfo, so a caller can
    // hide a bar after it has let go of the user's data.
    void HideNpcHpBar(std::int32_t actorId) override { Overhead().HideNpcHpBar(actorId); }
    void ShowPlayerCorpsInfo(const GfxUserInfo& user) override { Overhead().ShowPlayerCorpsInfo(user); }
    void ShowPlayerCorpsInfos(const UserList& users) override { Overhead().ShowPlayerCorpsInfos(users); }
    void HidePlayerCorpsInfo(std::int32_t actorId) override { Overhead().HidePlayerCorpsInfo(actorId); }
    void HidePvpHpBar(std::int32_t actorId) override { Overhead().HidePvpHpBar(actorId); }
    void ShowWine(std::uint64_t guid, std::int32_t actorId, bool visible) override
    {
        Overhead().ShowWine(guid, actorId, visible);
    }
    void TavernAddExp(std::int32_t exp, std::int32_t type, std::int32_t actorId) override
    {
        Overhead().TavernAddExp(exp, type, actorId);
    }
    void HideWine(std::int32_t actorId) override { Overhead().HideWine(actorId); }

    // Battle overlays.
    void OnChainBeat(std::int32_t hitCount) override { Overlays().OnChainBeat(hitCount); }
    void ShowMonsterPrePower(float x, float y, float z, float duration, std::int32_t powerId) override
    {
        Overlays().ShowMonsterPrePower(x, y, z, duration, powerId);
    }
    void PvpCountTime(std::int32_t seconds) override { Overlays().PvpCountTime(seconds); }
    void JustCountTime(std::int32_t seconds) override { Overlays().JustCountTime(seconds); }
    void SetPveFightInfo(std::int32_t type, std::int32_t num0, std::int32_t num1, std::int32_t num2) override
    {
        Overlays().SetPveFightInfo(type, num0, num1, num2);
    }
    void CreateMonestSheildBlood(std::int32_t actorId, std::int32_t type) override
    {
        Overlays().CreateMonestSheildBlood(actorId, type);
    }
    void ShowMarsLoading() override { Overlays().ShowMarsLoading(); }
    void ShowCountDownAnimation() override { Overlays().ShowCountDownAnimation(); }
    // An integer, unlike the bool of ShowPalmHit, and passed on unconverted: a value such as 2
    // reaches the overlay as 2 and is not reduced to true.
    void ShowPathFinding(std::int32_t show) override { Overlays().ShowPathFinding(show); }
    void CreatePvpMap() override { Overlays().CreatePvpMap(); }
    void ShowPalmHit(bool visible) override { Overlays().ShowPalmHit(visible); }
    void CorpsWarStageClear(std::int32_t myRoom, const std::vector<std::int32_t>& results) override
    {
        Overlays().CorpsWarStageClear(myRoom, results);
    }

private:
    // Overhead and Overlays fetch the singleton at the time of each call. No reference is kept
    // from wiring, so making the adapter does not ask for either HUD piece.
    static OverheadWidgets& Overhead() { return OverheadWidgets::Instance(); }
    static BattleOverlays& Overlays() { return BattleOverlays::Instance(); }
};

}

// A repeated call hands over the same addresses, since the adapters are function statics built on
// the first pass. The flag is the exception: the latest call decides it, so Wire(true) followed by
// Wire() ends with false.
void CompositionRoot::Wire(bool toolkitLogin)
{
    // Static because the Environment is given the bare address and uses it long after Wire has
    // returned; an ordinary local would leave that pointer dangling. The same holds for the other
    // s_ objects below.
    static StoryStore s_StoryStore;
    Environment& env = Environment::Instance();
    env.StoryStore.Wire(&s_StoryStore);
    static LaunchProgressEntry s_LaunchProgress;
    env.LaunchProgress.Wire(&s_LaunchProgress);
    env.WorldViews.Wire(&WorldViews::Instance());
    env.WorldRoomClient.Wire(&WorldRoomClient::Instance());
    // The default for a run with a real lobby. With --stage, main.cpp wires its OfflineLobbyClient
    // over this entry later, so another call of Wire after that point would put the network system
    // back.
    env.LobbyClient.Wire(&LobbyNetworkSystem::Instance());
    env.StoryCommands.Wire(&ClientStoryCommands::Instance());
    env.WindowManager.Wire(&UIManager::Instance());
    env.InputSwitches.Wire(&InputSwitches::Instance());
    static HallFrontendEntry s_HallFrontend;
    env.HallFrontend.Wire(&s_HallFrontend);
    // The order counts: the first source gives the player id, the second the device UUID. Both are
    // functions, so the values are asked for when the login window needs them and not fixed at
    // wiring time.
    LoginWindow::SetIdentitySources(
        {[] { return NativeLogin::NativePlayerId(); }, [] { return GameNativeSDK::GameNativeSDKGetDeviceUUID(); }});
    static ToolkitRootHostEntry s_ToolkitRootHost;
    env.ToolkitRootHost.Wire(&s_ToolkitRootHost);
    env.ReportWindow.Wire(&ReportWindowRouting::Instance());
    env.MechaWindows.Wire(&MechaWindows::Instance());
    env.BattleWindow.Wire(&BattleWindowRouting::Instance());
    env.BattleResultWindow.Wire(&BattleResultRouting::Instance());
    env.DynamicFriend.Wire(&DynamicFriendEntry::Instance());
    env.VerificationDialog.Wire(&VerificationEntry::Instance());
    static StoryDialogsEntry s_StoryDialogs;
    env.StoryDialogs.Wire(&s_StoryDialogs);
    // Set before the entry is wired, so a caller that reaches MainCityFrontend through the
    // Environment already finds the chosen login screen.
    MainCityFrontend::Instance().SetToolkitLogin(toolkitLogin);
    env.MainCity.Wire(&MainCityFrontend::Instance());
    env.ClickNpcManager.Wire(&ClickNpcManager::Instance());
    static ToolkitHudHandlersEntry s_ToolkitHud;
    env.ToolkitHud.Wire(&s_ToolkitHud);
    env.SystemTips.Wire(&UISystemTipRegistry::Instance());
    env.NewbieGuide.Wire(&NewbieGuideEntry::Instance());
    env.BeginnerGuide.Wire(&UIBeginnerGuideManager::Instance());
    env.SkillSetting.Wire(&SkillWindowsSetting::Instance());
    // ForgeChecks, ShowRoleProperty and PvpOverlays are wired as they are, without an adapter
    // class above; the objects used by the Environment are the ones held in this function.
    static ForgeChecks s_ForgeChecks;
    env.ForgeChecks.Wire(&s_ForgeChecks);
    static ShowRoleProperty s_ShowRoleProperty;
    env.ShowRoleProperty.Wire(&s_ShowRoleProperty);
    static PvpOverlays s_PvpOverlays;
    env.PvpOverlays.Wire(&s_PvpOverlays);
    env.CorpsWarResult.Wire(&CorpsWarResultEntry::Instance());
    env.PlayerBadges.Wire(&CorpsPlayerBadges::Instance());
    env.TaskAward.Wire(&TaskAwardCalls::Instance());
    env.TaskGuide.Wire(&TaskGuideCalls::Instance());
    env.StoreSwitch.Wire(&StoreSwitch::Instance());
    env.AdsController.Wire(&AdsControllerEntry::Instance());
    env.MallPanel.Wire(&MallPanelEntry::Instance());
    // From here on nothing goes through an Environment entry, so UnwireAll is not what undoes it.
    // Each Install, and the observer added at the end, has its own counterpart in Unwire; a new
    // one needs its line there too.
    StageResultRelay::Instance().Install();
    NullExpeditionService::Instance().Install();
    // No fashion service exists: putting on, taking off and compounding are refused.
    NullFashionService::Instance().Install();
    // No arena service exists yet: its requests are answered as refused or
    // empty, and the records list this run's results.
    NullArenaService::Instance().Install();
    ArenaRecordStore::Instance().Install();
    // The offline battle's summary counts what the world reports.
    WorldObservers::Instance().Add(OfflineBattle::Instance());
}

// Takes back what Wire set but destroys nothing: the static adapters and the singletons live on,
// and a later Wire uses the same objects with whatever state they still hold.
void CompositionRoot::Unwire()
{
    // The entries go first, so callers that come through the Environment are already on the null
    // implementations while the services below are taken out one by one.
    Environment::Instance().UnwireAll();
    StageResultRelay::Instance().Uninstall();
    NullExpeditionService::Instance().Uninstall();
    NullFashionService::Instance().Uninstall();
    NullArenaService::Instance().Uninstall();
    ArenaRecordStore::Instance().Uninstall();
    // The battle object stays, with its counts so far; it just stops being told what the world
    // reports.
    WorldObservers::Instance().Remove(OfflineBattle::Instance());
    LoginWindow::ResetIdentitySources();
    // MainCityFrontend outlives the unwiring and would otherwise keep the flag of the last Wire:
    // after Wire(true) and Unwire() it is back at false, the default of Wire.
    MainCityFrontend::Instance().SetToolkitLogin(false);
}
