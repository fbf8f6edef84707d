/*
 * Switches the activity window's pages by matching names: a toggle's name without its suffix, plus
 * "Page", is the child to show or hide. EachTab finds the toggles for every operation, so a new
 * page needs only a matching pair of objects and no code here. The toggles hold the only state;
 * ShowPages copies their values to the pages on showing, on a toggle change and after ShowPage.
 */
#include "frontend/shops/BonusUI.h"

#include <string_view>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/GrowingConfigProvider.h"
#include "Common/DataTable/Recharge/FirstRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr std::string_view c_ToggleSuffix = "Toggle";

// The tab toggles, each with the name of its page.
template <class Visit>
void EachTab(Engine::Transform* tabs, Visit&& visit)
{
    if (!tabs)
        return;
    for (int i = 0; i < tabs->ChildCount(); ++i) {
        Engine::GameObject& child = tabs->GetChild(i)->GetGameObject();
        const std::string& name = child.Name();
        auto* toggle = child.GetComponent<Ui::UIToggle>();
        // "FundToggle" yields "Fund". A child named just "Toggle" is skipped because its page name
        // would be empty.
        if (!toggle || name.size() <= c_ToggleSuffix.size() || !name.ends_with(c_ToggleSuffix))
            continue;
        visit(*toggle, name.substr(0, name.size() - c_ToggleSuffix.size()));
    }
}

}

std::span<const WidgetPath> BonusUI::WidgetPaths() const
{
    using W = BonusUI;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::Tabs>("Tabs", R, "Tabs"),
        Widget<&W::CloseButton>("Close", O, "CloseButton"),
    };
    return s_Widgets;
}

void BonusUI::OnInit()
{
    // The listener ignores which toggle changed, because ShowPages brings all pages in line at
    // once.
    EachTab(Tabs.Resolve(*this), [this](Ui::UIToggle& toggle, const std::string&) {
        toggle.onChange.Add([this] { Guarded("Tabs", [this] { ShowPages(); }); });
    });
    if (Ui::UIButton* button = CloseButton.Resolve(*this))
        button->onClick.Set([this] { Guarded("OnClose", [this] { OnClose(); }); });
}

void BonusUI::OnShow() { ShowPages(); }

void BonusUI::ShowPage(const std::string& name)
{
    // Toggles of other pages are set off in the same pass, so an unknown name turns every tab off
    // and hides every page.
    EachTab(Tabs.Resolve(*this), [&](Ui::UIToggle& toggle, const std::string& page) { toggle.SetValue(page == name); });
    ShowPages();
}

void BonusUI::ShowPages()
{
    // Pages are looked up directly by name under the window; a toggle without a matching page is
    // passed over.
    EachTab(Tabs.Resolve(*this), [this](Ui::UIToggle& toggle, const std::string& name) {
        if (Engine::Transform* page = GetGameObject().GetTransform().Find(name + "Page"))
            page->GetGameObject().SetActive(toggle.Value());
    });
}

void BonusUI::OnClose() { UIManager::Instance().HideWindowByName(c_WindowName); }
