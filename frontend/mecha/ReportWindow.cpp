/*
 * Holds the latest battle result in statics and shows it in a window with three tabs. SetData
 * stores a result and raises a version number; Show opens the window, sets the win or fail panel
 * and turns one tab on. Selecting a tab shows its area and fills its content only when that
 * content is older than the stored result. ExitReportUI closes the window and drops the result, so
 * a new SetData must come before the next Show. The badge code at the end only wires up one
 * badge's widgets.
 */
#include "frontend/mecha/ReportWindow.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/UIController.h"

// Filled tabs keep a pointer to the result held here, so that pointer is good only until
// ClearData.
std::optional<MerrowgateMessage::Msg_RC_SyncBattleResult> ReportWindow::s_Data;
bool ReportWindow::s_Win = false;
// Raised by storing and by clearing. For example, a tab filled at version 1 sees version 3 after a
// clear and a new result, and fills again.
std::uint64_t ReportWindow::s_Version = 0;

namespace {

// Null when the path finds no child; SetShown accepts that null, so a missing decoration is
// skipped.
Engine::GameObject* ChildObject(Engine::Transform& parent, const char* path)
{
    Engine::Transform* child = parent.Find(path);
    return child != nullptr ? &child->GetGameObject() : nullptr;
}

void SetShown(Engine::GameObject* obj, bool shown)
{
    if (obj != nullptr)
        obj->SetActive(shown);
}

}

// ---- ReprotTabUI ----

void ReprotTabUI::Init(Engine::GameObject& header)
{
    m_TabBtn = header.GetComponent<Ui::Toggle>();
    Engine::Transform& at = header.GetTransform();
    m_TabLine = ChildObject(at, "Line");
    Engine::GameObject* caption = ChildObject(at, "Text");
    m_TabText = caption != nullptr ? caption->GetComponent<Ui::Text>() : nullptr;
    // The listener captures this object, so the tab must not move or be destroyed while the toggle
    // can still call it.
    if (Ui::Toggle* toggle = m_TabBtn.Get())
        Extensions::SetListener(toggle->OnValueChanged(), [this](bool select) { OnSelect(select); });
}

void ReprotTabUI::SetTabContext(Engine::GameObject* area, std::unique_ptr<ReportTabUI> content)
{
    m_TabContext = area;
    m_TabUI = std::move(content);
    // Zero means not filled yet: the first stored result already has version 1.
    m_FilledFrom = 0;
}

void ReprotTabUI::SetOn()
{
    Ui::Toggle* toggle = m_TabBtn.Get();
    if (toggle == nullptr)
        return;
    // A toggle that is already on has no change to report, so the selection is run directly;
    // otherwise the listener runs it.
    if (toggle->IsOn())
        OnSelect(true);
    else
        toggle->SetIsOn(true);
}

void ReprotTabUI::OnSelect(bool select)
{
    SetShown(m_TabLine.Get(), select);
    if (Ui::Text* caption = m_TabText.Get())
        caption->SetColor(select ? selectColor : unSelectColor);
    // The area follows the toggle even when there is no result to fill it with.
    SetShown(m_TabContext.Get(), select);
    if (!select || !m_TabUI)
        return;
    // Filled once per result: a result newer than the content fills it again.
    const MerrowgateMessage::Msg_RC_SyncBattleResult* result = ReportWindow::Data();
    if (result == nullptr || (m_TabUI->inited && m_FilledFrom == ReportWindow::DataVersion()))
        return;
    // InitByData takes no arguments, so the data pointer must be set before it is called.
    m_TabUI->data = result;
    m_TabUI->inited = true;
    m_FilledFrom = ReportWindow::DataVersion();
    ++m_Fills;
    m_TabUI->InitByData();
}

// ---- ReportWindow ----

std::span<const WidgetPath> ReportWindow::WidgetPaths() const
{
    using W = ReportWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::m_Win>("center/Win", R),
        Widget<&W::m_Fail>("center/Fail", R),
        Widget<&W::m_Tab1>("center/Tabs/Tab1", R),
        Widget<&W::m_Tab2>("center/Tabs/Tab2", R),
        Widget<&W::m_Tab3>("center/Tabs/Tab3", R),
        Widget<&W::m_Context1>("center/TabContex1", R),
        Widget<&W::m_Context2>("center/TabContex2", R),
        Widget<&W::m_Context3>("center/TabContex3", R),
        Widget<&W::m_Exit>("bottom/exit", R),
    };
    return s_Widgets;
}

void ReportWindow::SetData(const MerrowgateMessage::Msg_RC_SyncBattleResult& info, std::int32_t myCampId)
{
    s_Data = info;
    s_Win = info.win_campid() == myCampId;
    ++s_Version;
    // A result without an own entry is still kept and can be shown; it is only logged.
    if (!ReportTabUI::SelfEntryOf(info))
        LogicSystem::LogicLog("ReportWindow: self_index {0} is outside the {1} players; the report has no own entry",
                              info.self_index(), info.user_statistics().size());
}

const MerrowgateMessage::Msg_RC_SyncBattleResult* ReportWindow::Data() { return s_Data ? &*s_Data : nullptr; }

void ReportWindow::ClearData()
{
    s_Data.reset();
    s_Win = false;
    ++s_Version;
}

// OnInitMenu uses the returned content without a null check, so each index below Tab_Count needs a
// case here.
std::unique_ptr<ReportTabUI> ReportWindow::GetReportUIByIndex(int tab)
{
    switch (tab) {
    case Tab_Index_Team:
        return std::make_unique<CorpsTabUI>();
    case Tab_Index_Info:
        return std::make_unique<PilotTabUI>();
    case Tab_Index_Reward:
        return std::make_unique<RewardTabUI>();
    default:
        return nullptr;
    }
}

void ReportWindow::OnInitMenu()
{
    // The position in both arrays is the tab index, which also picks the content, so the orders
    // must agree.
    Ui::WidgetRef<Ui::Toggle>* headers[Tab_Count] = {&m_Tab1, &m_Tab2, &m_Tab3};
    Ui::WidgetRef<Ui::RectTransform>* areas[Tab_Count] = {&m_Context1, &m_Context2, &m_Context3};
    for (int t = 0; t < Tab_Count; ++t) {
        ReprotTabUI& tab = m_Tabs[static_cast<std::size_t>(t)];
        if (Ui::Toggle* header = headers[t]->Resolve(*this))
            tab.Init(header->GetGameObject());
        Engine::GameObject* area = ObjectOf(areas[t]->Resolve(*this));
        std::unique_ptr<ReportTabUI> content = GetReportUIByIndex(t);
        if (area != nullptr)
            for (const std::string& path : content->InitTrans(area->GetTransform()))
                LogicSystem::LogicErrorLog("ReportWindow: template {0} lacks {1}/{2}", TemplatePath(), area->Name(),
                                           path);
        tab.SetTabContext(area, std::move(content));
    }
    if (Ui::Button* exit = m_Exit.Resolve(*this))
        Extensions::SetListener(exit->OnClick(), [this] { Guarded("ClickBackToMain", [this] { ClickBackToMain(); }); });
}

// Does nothing but log without a result. A tab outside 0 to Tab_Count - 1 still opens the window
// but leaves the tab selection as it was.
void ReportWindow::Show(int tab)
{
    if (!s_Data) {
        LogicSystem::LogicLog("ReportWindow: no battle result to show");
        return;
    }
    Open();
    SetShown(winPanel(), s_Win);
    SetShown(failPanel(), !s_Win);
    if (tab >= 0 && tab < Tab_Count)
        m_Tabs[static_cast<std::size_t>(tab)].SetOn();
}

void ReportWindow::ExitReportUI()
{
    Close();
    ClearData();
}

// ---- BadgeWindow ----

void BadgeUI::Init(Engine::GameObject& badge)
{
    m_Icon = badge.GetComponent<Ui::Image>();
    Engine::Transform& at = badge.GetTransform();
    Engine::GameObject* name = ChildObject(at, "Text");
    m_BadgeName = name != nullptr ? name->GetComponent<Ui::Text>() : nullptr;
    Engine::GameObject* info = ChildObject(at, "info");
    m_Info = info != nullptr ? info->GetComponent<Ui::Button>() : nullptr;
    // As with the tabs, the captured object must stay at its address while the button lives.
    if (Ui::Button* button = m_Info.Get())
        Extensions::SetListener(button->OnClick(), [this] { OnclickInfo(); });
}
