#pragma once
// The PvE fight info in the top right corner of "FightUI": a count-down or
// a counter with the icon of the stage's challenge, the three star
// conditions, the gold picked up, the kill count and the defence gauge.
//
// The component sits on the top-right anchor of "FightUI", above the panel
// body ("PveFightInfo", which holds every group but the boss bars) and the
// corps-versus boss bars beside it, so that a corps-versus battle can hide
// the body and keep the bars.
//
// The window root calls SetActive and SetInitInfo on "ge_pve_fightinfo";
// the panel subscribes the rest itself and asks for the scene's start time
// when it first runs.  The count-down reads the server clock: a frame gap of
// more than 1,000 ms is a pause and does not count against the period.
// Values from scene stories and the room are checked and refused with one
// log line.  Main thread only.

#include <climits>
#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/hud/NewCorpsBattleBossHpBar.h"
#include "frontend/windows/WindowBase.h"

class PveFightInfo : public WindowBase {
public:
    // The scene units of the two corps-versus bosses.
    static constexpr int m_CorpsVSBossId1 = 102;
    static constexpr int m_CorpsVSBossId2 = 202;
    // The longest frame gap that still counts as play.
    static constexpr std::int64_t c_PauseGapMs = 1000;

    PveFightInfo()
        : WindowBase(WindowFamily::Hud)
    { }
    PveFightInfo(const PveFightInfo& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetInitInfo(std::int32_t type, std::int32_t num0, std::int32_t num1, std::int32_t num2);
    void SetUpdateInfo(std::int32_t type, std::int32_t num0, std::int32_t num1, std::int32_t num2);
    void ShowStars();
    // Adapts the panel to a kind of scene (a UISceneType value).
    void UpdateFightUI(std::int32_t sceneType);
    void UnSubscribe();
    // The kill label; "ge_scene_kill_count" calls it with a checked count.
    void SceneKillCount(std::int32_t count);
    // Hooks the window root and the single-player failure panel call; the
    // panel has nothing to do on them.
    void SetActive(bool active) { (void)active; }
    void AboutHeroDead() { }

    // The server clock the count-down reads (TimeUtility's unless a test
    // sets its own; null puts it back).
    using Clock = std::int64_t (*)();
    static void SetClockForTests(Clock clock);

    bool ClockRunning() const { return signtime; }
    std::int64_t PauseTotal() const { return alldeltatime; }
    std::int64_t StartTimeMs() const { return StartTime; }
    std::int32_t Money() const { return moneyall; }

protected:
    void OnInit() override;
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    static std::int64_t Now();
    void StartCountDown(std::int32_t seconds);
    void BindCorpsBosses();
    void RestartPeriod();
    void SetDefeat();
    void PlusMoney(std::int32_t amount);
    void ShowTime(std::int64_t remaining);
    void SetShown(Ui::WidgetRef<Engine::Transform>& ref, bool shown);
    void SetIcon(const char* sprite);
    Ui::WidgetRef<Ui::UILabel>& StarLabel(int index);
    Ui::WidgetRef<Ui::UISprite>& StarSprite(int index);

    Ui::WidgetRef<Engine::Transform> timeOrSome;
    Ui::WidgetRef<Ui::UISprite> timeOrSomeSprite;
    Ui::WidgetRef<Ui::UILabel> timeorsomelabel;
    Ui::WidgetRef<Engine::Transform> someBack;
    Ui::WidgetRef<Engine::Transform> starConditionObj;
    // One text and one star per condition, in condition order.
    Ui::WidgetRef<Ui::UILabel> starConditionLabel0;
    Ui::WidgetRef<Ui::UILabel> starConditionLabel1;
    Ui::WidgetRef<Ui::UILabel> starConditionLabel2;
    Ui::WidgetRef<Ui::UISprite> starCompletedSprite0;
    Ui::WidgetRef<Ui::UISprite> starCompletedSprite1;
    Ui::WidgetRef<Ui::UISprite> starCompletedSprite2;
    Ui::WidgetRef<Engine::Transform> jinbi;
    Ui::WidgetRef<Ui::UILabel> moneylabel;
    Ui::WidgetRef<Engine::Transform> killCountObj;
    Ui::WidgetRef<Ui::UILabel> killCountLabel;
    Ui::WidgetRef<Ui::UILabel> defenselabel;
    Ui::WidgetRef<Ui::UISprite> scrollus;
    Ui::WidgetRef<Engine::Transform> damageObj;
    Ui::WidgetRef<Engine::Transform> exitIconObj;
    Ui::WidgetRef<Engine::Transform> pveFightInfo;
    Ui::WidgetRef<Engine::Transform> CorpsVsBossHpBar;
    Ui::WidgetRef<NewCorpsBattleBossHpBar> m_CorpsBattleBoss1;
    Ui::WidgetRef<NewCorpsBattleBossHpBar> m_CorpsBattleBoss2;

    bool signtime = false;
    // Kind 5 makes the panel forget its time label.
    bool m_TimeLabelForgotten = false;
    std::int64_t StartTime = 0;
    std::int32_t countDownTime = 0;
    std::int64_t lasttime = 0;
    std::int64_t alldeltatime = 0;
    std::int32_t moneyall = 0;
    std::int32_t count = 0;
    // The remaining seconds last written, so an unchanged second writes nothing.
    std::int64_t m_ShownRemaining = INT64_MIN;
};
