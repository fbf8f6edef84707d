/*
 * Shows the player's role in a bar shared by several windows and passes its two buttons on to the
 * window manager. OnInit wires the buttons once. After that Refresh runs on every show and every
 * frame: it copies five numbers out of the lobby's role and compares them with the set it wrote
 * last, so an unchanged role costs one comparison and no label is touched.
 */
#include "frontend/maincity/UICommonTitle.h"

#include <cstdint>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> UICommonTitle::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UICommonTitle::spPortrait>("Portrait", WidgetNeed::Optional, "spPortrait"),
        Widget<&UICommonTitle::lblLevel>("Level", WidgetNeed::Optional, "lblLevel"),
        Widget<&UICommonTitle::lblFighting>("Fighting", WidgetNeed::Optional, "lblFighting"),
        Widget<&UICommonTitle::lblDiamond>("Diamond", WidgetNeed::Optional, "lblDiamond"),
        Widget<&UICommonTitle::lblMoneyCoin>("MoneyCoin", WidgetNeed::Optional, "lblMoneyCoin"),
        Widget<&UICommonTitle::btnClose>("Close", WidgetNeed::Optional, "btnClose"),
        Widget<&UICommonTitle::btnBuyCoin>("BuyCoin", WidgetNeed::Optional, "btnBuyCoin"),
    };
    return s_Widgets;
}

void UICommonTitle::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("WindowName", WindowName); }

void UICommonTitle::OnInit()
{
    // The controls reach the bar through a reference: a click after the bar
    // is gone does nothing.
    Engine::ObjectRef<UICommonTitle> self(this);
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add(
            [self] {
                if (UICommonTitle* bar = self.Get())
                    bar->Guarded("OnHideButtonClick", [bar] { bar->OnHideButtonClick(); });
            },
            "UICommonTitle.OnHideButtonClick");
    if (Ui::UIButton* coin = btnBuyCoin.Resolve(*this))
        coin->onClick.Add(
            [self] {
                if (UICommonTitle* bar = self.Get())
                    bar->Guarded("OnBuyCoinClick", [bar] { bar->OnBuyCoinClick(); });
            },
            "UICommonTitle.OnBuyCoinClick");
}

void UICommonTitle::Refresh()
{
    // Stays empty when ReadRole does not run the callback; the bar then keeps its last texts.
    std::optional<Shown> now;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        // Truncated towards zero, as the score is shown.
        now = Shown{role.m_Level, static_cast<int>(role.m_FightingScore), role.m_Gold, role.m_Money, role.m_HeroId};
    });
    // Before the first write m_Shown is empty and differs from any filled value, so the first role
    // read is always written.
    if (!now || now == m_Shown)
        return;
    m_Shown = now;
    if (Ui::UILabel* label = lblLevel.Resolve(*this))
        label->SetText("Lv." + std::to_string(now->Level));
    if (Ui::UILabel* label = lblFighting.Resolve(*this))
        label->SetText(std::to_string(now->Fighting));
    // The names cross here: the diamond label shows the role's m_Gold, and the coin label below
    // shows m_Money.
    if (Ui::UILabel* label = lblDiamond.Resolve(*this))
        label->SetText(std::to_string(now->Gold));
    if (Ui::UILabel* label = lblMoneyCoin.Resolve(*this))
        label->SetText(std::to_string(now->Money));
    // A hero id without a config row leaves the previous portrait in place, while the labels above
    // have already changed.
    if (Ui::UISprite* portrait = spPortrait.Resolve(*this))
        if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(now->HeroId))
            portrait->SetSpriteName(hero->m_Portrait);
}

void UICommonTitle::OnHideButtonClick() { UIManager::Instance().HideWindowByName(WindowName); }

void UICommonTitle::OnBuyCoinClick() { UIManager::Instance().ShowWindowByName("GoldBuy"); }
