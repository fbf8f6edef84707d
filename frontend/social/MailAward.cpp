/*
 * Answers a click on a reward cell by filling the item pop-up and showing it, both through its
 * name in UIManager.
 */
#include "frontend/social/MailAward.h"

#include "Common/Foundation/ExceptionBoundary.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "frontend/bag/ItemProperty.h"
#include "frontend/toolkitui/UIManager.h"

void MailAward::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnClick", &MailAward::OnClick);
}

bool MailAward::OnClick()
{
    bool shown = false;
    Boundary::Run(
        [&] {
            UIManager& windows = UIManager::Instance();
            Engine::GameObject* popup = windows.GetWindowGoByName(c_PopupName);
            if (!popup || popup->ActiveSelf())
                return;
            // Filled before it is shown, so the pop-up does not appear with an earlier item.
            if (auto* property = popup->GetComponent<ItemProperty>())
                property->ShowItemProperty(m_ItemId, 1);
            windows.ShowWindowByName(c_PopupName);
            // Set last, so true means ShowWindowByName has returned.
            shown = true;
        },
        "[Error]:Exception:{0}\n{1}");
    return shown;
}
