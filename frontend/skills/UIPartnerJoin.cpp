/*
 * Fills a window with one owned partner's name and portrait and, on confirm, hides it and has the
 * partner panel refresh its list. Each fill works on a fresh role read, so no partner is stored
 * here between calls. OnInit ties the confirm button to the same method that DeclareMethods
 * registers by name.
 */
#include "frontend/skills/UIPartnerJoin.h"

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/skills/PartnerRecord.h"
#include "frontend/skills/UIPartnerPanel.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> UIPartnerJoin::WidgetPaths() const
{
    // Static storage, because the returned span only points at this array.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIPartnerJoin::spPortrait>("Portrait", WidgetNeed::Optional),
        Widget<&UIPartnerJoin::lblPartnerName>("Name", WidgetNeed::Optional),
        Widget<&UIPartnerJoin::btnConfirm>("ConfirmButton", WidgetNeed::Required),
    };
    return s_Widgets;
}

void UIPartnerJoin::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnConfirClick", &UIPartnerJoin::OnConfirClick);
}

void UIPartnerJoin::OnInit()
{
    if (Ui::UIButton* button = btnConfirm.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnConfirClick", [this] { OnConfirClick(); }); });
}

void UIPartnerJoin::OnConfirClick()
{
    UIManager& windows = UIManager::Instance();
    windows.HideWindowByName(c_WindowName);
    // The lookup can give null, and then confirming does no more than hide this window.
    Engine::GameObject* partner = windows.GetWindowGoByName(UIPartnerPanel::c_WindowName);
    if (auto* panel = partner ? partner->GetComponent<UIPartnerPanel>() : nullptr)
        panel->RefreshParnterList();
}

void UIPartnerJoin::HandlerAddPartner(int partnerId)
{
    const Partners::RoleView view = Partners::ReadRoleView();
    const Partners::PartnerRecord* info = view.Find(partnerId);
    // An id the role does not own leaves the window as it was, neither filled nor shown.
    if (!info)
        return;
    if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(info->LinkId)) {
        if (Ui::UILabel* name = lblPartnerName.Resolve(*this))
            name->SetText(Ui::Markup::Escape(npc->m_Name));
        if (Ui::UISprite* portrait = spPortrait.Resolve(*this))
            portrait->SetSpriteName(npc->m_Portrait);
    }
    UIManager::Instance().ShowWindowByName(c_WindowName);
}
