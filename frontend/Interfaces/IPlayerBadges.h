#pragma once
// What the toolkit window root hands the badges over players (the corps'
// subsystem, above it): a corps badge ("CorpsIdentifier") in the main city
// and shared scenes, a wine badge ("Wine") in the tavern.  The root keeps
// the badge objects; this binds one to its player.  Each call answers
// whether the badge object carried the badge's component and took the
// values.  Main thread.

#include <cstdint>
#include <string>

namespace Engine {
class GameObject;
}

class IPlayerBadges {
public:
    virtual ~IPlayerBadges() = default;
    // CorpsIdentifier.SetCorpsInfo.
    virtual bool SetCorpsInfo(Engine::GameObject& badge, Engine::GameObject& player, const std::string& corpsName,
                              std::int32_t iconIndex) = 0;
    // Wine.SetWineInfo.
    virtual bool SetWineInfo(Engine::GameObject& badge, std::uint64_t guid, Engine::GameObject& player,
                             bool visible) = 0;

    static IPlayerBadges& Null();
};

// No badges yet: nothing is bound, so the root shows none.
class NullPlayerBadges : public IPlayerBadges {
public:
    bool SetCorpsInfo(Engine::GameObject&, Engine::GameObject&, const std::string&, std::int32_t) override
    {
        return false;
    }
    bool SetWineInfo(Engine::GameObject&, std::uint64_t, Engine::GameObject&, bool) override { return false; }
};

inline IPlayerBadges& IPlayerBadges::Null()
{
    static NullPlayerBadges s_Null;
    return s_Null;
}
