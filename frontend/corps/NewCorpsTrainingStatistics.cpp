/*
 * Shows the result of a corps training run: damage, rank and whether the boss was killed. The
 * window opens itself: OnInit subscribes to the statistics topic, and InitStatistics fills the
 * widgets from the event and then shows the window by name. The OK button hands over to the game
 * logic, which is asked to return to the main city.
 */
#include "frontend/corps/NewCorpsTrainingStatistics.h"

#include <string>

#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UITable.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> NewCorpsTrainingStatistics::WidgetPaths() const
{
    using W = NewCorpsTrainingStatistics;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::DamageValue>("DamageValue", WidgetNeed::Required),
        Widget<&W::RankValue>("RankValue", WidgetNeed::Required),
        Widget<&W::KillBossLabelObj>("KillBoss", WidgetNeed::Required),
        Widget<&W::okButton>("Ok", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsTrainingStatistics::OnInit()
{
    // The subscription is made at init and not at showing, because the event is what brings the
    // window up.
    Subscribe(GfxTopics::GeCorpsTrainingStatistics,
              [this](std::int32_t damage, std::int32_t rank, bool killed) { InitStatistics(damage, rank, killed); });
    if (Ui::UIButton* button = okButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnOkButtonClick", [this] { OnOkButtonClick(); }); });
}

void NewCorpsTrainingStatistics::InitStatistics(std::int32_t damage, std::int32_t rank, bool bossKilled)
{
    if (Ui::UILabel* label = DamageValue.Resolve(*this))
        label->SetText(std::to_string(damage));
    if (Ui::UILabel* label = RankValue.Resolve(*this))
        label->SetText(std::to_string(rank));
    if (Engine::Transform* marker = KillBossLabelObj.Resolve(*this))
        marker->GetGameObject().SetActive(bossKilled);
    // Showing comes last, so the window appears with the new values and not with those of an
    // earlier run.
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

// Only publishes the request; the window is not hidden here.
void NewCorpsTrainingStatistics::OnOkButtonClick() { LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity); }
