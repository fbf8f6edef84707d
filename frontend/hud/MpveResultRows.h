#pragma once
// What the multi-player victory panels share: the four result rows (best
// combo, times hit, deaths, clear time; each row's UIVictoryItem counts its
// value up, the clear time as a time) slid in from the left one every
// 0.6 s of unscaled time, the effects the panel keeps until it is hidden,
// the one way back to the main city ("ge_quit_battle": 5 s after the panel
// arms it, or a click once it may be clicked; whichever comes first, and
// only once), and the player's attack stopped when a panel opens.  A panel
// holds one and steps it from its frame.  Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class GameObject;
class Transform;
}

class MpveResultRows {
public:
    static constexpr int c_InfoItemNum = 4;
    static constexpr float c_ReturnDelay = 5.0f;
    static constexpr float c_SlideSeconds = 0.3f;

    // The row names as the panels show them.
    static const std::array<std::string, c_InfoItemNum>& Names();

    float m_DeltaForInfo = 0.6f;
    std::int32_t OffsetV = -60;

    void SetValues(const std::array<std::int32_t, c_InfoItemNum>& values) { m_Values = values; }
    const std::array<std::int32_t, c_InfoItemNum>& Values() const { return m_Values; }

    // One frame of the row clock: rows not shown yet come one every
    // m_DeltaForInfo seconds.  rowsDone runs once, when the fourth row's
    // slide has finished.  template and grid may be null (no rows).
    void StepRows(float dt, Engine::GameObject* itemTemplate, Engine::Transform* grid,
                  Engine::GameObject* effectTemplate, const std::function<void()>& rowsDone);
    int RowsShown() const { return m_CountForInfo; }

    // An effect copy at a world position, kept until Clear.
    void AddEffect(Engine::GameObject* effectTemplate, const Engine::Vector3& at);
    // Destroys the kept effects (the panel is hidden).
    void ClearEffects();
    std::size_t EffectCount() const { return m_RunTimeEffectList.size(); }

    // The return: armed once (a later arm keeps the earlier deadline), sent
    // once.  Step counts the deadline down on unscaled time.
    void ArmReturn();
    void StepReturn(float dt);
    bool ReturnArmed() const { return m_ReturnIn >= 0.0f; }
    bool Returned() const { return m_Returned; }
    void SetCanClick(bool can) { m_CanClick = can; }
    bool CanClick() const { return m_CanClick; }
    // The button: with the click allowed and no return sent, "ge_quit_battle"
    // with true.
    void Click();

    // Stops the player's attack: the skill bar of "FightUI", then the
    // player's own object.
    static void StopAttack();

private:
    void ShowRow(int index, Engine::GameObject& itemTemplate, Engine::Transform& grid,
                 Engine::GameObject* effectTemplate, const std::function<void()>& rowsDone);
    void Return(bool isQuitTeam);

    std::array<std::int32_t, c_InfoItemNum> m_Values{};
    float m_CountDown = 0.0f;
    int m_CountForInfo = 0;
    int m_FinishedCount = 0;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_RunTimeEffectList;
    float m_ReturnIn = -1.0f;
    bool m_Returned = false;
    bool m_CanClick = false;
};
