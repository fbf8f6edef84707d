/*
 * Looks up the dialog component on the given window object and starts its add-friend question,
 * returning false when the object carries no such component.
 */
#include "frontend/corps/VerificationEntry.h"

#include "Platform/Engine/Core/GameObject.h"
#include "frontend/corps/UIVerification.h"

VerificationEntry& VerificationEntry::Instance()
{
    static VerificationEntry s_Instance;
    return s_Instance;
}

bool VerificationEntry::InitAddFriend(Engine::GameObject& verificationWindow)
{
    UIVerification* dialog = verificationWindow.GetComponent<UIVerification>();
    if (!dialog)
        return false;
    dialog->InitOpenType(UIVerification::OpenType::AddFriend);
    return true;
}
