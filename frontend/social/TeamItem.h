#pragma once
// A row of the team panel ("UI/Team/member"): a member, or a join request.
// It holds no state; its buttons tell the panel of a click by publishing the
// row's own object at once on the graphics channel (group "team").  Main
// thread.

#include "Platform/Engine/Core/Component.h"

class TeamItem : public Engine::Component {
public:
    void OnClickReject();
    void OnClickAgree();
    void OnClickLeave();
    void onClickItem();

protected:
    void OnStart() override;
};
