/*
 * Shows the kill count and rewards of a result, counts down and then asks to leave the battle. The
 * statistics event drives it: its handler rebuilds the rows, resets the countdown state and shows
 * the window itself. OnFrame then lowers the remaining time and sends the quit request once per
 * accepted result. The close button only hides the window and sends no request of its own.
 */
#include "frontend/corps/NewCorpsMultiPveStatistics.h"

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

std::span<const WidgetPath> NewCorpsMultiPveStatistics::WidgetPaths() const
{
    using W = NewCorpsMultiPveStatistics;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::closeButton>("Close", WidgetNeed::Required),
        Widget<&W::itemObj>("ItemObj", WidgetNeed::Required),
        Widget<&W::tableContainer>("Table", WidgetNeed::Required),
        Widget<&W::killCountLabel>("KillCount", WidgetNeed::Required),
        Widget<&W::CountDownLabel>("CountDown", WidgetNeed::Required),
    };
    return s_Widgets;
}

void NewCorpsMultiPveStatistics::OnInit()
{
    Subscribe(GfxTopics::GeCorpsMpveStatistics,
              [this](std::int32_t kills, const std::vector<std::int32_t>& items,
                     const std::vector<std::int32_t>& counts) { HandleCorpsMpveStatistcs(kills, items, counts); });
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("Close", [] { UIManager::Instance().HideWindowByName(c_WindowName); }); });
}

void NewCorpsMultiPveStatistics::DestroyRows()
{
    // A reference that no longer gives an object is skipped, and the clear then drops it with the
    // others.
    for (auto& row : objs)
        if (Engine::GameObject* object = row.Get())
            Engine::DestroyNow(object);
    objs.clear();
}

void NewCorpsMultiPveStatistics::HandleCorpsMpveStatistcs(std::int32_t kills, const std::vector<std::int32_t>& items,
                                                          const std::vector<std::int32_t>& counts)
{
    // Items and counts are parallel lists, so 3 items with 2 counts would leave one item without a
    // number. The check comes before any change, so a refused result leaves the rows and countdown
    // of the earlier one untouched.
    if (items.empty() || items.size() != counts.size()) {
        LogicSystem::LogicErrorLog(
            "NewCorpsMultiPveStatistics: {0} reward items with {1} counts; the result is ignored",
            static_cast<int>(items.size()), static_cast<int>(counts.size()));
        return;
    }
    DestroyRows();
    if (Ui::UILabel* label = killCountLabel.Resolve(*this))
        label->SetText(std::to_string(kills));
    Engine::Transform* original = itemObj.Resolve(*this);
    Engine::Transform* table = tableContainer.Resolve(*this);
    if (original && table) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            Engine::GameObject* row = Engine::Instantiate(original->GetGameObject(), table);
            if (!row)
                continue;
            // The copy is made from a hidden template, so it has to be switched on to be seen.
            row->SetActive(true);
            QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Task_Award, row, items[i], counts[objs.size()]);
            objs.emplace_back(row);
        }
        if (auto* layout = table->GetGameObject().GetComponent<Ui::UITable>())
            layout->Reposition();
    }
    // Each result gives its own ten seconds.
    m_nextRefreshTime = c_CountDown;
    m_Quit = false;
    // No second of the countdown is -1, so the next frame writes the label even if the previous
    // countdown stopped on the same number.
    m_ShownSecond = -1;
    // Shown last, when the rows and the countdown are ready.
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

void NewCorpsMultiPveStatistics::OnFrame()
{
    // Unscaled time keeps the countdown in real seconds when the game's time scale changes.
    m_nextRefreshTime -= Engine::Time::UnscaledDeltaTime();
    // The cast cuts off the fraction: 9.98 seconds left shows 9, and 0.5 shows 0.
    const auto whole = static_cast<std::int32_t>(m_nextRefreshTime);
    if (whole != m_ShownSecond) {
        m_ShownSecond = whole;
        if (Ui::UILabel* label = CountDownLabel.Resolve(*this))
            label->SetText(Dict::Get(c_CountDownText) + "(" + std::to_string(whole) + ")");
    }
    // Leaving is asked once: the lobby is already taking the player out.
    if (m_nextRefreshTime <= 0.0f && !m_Quit) {
        m_Quit = true;
        OnExitClick();
    }
}

void NewCorpsMultiPveStatistics::OnExitClick() { LogicSystem::PublishLogicEvent(LogicTopics::GeQuitBattle, false); }

void NewCorpsMultiPveStatistics::OnUnsubscribe() { DestroyRows(); }
