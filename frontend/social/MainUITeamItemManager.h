#pragma once
// A member row of the main-city team panel ("UI/Team/MainUITeamItem"):
// portrait, name (as typed), offline hint and leader mark.  Main thread.

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"

class MainUITeamItemManager : public Engine::Component {
public:
    void Init(const GroupMemberInfo& info, bool isLeader);
    const GroupMemberInfo& MemberInfo() const { return memberInfo; }

private:
    GroupMemberInfo memberInfo;
};
