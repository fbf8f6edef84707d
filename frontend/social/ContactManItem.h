#pragma once
// One row of the chat window's list of recent private-chat partners: a
// copy of the partner's friend record; a click makes that friend the
// private partner.  Main thread.

#include <optional>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"

class ContactManItem : public Engine::Component {
public:
    ContactManItem() = default;
    ContactManItem(const ContactManItem&) = default;

    // Keeps the record and shows the nickname on the row's own label.
    void SetInfo(const FriendInfo& info);
    const std::optional<FriendInfo>& Info() const { return currInfo; }

    void OnClick();
    static void DeclareMethods(Engine::MethodTable& methods);

private:
    std::optional<FriendInfo> currInfo;
};
