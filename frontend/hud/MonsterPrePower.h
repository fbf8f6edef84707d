#pragma once
// The charge-up marker of a monster's power: a progress bar on its own
// object that stays over a world point and fills in `Duration` seconds of
// real time (however the game's time is scaled), then removes itself.  A
// duration of 0 or less never fills.  Main thread.

#include <cstdint>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/windows/WindowBase.h"

class MonsterPrePower : public WindowBase {
public:
    static constexpr const char* c_TemplatePath = "UI/MonsterPrePower";

    MonsterPrePower()
        : WindowBase(WindowFamily::Hud)
    { }
    MonsterPrePower(const MonsterPrePower& other)
        : WindowBase(other)
    { }

    // A marker from "UI/MonsterPrePower" under the window root's panel for
    // dynamic widgets, over (x, y, z), for the monster's power; none for a
    // duration of 0 or less, or (with one log line) without the template.
    // The battle overlays' handler of "ge_monster_power" calls it.
    static MonsterPrePower* Create(float x, float y, float z, float duration, std::int32_t powerId);

    float Duration() const { return m_Duration; }
    void SetDuration(float duration) { m_Duration = duration; }
    std::int32_t PowerId() const { return m_PowerId; }
    void SetPowerId(std::int32_t id) { m_PowerId = id; }
    const Engine::Vector3& Position() const { return m_Pos; }
    void SetPosition(const Engine::Vector3& position) { m_Pos = position; }

    Ui::UIProgressBar* Progress() const { return progress.Get(); }

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    void Follow();

    Engine::ObjectRef<Ui::UIProgressBar> progress;
    float m_Duration = 1.0f;
    std::int32_t m_PowerId = -1;
    Engine::Vector3 m_Pos;
    bool m_Done = false;
};
