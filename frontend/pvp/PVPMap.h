#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/Interfaces/IPvpOverlays.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
}

class PVPMap final : public WindowBase {
public:
    static constexpr const char* c_AllyIcon = "PVPMapAllySprite";
    static constexpr const char* c_EnemyIcon = "PVPMapEnemySprite";
    static constexpr float c_Scale = 3.0f;

    PVPMap()
        : WindowBase(WindowFamily::Hud)
    { }
    PVPMap(const PVPMap& other)
        : WindowBase(other)
    { }

    // Makes the icons of the fighters (the window root's list of them).
    void setUserinfoList(const std::vector<GfxUserInfo>& users);
    void HidePlayerInPVPMap(std::int32_t actorid);
    // Drops the subscriptions, gives the icons back and destroys the map.
    void UnSubscribe();

    // What the map holds (tests, the benchmark).
    std::size_t IconCount() const { return m_Entries.size(); }
    Engine::GameObject* IconOf(std::int32_t actorId) const;
    const Engine::Vector3& SelfPos() const { return selfpos; }
    bool Subscribed() const { return m_Subscribed; }

protected:
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    struct Entry {
        std::int32_t ActorId = 0;
        Engine::ObjectRef<Engine::GameObject> Player;
        Engine::ObjectRef<Engine::GameObject> Icon;
    };
    void SubscribeTopics();
    void MoveIcons();
    void RecycleIcons();

    // In the order the fighters were added: the character and the icon of
    // each actor id together.
    std::vector<Entry> m_Entries;
    Engine::Vector3 selfpos = Engine::Vector3::Zero();
    bool m_Subscribed = false;
    bool m_Gone = false;
};
