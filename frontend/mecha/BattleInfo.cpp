/*
 * Shows the running match: the robots of both sides, the tower flags, the two resource bars and
 * the clock. Init binds the widgets below the panel's root and has to come first; Refresh then
 * spreads each battle message over them, sorting by whether a camp equals the player's, and Step
 * runs the clock between messages. The robot and flag entries remember their last values and write
 * to a widget when one changes.
 */
#include "frontend/mecha/BattleInfo.h"

#include <cmath>
#include <string>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/UIStrBuilder.h"

namespace {

// Finds a child by path and returns its component of type T. A missing child and a missing
// component are logged alike and both give null, so users of the result test it before each use.
template <class T>
T* Bound(Engine::Transform& root, const std::string& path)
{
    Engine::Transform* child = root.Find(path);
    T* found = child != nullptr ? child->GetGameObject().GetComponent<T>() : nullptr;
    if (found == nullptr)
        LogicSystem::LogicErrorLog("BattleWindow: the match data panel {0} lacks {1}", root.GetGameObject().Name(),
                                   path);
    return found;
}

}

// ---- BattleMechaInfo ----

void BattleMechaInfo::Init(Engine::Transform& base)
{
    m_CurRobot = Bound<Ui::Image>(base, c_Bar);
    m_LeftRobotNum = Bound<Ui::Text>(base, c_Num);
    // The remembered zeros match the "0" and the empty bar set below; otherwise a first SetInfo(0,
    // 0) would be taken for no change while the widgets showed something else.
    lastHp = 0;
    lastRemainder = 0;
    if (Ui::Text* text = m_LeftRobotNum.Get())
        text->SetText("0");
    if (Ui::Image* bar = m_CurRobot.Get())
        bar->SetFillAmount(0.0f);
}

// hpRatio is a percentage: 75 fills the bar to 0.75. The two values are compared separately, so a
// change in one does not rewrite the other's widget.
void BattleMechaInfo::SetInfo(std::int32_t hpRatio, std::int32_t remainder)
{
    if (hpRatio != lastHp) {
        lastHp = hpRatio;
        if (Ui::Image* bar = m_CurRobot.Get())
            bar->SetFillAmount(static_cast<float>(hpRatio) * 0.01f);
    }
    if (remainder != lastRemainder) {
        lastRemainder = remainder;
        if (Ui::Text* text = m_LeftRobotNum.Get())
            text->SetText(std::to_string(remainder));
    }
}

// ---- BattleFlagInfo ----

void BattleFlagInfo::Init(Engine::Transform& base) { m_CurFlag = Bound<Ui::Image>(base, c_Flag); }

void BattleFlagInfo::SetState(std::int32_t camId, std::int32_t myCampId, std::int32_t flagValue)
{
    SetFlagByCamId(camId, myCampId);
    SetFlagValue(camId, flagValue);
}

void BattleFlagInfo::SetFlagByCamId(std::int32_t camId, std::int32_t myCampId)
{
    // Camp 0 keeps the last sprite, and SetFlagValue empties the fill instead. If the same camp
    // then returns, the sprite is already right and is not set again.
    if (camId == 0 || camId == lastCampId)
        return;
    lastCampId = camId;
    lastSprite = camId == myCampId ? c_OurFlag : c_OtherFlag;
    if (Ui::Image* flag = m_CurFlag.Get())
        Extensions::SetSprite(*flag, lastSprite, false);
}

void BattleFlagInfo::SetFlagValue(std::int32_t camId, std::int32_t flagValue)
{
    // Without a camp the value is forced to 0: camp 0 with 40 gives an empty flag, any other camp
    // with 40 a fill of 0.4.
    const std::int32_t value = camId == 0 ? 0 : flagValue;
    if (value == lastFlagValue)
        return;
    lastFlagValue = value;
    if (Ui::Image* flag = m_CurFlag.Get())
        flag->SetFillAmount(static_cast<float>(value) * 0.01f);
}

// ---- BattleInfo ----

void BattleInfo::Init(Engine::Transform& root)
{
    const std::pair<const char*, std::array<BattleMechaInfo, Max_Mecha_Info>*> sides[] = {
        {c_OurRobots, &ourBattleMecha}, {c_OtherRobots, &otherBattleMecha}};
    for (const auto& [path, robots] : sides) {
        for (int i = 0; i < Max_Mecha_Info; ++i) {
            // The layout numbers its nodes from 1 and the arrays count from 0, so slot 0 binds to
            // the node "1". A missing node is logged and the remaining slots are still bound.
            const std::string base = std::string(path) + "/" + std::to_string(i + 1);
            if (Engine::Transform* node = root.Find(base))
                (*robots)[static_cast<std::size_t>(i)].Init(*node);
            else
                LogicSystem::LogicErrorLog("BattleWindow: the match data panel lacks {0}", base);
        }
    }
    for (int i = 0; i < Max_Flag_Info; ++i) {
        const std::string base = std::string(c_Flags) + "/" + std::to_string(i + 1);
        if (Engine::Transform* node = root.Find(base))
            battleFlags[static_cast<std::size_t>(i)].Init(*node);
        else
            LogicSystem::LogicErrorLog("BattleWindow: the match data panel lacks {0}", base);
    }
    m_MatchTimeTxt = Bound<Ui::Text>(root, c_Time);
    m_OurBar = Bound<Ui::RectTransform>(root, c_OurBar);
    m_OtherBar = Bound<Ui::RectTransform>(root, c_OtherBar);
    // The width found here becomes the length for 100 percent, so it must be read before
    // SetResource resizes the bar. Without the bar it is 0.
    ResBarInitLen = m_OurBar ? m_OurBar->SizeDelta().x : 0.0f;
    matchStarted = false;
}

void BattleInfo::Refresh(const MerrowgateMessage::Msg_RC_BattleInfo& info, std::int32_t myCampId)
{
    SetMechaInfo(info, myCampId);
    SetFlagInfo(info, myCampId);
    // A message without the resources leaves the bars as they are.
    if (info.power_resource())
        SetResource(*info.power_resource(), myCampId);
}

void BattleInfo::SetMechaInfo(const MerrowgateMessage::Msg_RC_BattleInfo& info, std::int32_t myCampId)
{
    std::size_t ours = 0;
    std::size_t others = 0;
    bool overflow = false;
    for (const MerrowgateMessage::Msg_Mecha_Brief& brief : info.global_mecha()) {
        const bool own = brief.camp_id() == myCampId;
        // Refers to the counter of the robot's own side, so each side fills its slots from 0 in
        // message order.
        std::size_t& next = own ? ours : others;
        if (next >= static_cast<std::size_t>(Max_Mecha_Info)) {
            overflow = true;
            // Goes on rather than stopping, because later robots may belong to the side that still
            // has room.
            continue;
        }
        (own ? ourBattleMecha : otherBattleMecha)[next++].SetInfo(brief.hp_ratio(), brief.remainder());
    }
    // Starts where the filling stopped: after two robots of our side, slots 2 and up are set to
    // zero, so robots from an earlier message do not linger.
    for (; ours < ourBattleMecha.size(); ++ours)
        ourBattleMecha[ours].SetInfo(0, 0);
    for (; others < otherBattleMecha.size(); ++others)
        otherBattleMecha[others].SetInfo(0, 0);
    // Logged once, since messages keep coming. SetFlagInfo shares the flag, so whichever of the
    // two reports first silences the other.
    if (overflow && !m_OverflowLogged) {
        m_OverflowLogged = true;
        LogicSystem::LogicLog("BattleWindow: the battle info names more than {0} robots of a side; the rest are not shown",
                              Max_Mecha_Info);
    }
}

void BattleInfo::SetFlagInfo(const MerrowgateMessage::Msg_RC_BattleInfo& info, std::int32_t myCampId)
{
    for (const MerrowgateMessage::Msg_PowerTower& tower : info.power_tower()) {
        const std::int32_t index = tower.index();
        // Tower indices count from 0 and pick the flag directly, so one out of range is skipped
        // before the array access. Flags of towers that the message does not name keep their
        // state.
        if (index < 0 || index >= Max_Flag_Info) {
            if (!m_OverflowLogged) {
                m_OverflowLogged = true;
                LogicSystem::LogicLog("BattleWindow: tower {0} has no flag (0 to {1}); it is not shown", index,
                                      Max_Flag_Info - 1);
            }
            continue;
        }
        battleFlags[static_cast<std::size_t>(index)].SetState(tower.camp_id(), myCampId, tower.status_value());
    }
}

void BattleInfo::SetResource(const MerrowgateMessage::Msg_PowerResource& power, std::int32_t myCampId)
{
    // Any camp other than c_BlueCamp is treated as red.
    const bool blue = myCampId == c_BlueCamp;
    const std::int32_t own = blue ? power.blue_resource() : power.red_resource();
    const std::int32_t other = blue ? power.red_resource() : power.blue_resource();
    // Resources are percentages of the initial width of our bar, which serves for both bars: at a
    // width of 400, a value of 75 gives 300. Values are not clamped.
    SetBarLength(m_OurBar.Get(), ResBarInitLen * static_cast<float>(own) * 0.01f);
    SetBarLength(m_OtherBar.Get(), ResBarInitLen * static_cast<float>(other) * 0.01f);
}

void BattleInfo::SetBarLength(Ui::RectTransform* bar, float length)
{
    if (bar == nullptr)
        return;
    // Changes the width and keeps the height.
    bar->SetSizeDelta(Engine::Vector2(length, bar->SizeDelta().y));
}

void BattleInfo::Step(float dt)
{
    matchTime -= dt;
    // The cast drops the fraction, so 59.9 shows as 59. Below zero the display stays at 0 while
    // matchTime itself runs on.
    int shown = static_cast<int>(matchTime);
    if (shown < 0)
        shown = 0;
    // The text is rebuilt when the whole second changes, as from 61.02 to 60.98, and not on every
    // frame.
    if (shown == matchTime_Int)
        return;
    matchTime_Int = shown;
    if (Ui::Text* text = m_MatchTimeTxt.Get())
        text->SetText(UIStrBuilder::GetTimeStr_MMSS(shown));
}
