/*
 * Gives the friend window a player pop-up whose button 1 either adds or deletes, depending on the
 * relation passed to ShowMe. That relation is kept in m_FType, which sets the button's label on
 * showing and picks the request on clicking.
 */
#include "frontend/social/PlayerNameClickInfoUI2.h"

#include "Platform/Engine/Core/GameObject.h"
#include "frontend/social/NewFriendUI.h"

namespace {

PlayerNameClickInfoUI2* s_Instance = nullptr;

}

PlayerNameClickInfoUI2::~PlayerNameClickInfoUI2()
{
    if (s_Instance == this)
        s_Instance = nullptr;
}

PlayerNameClickInfoUI2* PlayerNameClickInfoUI2::Instance()
{
    return s_Instance && !s_Instance->IsDestroyed() ? s_Instance : nullptr;
}

// Replaces the base list instead of extending it, so the six shared widgets are repeated here. The
// label is optional, and ShowMe copes without it.
std::span<const WidgetPath> PlayerNameClickInfoUI2::WidgetPaths() const
{
    using W = PlayerNameClickInfoUI2;
    constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::PnameLabel>("PnameLabel", R),
        Widget<&W::CloseButton>("CloseButton", R),
        Widget<&W::Button0>("Buttons/Button0", R),
        Widget<&W::Button1>("Buttons/Button1", R),
        Widget<&W::Button2>("Buttons/Button2", R),
        Widget<&W::Button3>("Buttons/Button3", R),
        Widget<&W::Button1Label>("Buttons/Button1/Label", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void PlayerNameClickInfoUI2::OnInit()
{
    s_Instance = this;
    PlayerActionsPopup::OnInit();
}

// Type 0 labels the button c_AddFriendLabel, while 1 or any other nonzero value gives
// c_DeleteFriendLabel. OnPlayerAction must test the same condition, or label and action would
// disagree.
void PlayerNameClickInfoUI2::ShowMe(std::uint64_t pid, const std::string& pname, int type)
{
    ShowPlayer(pid, pname);
    m_FType = type;
    if (Ui::UILabel* label = Button1Label.Resolve(*this))
        label->SetText(type != 0 ? c_DeleteFriendLabel : c_AddFriendLabel);
}

// Deleting goes by id but adding goes by name, so both stored values matter. Without a friend
// window nothing is requested, though the pop-up still closes.
void PlayerNameClickInfoUI2::OnPlayerAction()
{
    if (NewFriendUI* friends = NewFriendUI::Instance()) {
        if (m_FType != 0)
            friends->DeleteFriend(m_CurrPlayerID);
        else
            friends->AddFriendByName(m_CurrPlayerName);
    }
}
