/*
 * Ties the mall's tab toggles to their panels by a shared tab index: OnInit gives each toggle a
 * listener that shows or hides the panel of the same index. The opener's wish arrives through
 * MallPanelEntry, which only stores a type in the window; OnFrame turns it into a selected toggle
 * once the delay has passed. OnShow decides anew at each showing whether the corps tab is visible.
 */
#include "frontend/shops/MallButtonEvents.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "frontend/toolkitui/UIManager.h"

namespace {
// The panel each tab shows, in the tabs' order.
constexpr const char* c_Panels[MallButtonEvents::c_TabCount] = {"Panels/Prop", "Panels/Mystery", "Panels/Exp",
                                                                "Panels/Honor", "Panels/Vip",     "Panels/Corps"};
}

std::span<const WidgetPath> MallButtonEvents::WidgetPaths() const
{
    using W = MallButtonEvents;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::propToggle>("Tabs/Prop", O),   Widget<&W::mysteryToggle>("Tabs/Mystery", O),
        Widget<&W::expToggle>("Tabs/Exp", O),     Widget<&W::honorToggle>("Tabs/Honor", O),
        Widget<&W::vipToggle>("Tabs/Vip", O),     Widget<&W::corpsToggle>("Tabs/Corps", O),
        Widget<&W::closeButton>("CloseButton", O),
    };
    return s_Widgets;
}

std::array<Ui::WidgetRef<Ui::UIToggle>*, MallButtonEvents::c_TabCount> MallButtonEvents::Tabs()
{
    // The order must match c_Panels, since OnInit uses one index for both; swapping two entries
    // here would make their tabs show each other's panels.
    return {&propToggle, &mysteryToggle, &expToggle, &honorToggle, &vipToggle, &corpsToggle};
}

void MallButtonEvents::ShowPanelOf(std::size_t tab, bool shown)
{
    // A window without this panel is tolerated: the tab can still be switched but shows nothing.
    if (Engine::Transform* panel = GetTransform().Find(c_Panels[tab]))
        panel->GetGameObject().SetActive(shown);
}

void MallButtonEvents::OnInit()
{
    const auto tabs = Tabs();
    for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
        Ui::UIToggle* toggle = tabs[tab]->Resolve(*this);
        if (!toggle)
            continue;
        // Each toggle shows its own panel while it is on.
        Engine::ObjectRef<Ui::UIToggle> source(toggle);
        // The listener holds an ObjectRef and resolves it at each change, so it does nothing once
        // the toggle is gone instead of using a dead pointer.
        toggle->onChange.Add([this, tab, source] {
            Guarded("OnTabChange", [&] {
                if (Ui::UIToggle* live = source.Get())
                    ShowPanelOf(tab, live->Value());
            });
        });
        // Brings the panel in line with the toggle's starting value, for which no change may ever
        // be reported.
        ShowPanelOf(tab, toggle->Value());
    }
    if (Ui::UIButton* button = closeButton.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnCloseButtonClick", [this] { OnCloseButtonClick(); }); });
    m_StartedAt = Engine::Time::GameTime();
}

void MallButtonEvents::OnShow()
{
    bool inCorps = false;
    // Without a role the corps tab keeps the visibility it had; a corps Guid of 0 means the player
    // is in no corps.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { inCorps = role.Social().m_Corps.Guid != 0; }))
        return;
    if (Ui::UIToggle* toggle = corpsToggle.Resolve(*this))
        toggle->GetGameObject().SetActive(inCorps);
}

void MallButtonEvents::OnFrame()
{
    if (m_TabChosen || Engine::Time::GameTime() - m_StartedAt < c_SelectDelay)
        return;
    // Set before the toggle is looked up, so a type without a tab or a missing toggle is not tried
    // again every frame.
    m_TabChosen = true;
    Ui::UIToggle* chosen = nullptr;
    switch (m_type) {
    case MallTypeEnum::EXPERIENCE:
        chosen = expToggle.Resolve(*this);
        break;
    case MallTypeEnum::HONOR:
        chosen = honorToggle.Resolve(*this);
        break;
    case MallTypeEnum::MALL:
        chosen = corpsToggle.Resolve(*this);
        break;
    default:
        break;
    }
    if (chosen)
        chosen->SetValue(true);
}

void MallButtonEvents::OnCloseButtonClick() { UIManager::Instance().HideWindowByName(c_WindowName); }

MallPanelEntry& MallPanelEntry::Instance()
{
    static MallPanelEntry s_Entry;
    return s_Entry;
}

bool MallPanelEntry::InitPanel(Engine::GameObject& mallWindow, std::int32_t mallType)
{
    MallButtonEvents* mall = mallWindow.GetComponent<MallButtonEvents>();
    if (!mall)
        return false;
    // Only stores the type. It takes effect if it arrives before OnFrame makes its one choice; a
    // later call changes RequestedType but not the selected tab.
    mall->InitPanel(mallType);
    return true;
}
