#pragma once
// The head-up display of a mecha battle: the player's name and health bar
// with a damage bar that slides after each hit, a name bar over every other
// mecha (pooled), the kill messages, the match data panel, the start
// countdown (whose end asks the world to start the battle) and the exit
// button behind the settings button.  It subscribes to nothing: the hall's
// match routing calls its handlers.  The own health comes from the own
// shared record, the own camp and mecha from the world's queued battle copy.
// A hall window on the engine's UI, layer Default; main thread only.

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <span>
#include <string>

#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/mecha/BattleInfo.h"

class GfxUserInfo;
class NameBar;

// One kill message row.
class KillTip {
public:
    static constexpr float max_show_time = 12.5f;

    void Init(Engine::GameObject* row, int rowIndex);
    void Show(const std::string& text);
    // One frame; the row hides when its time is up.
    void Step(float dt, int& tipIndex);

    Engine::GameObject* tipBase() const { return m_TipBase.Get(); }
    Ui::Text* killTxt() const { return m_KillTxt.Get(); }
    bool started = false;
    float showTime = max_show_time;
    int index = 0;

private:
    Engine::ObjectRef<Engine::GameObject> m_TipBase;
    Engine::ObjectRef<Ui::Text> m_KillTxt;
};

// The start countdown on "tittle/MatchMode".
class BattleModeInfo {
public:
    static constexpr const char* c_Mode = "Mode";
    static constexpr const char* c_Time = "Time";

    void Init(Engine::Transform& container);
    void StartCountDown(float seconds);
    void Hide();
    // One frame while counting: true once the count reaches 0 (the panel has
    // hidden itself).
    bool Step(float dt);

    Engine::GameObject* root() const { return m_Root.Get(); }
    Ui::Text* waitTimeTxt() const { return m_WaitTimeTxt.Get(); }
    float waitTime = 0.0f;
    int IWaitTime = 0;
    bool inCountDown = false;

private:
    void ShowTime();

    Engine::ObjectRef<Engine::GameObject> m_Root;
    Engine::ObjectRef<Ui::Text> m_Mode;
    Engine::ObjectRef<Ui::Text> m_WaitTimeTxt;
};

class BattleWindow : public UIWindow {
public:
    static constexpr float Max_Hurt_Show_Time = 1.0f;
    static constexpr int Max_Kill_Tip = 3;
    static constexpr const char* c_MatchData = "tittle/MatchData";
    static constexpr const char* c_MatchMode = "tittle/MatchMode";
    static constexpr const char* c_KillRow = "tittle/Tips/kill";

    std::span<const WidgetPath> WidgetPaths() const override;

    // Opens with both bars at full width and the damage bar hidden.
    void Show(bool showExit);
    void OnMechaSelected(float hp);
    void OnNewUser(const GfxUserInfo& user);
    void OnUserDead(std::int32_t actorID);
    void OnCurUserDead();
    void OnBattleInfoMsg(const MerrowgateMessage::Msg_RC_BattleInfo& info);
    // Ignored before the window was built.
    void OnSetBattleTime(std::int32_t startTime, std::int32_t endTime, std::int32_t gameMode);
    void OnMatchStart();
    void OnKillTip(const std::string& attacker, const std::string& player);
    void ShowBattleExit(bool show);
    void ExitGame();
    void ShowExit();

    // ---- state, as the fields of the window ----
    float HpBarInitLen = 0.0f;
    float DestHpBarLen = 0.0f;
    float SrcHpBarLen = 0.0f;
    float MaxHp = 0.0f;
    float LastHp = 0.0f;
    float DestHp = 0.0f;
    bool hurted = false;
    float hurtShowTime = 0.0f;
    bool inited = false;
    // The row for the next kill message, shared by every battle window.
    static int tipIndex;
    // The rows that kill messages take in turn.
    static constexpr int c_KillRowsInTurn = 2;

    BattleInfo* battleInfo() const { return m_BattleInfo.get(); }
    BattleModeInfo* battleModeInfo() const { return m_BattleModeInfo.get(); }
    const KillTip& killTip(int row) const { return m_KillTips.at(static_cast<std::size_t>(row)); }
    Ui::RectTransform* hpbarTrans() { return m_HpBar.Resolve(*this); }
    Ui::RectTransform* hurtbarTrans() { return m_HurtBar.Resolve(*this); }
    Ui::Button* exitGame() { return m_ExitGame.Resolve(*this); }
    Ui::Button* settingBtn() { return m_SettingBtn.Resolve(*this); }
    Ui::Text* userName() { return m_UserName.Resolve(*this); }
    // The name bar shown for an actor, or null.
    Engine::GameObject* CurBar(std::int32_t actorID) const;
    std::size_t IdleBarCount() const { return unUsedBars.size(); }
    std::size_t CurBarCount() const { return curBars.size(); }

protected:
    void OnInitMenu() override;
    void OnOpened() override;
    void OnDestroyUIContainer() override;
    void OnFrame() override;

private:
    void TryInitMaxHp();
    void UpdatePlayerHurt(float dt);
    static void SetWidth(Ui::RectTransform* bar, float width);
    NameBar* TakeBar();

    Ui::WidgetRef<Ui::Text> m_UserName;
    Ui::WidgetRef<Ui::Button> m_ExitGame;
    Ui::WidgetRef<Ui::Button> m_SettingBtn;
    Ui::WidgetRef<Ui::RectTransform> m_HpBar;
    Ui::WidgetRef<Ui::RectTransform> m_HurtBar;
    Ui::WidgetRef<Ui::RectTransform> m_BaseBar;
    Ui::WidgetRef<Ui::RectTransform> m_MatchData;
    Ui::WidgetRef<Ui::RectTransform> m_MatchMode;
    Ui::WidgetRef<Ui::RectTransform> m_Kill1;
    Ui::WidgetRef<Ui::RectTransform> m_Kill2;
    Ui::WidgetRef<Ui::RectTransform> m_Kill3;

    std::unique_ptr<BattleInfo> m_BattleInfo;
    std::unique_ptr<BattleModeInfo> m_BattleModeInfo;
    std::array<KillTip, Max_Kill_Tip> m_KillTips;
    Engine::ObjectRef<Engine::GameObject> baseBar;
    std::deque<Engine::ObjectRef<NameBar>> unUsedBars;
    std::map<std::int32_t, Engine::ObjectRef<NameBar>> curBars;
};
