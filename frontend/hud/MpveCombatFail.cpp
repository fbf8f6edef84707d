/*
 * Shows the failure panel and acts on the failure once. Either failure event goes through Arm,
 * which records the type, refreshes the time and opens the window. OnFrame counts on and, when the
 * time is up and the panel is armed, calls the same method as the button. That method picks the
 * message by the recorded type and disarms.
 */
#include "frontend/hud/MpveCombatFail.h"

#include <algorithm>
#include <string>

#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "frontend/hud/BattleHudServices.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_WindowName = "MpveCombatFail";

// Pads a single digit: 7 becomes "07", while longer numbers stay as they are.
std::string TwoDigits(std::int32_t value)
{
    std::string digits = std::to_string(value);
    return digits.size() == 1 ? "0" + digits : digits;
}

}

std::span<const WidgetPath> MpveCombatFail::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&MpveCombatFail::labelDesc>("Desc", WidgetNeed::Optional),
        Widget<&MpveCombatFail::timeLabel>("Time", WidgetNeed::Optional),
        Widget<&MpveCombatFail::tuxiLabel>("Tuxi", WidgetNeed::Optional),
        Widget<&MpveCombatFail::m_Button>("Button", WidgetNeed::Required),
    };
    return s_Widgets;
}

void MpveCombatFail::OnInit()
{
    Subscribe(GfxTopics::GeMpveMissonFailed, [this] { MissionFailed(); });
    Subscribe(GfxTopics::GeTuxiTimeout, [this] { TuxiFailed(); });
    if (Ui::UIButton* button = m_Button.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnClickMainCity", [this] { OnClickMainCity(); }); });
    // The second label's text is set only when the description label exists too.
    if (Ui::UILabel* desc = labelDesc.Resolve(*this)) {
        desc->SetText(StrDictionaryProvider::Instance().GetDictString(875));
        if (Ui::UILabel* tuxi = tuxiLabel.Resolve(*this))
            tuxi->SetText(StrDictionaryProvider::Instance().GetDictString(876));
    }
}

void MpveCombatFail::Arm(std::int32_t type)
{
    typefail = type;
    timeOut = true;
    // The seconds counted are the panel's own: a later failure goes on from
    // them.
    ShowLeft(std::max(static_cast<std::int32_t>(c_CountDown - time), 0));
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

void MpveCombatFail::MissionFailed()
{
    // Hidden here because an earlier raid time-out may have left this label showing.
    if (Ui::UILabel* tuxi = tuxiLabel.Resolve(*this))
        tuxi->GetGameObject().SetActive(false);
    Arm(1);
}

void MpveCombatFail::TuxiFailed()
{
    Arm(2);
    if (Ui::UILabel* tuxi = tuxiLabel.Resolve(*this))
        tuxi->GetGameObject().SetActive(true);
}

void MpveCombatFail::OnFrame()
{
    // Time is added whether or not a failure is armed.
    time += Engine::Time::UnscaledDeltaTime();
    // The cast drops the fraction, so this turns 0 as soon as more than 15 s have passed: 16 -
    // 15.2 = 0.8 becomes 0, and an armed panel acts then.
    const std::int32_t left = static_cast<std::int32_t>(c_CountDown - time);
    // Past zero the label stays at 00:00.
    ShowLeft(std::max(left, 0));
    if (left <= 0 && timeOut)
        OnClickMainCity();
}

void MpveCombatFail::ShowLeft(std::int32_t left)
{
    // Rewrites the text only when the whole second changes. The stored value starts at -1, which
    // the callers' clamped values cannot equal, so the first call gets through.
    if (left == m_ShownLeft)
        return;
    m_ShownLeft = left;
    // Minutes and seconds: 16 gives "00:16" and 75 would give "01:15".
    if (Ui::UILabel* label = timeLabel.Resolve(*this))
        label->SetText(TwoDigits(left / 60) + ":" + TwoDigits(left % 60));
}

void MpveCombatFail::OnClickMainCity()
{
    // The type is 0 until a failure arrives, and then neither message is sent.
    if (typefail == 2)
        BattleHudServices::Requests().SendStoryMessage("missionfailed");
    else if (typefail == 1)
        LogicSystem::PublishLogicEvent(LogicTopics::GeQuitBattle, false);
    // Without this, OnFrame would repeat the action on each later frame, for the time left stays
    // at or below zero.
    timeOut = false;
}
