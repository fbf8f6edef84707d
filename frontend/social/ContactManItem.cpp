/*
 * Fills a contact row from a friend record and, on a click, passes the kept copy to the chat
 * window.
 */
#include "frontend/social/ContactManItem.h"

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/social/NewChatMainPanelUI.h"

void ContactManItem::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &ContactManItem::OnClick); }

void ContactManItem::SetInfo(const FriendInfo& info)
{
    currInfo = info;
    // A label on the row itself wins over one among its children.
    Ui::UILabel* label = GetGameObject().GetComponent<Ui::UILabel>();
    if (!label)
        label = GetGameObject().GetComponentInChildren<Ui::UILabel>(true);
    if (label)
        label->SetText(Ui::Markup::Escape(info.Nickname));
}

void ContactManItem::OnClick()
{
    // A row clicked before SetInfo has no record to pass on.
    if (!currInfo)
        return;
    if (NewChatMainPanelUI* chat = NewChatMainPanelUI::Instance())
        chat->OnContactManClick(*currInfo);
}
