/*
 * Shows one battle result in two tabs that are filled on demand. SetData stores a copy, points
 * both tabs at it, clears their fill flags and opens on tab 0; SelectTab switches the visible
 * content and fills a tab the first time it is selected for that result. The tabs hold raw
 * pointers into m_Data, so the stored result has to last as long as they use it.
 */
#include "frontend/hallui/ReportWindow.h"

#include <string>

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"

ReportWindow::ReportWindow() = default;

// A copy shows nothing of the original's result until it is given one.
ReportWindow::ReportWindow(const ReportWindow& other)
    : UIWindow(other)
    , IReportWindow(other)
{ }

std::span<const WidgetPath> ReportWindow::WidgetPaths() const
{
    using W = ReportWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static because the returned span points at this table after the call has ended.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_CorpsContent>("CorpsTab", R),
        Widget<&W::m_PilotContent>("PilotTab", R),
        Widget<&W::m_CorpsToggle>("Tabs/Corps", R),
        Widget<&W::m_PilotToggle>("Tabs/Pilot", R),
        Widget<&W::m_CloseBtn>("closeBtn", WidgetNeed::Optional),
    };
    return s_Widgets;
}

// The cast is needed because the two tab classes are siblings, which leaves the conditional
// without a common type. An index other than 0 gives the pilot tab, so range checks belong to the
// callers.
ReportTabUI& ReportWindow::Tab(int index) { return index == 0 ? static_cast<ReportTabUI&>(m_Corps) : m_Pilot; }

void ReportWindow::OnInitMenu()
{
    const std::pair<Ui::WidgetRef<Ui::RectTransform>*, int> contents[] = {{&m_CorpsContent, 0}, {&m_PilotContent, 1}};
    for (const auto& [ref, index] : contents) {
        Ui::RectTransform* content = ref->Resolve(*this);
        if (!content)
            continue;
        const std::vector<std::string> missing = Tab(index).InitTrans(content->GetGameObject().GetTransform());
        for (const std::string& path : missing)
            LogicSystem::LogicErrorLog("ReportWindow: template {0} lacks {1}/{2}", TemplatePath(),
                                       content->GetGameObject().Name(), path);
    }
    if (Ui::Button* button = m_CorpsToggle.Resolve(*this))
        button->OnClick().AddListener([this] { Guarded("SelectTab", [this] { SelectTab(0); }); });
    if (Ui::Button* button = m_PilotToggle.Resolve(*this))
        button->OnClick().AddListener([this] { Guarded("SelectTab", [this] { SelectTab(1); }); });
    if (Ui::Button* button = m_CloseBtn.Resolve(*this))
        button->OnClick().AddListener([this] { Close(); });
}

void ReportWindow::SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult& info)
{
    m_Data = info;
    if (!ReportTabUI::SelfEntryOf(info))
        LogicSystem::LogicLog("ReportWindow: self_index {0} is outside the {1} players; the report has no own entry",
                              info.self_index(), info.user_statistics().size());
    // A second result is stored in the same place, so the pointer does not tell the two apart;
    // clearing inited is what makes a tab fill again.
    for (int i = 0; i < c_TabCount; ++i) {
        Tab(i).data = &*m_Data;
        Tab(i).inited = false;
    }
    Open();
    SelectTab(0);
}

void ReportWindow::ShowDefaultTab()
{
    if (!m_Data) {
        LogicSystem::LogicLog("ReportWindow: no battle result to show");
        return;
    }
    Open();
    SelectTab(0);
}

void ReportWindow::SelectTab(int index)
{
    if (index < 0 || index >= c_TabCount)
        return;
    m_Current = index;
    Ui::RectTransform* contents[] = {m_CorpsContent.Resolve(*this), m_PilotContent.Resolve(*this)};
    for (int i = 0; i < c_TabCount; ++i)
        if (contents[i])
            contents[i]->GetGameObject().SetActive(i == index);
    ReportTabUI& tab = Tab(index);
    if (tab.inited || !tab.data)
        return;
    // Set before the fill, so that a selection made during it does not start a second one.
    tab.inited = true;
    tab.InitByData();
}

// The fill flags stay, so reopening on the same result does not fill a tab again.
void ReportWindow::OnClosed() { m_Current = -1; }
