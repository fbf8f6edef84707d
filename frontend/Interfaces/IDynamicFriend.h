#pragma once
// What the stage and team windows ask of the social windows' player pop-up
// "DynamicFriend": the caller shows the window by name and, when its object
// is loaded, fills it for a player (the user record, the player's guid and
// which button set to show) or sets the score line the lobby answered.  True
// when the object carried the pop-up.  Until the social windows are wired
// the null implementation fills nothing and answers false.  Main thread.

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
}
class GfxUserInfo;

class IDynamicFriend {
public:
    // Which buttons the pop-up offers.
    enum class DynamicFriendType : std::int32_t { Map = 0, TeamMember = 1, TeamMine = 2 };

    virtual ~IDynamicFriend() = default;
    virtual bool InitPanel(Engine::GameObject& friendWindow, const GfxUserInfo& userInfo, std::uint64_t userGuid,
                           DynamicFriendType type) = 0;
    virtual bool SetScoreInfo(Engine::GameObject& friendWindow, const std::string& name, std::int32_t level,
                              std::int32_t score) = 0;

    static IDynamicFriend& Null();
};

class NullDynamicFriend : public IDynamicFriend {
public:
    bool InitPanel(Engine::GameObject&, const GfxUserInfo&, std::uint64_t, DynamicFriendType) override
    {
        return false;
    }
    bool SetScoreInfo(Engine::GameObject&, const std::string&, std::int32_t, std::int32_t) override { return false; }
};

inline IDynamicFriend& IDynamicFriend::Null()
{
    static NullDynamicFriend s_Null;
    return s_Null;
}
