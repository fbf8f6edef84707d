#pragma once
// The fight-score change pop-up (the window "FightScoreChange"): on the
// player's own change of fight score it shows the old total, counts it to
// the new one on the toolkit's real-time clock, shows the difference ("+" in
// green or "-" in red), replays the window's tweens and, on a rise, a pooled
// particle effect; then it flies a particle to its end point, publishes
// "ge_ui_fightvaluechange" (the info bars count their fight value) and
// hides itself.  A change while "LevelUp" is visible waits 1.2 s; a change
// during a count or a close restarts the run, so one publication follows a
// run of changes.  Main thread.
//
// Template fields: "stayMaxTime" (0.5), "longTime" (1.5), "shortTime" (0.5),
// "criticalValue" (10), "particleTime" (2), "isFirst" (false), "effect"
// (the template of the rise effect).

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class FightScoreChange : public WindowBase {
public:
    static constexpr const char* c_WindowName = "FightScoreChange";
    static constexpr float c_LevelUpHoldSeconds = 1.2f;

    FightScoreChange()
        : WindowBase(WindowFamily::Hud)
    { }
    // A copy keeps the widgets and tunables; its run is its own.
    FightScoreChange(const FightScoreChange& other);

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void OnScoreChange(float oldScore, float newScore);
    void LevelUPFinish();
    void Play(int oldScore, int newScore);

    // Where the pop-up is in its run.
    enum class Phase : std::uint8_t { Idle, Counting, Staying, Flying };
    Phase CurrentPhase() const { return m_Phase; }
    float StayTime() const { return stayTime; }
    bool IsUp() const { return isUp; }
    Engine::GameObject* Effect() const;

    float stayMaxTime = 0.5f;
    float longTime = 1.5f;
    float shortTime = 0.5f;
    float criticalValue = 10.0f;
    float particleTime = 2.0f;
    bool isFirst = false;
    std::string effect;

    Ui::WidgetRef<Ui::UILabel> lblTotalScore;
    Ui::WidgetRef<Ui::UILabel> lblScoreChange;
    Ui::WidgetRef<Engine::Transform> goZhan;
    Ui::WidgetRef<Engine::Transform> effectGo;
    Ui::WidgetRef<Engine::Transform> particle;
    Ui::WidgetRef<Engine::Transform> endPoint;

protected:
    void OnInit() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void Count(float realDelta);
    void StartClose();
    void FlyParticle();
    void FinishClose();
    void DropEffect();

    float stayTime = 2.0f;
    float m_MinValue = 0.0f;
    int m_RealValue = 0;
    int m_Interval = 0;
    bool isUp = true;
    int tempOldScore = 0;
    int tempNewScore = 0;
    Phase m_Phase = Phase::Idle;
    float m_PhaseLeft = 0.0f;
    Engine::ObjectRef<Engine::GameObject> tempEffect;
    std::uint64_t m_EffectHandOut = 0;
};
