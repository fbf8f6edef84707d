/*
 * Fills the first-recharge window in three steps. OnInit reads the nickname and wires the button,
 * OnStart writes the name and builds the reward cells from c_Rewards, and OnShow sets the button's
 * caption. The rewards are fixed in the header, so the lobby is asked only for the role. A click
 * publishes a topic and changes nothing in this window itself.
 */
#include "frontend/shops/FirstPayPanel.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/social/MailAward.h"

std::span<const WidgetPath> FirstPayPanel::WidgetPaths() const
{
    using W = FirstPayPanel;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::playerName>("PlayerName", O, "playerName"),
        Widget<&W::recharge>("Recharge", O, "recharge"),
        Widget<&W::btnName>("Recharge/Label", O, "btnName"),
    };
    return s_Widgets;
}

void FirstPayPanel::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("RechargeButton", &FirstPayPanel::RechargeButton);
}

Engine::Vector3 FirstPayPanel::CellPosition(int index)
{
    // Cells run to the right: index 0 stands at x = -69 and index 3 at -69 + 100 * 3 = 231.
    return {c_FirstX + c_Step * static_cast<float>(index), c_Y, 0.0f};
}

void FirstPayPanel::OnInit()
{
    // Keeps whether the read succeeded, so that OnStart leaves the name label as it is when there
    // was no role.
    m_HasRole = LobbyClient::Instance().ReadRole([this](const RoleInfo& role) { m_Nickname = role.m_Nickname; });
    if (Ui::UIButton* button = recharge.Resolve(*this))
        button->onClick.Add([this] { Guarded("RechargeButton", [this] { RechargeButton(); }); });
}

void FirstPayPanel::OnStart()
{
    Guarded("Start", [this] {
        if (Ui::UILabel* label = playerName.Resolve(*this); label && m_HasRole)
            label->SetText(Ui::Markup::Escape(m_Nickname));
        for (std::size_t i = 0; i < c_Rewards.size(); ++i) {
            Engine::GameObject* cell =
                QORItemIconUtils::Instance().GetCommonItem(&GetGameObject(), c_Rewards[i].itemID, c_Rewards[i].num);
            // A reward without a cell leaves a gap: positions come from i, not from the size of
            // m_Cells, so the later cells keep their places.
            if (!cell)
                continue;
            cell->GetTransform().SetLocalPosition(CellPosition(static_cast<int>(i)));
            if (auto* award = cell->GetComponent<MailAward>())
                award->InitInfo(c_Rewards[i].itemID);
            m_Cells.emplace_back(cell);
        }
    });
}

void FirstPayPanel::OnShow()
{
    if (Ui::UILabel* label = btnName.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().GetDictString(c_ButtonText));
}

void FirstPayPanel::RechargeButton()
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::FirstpayToRecharge);
}
