#pragma once
// Equipment helpers of the graphics side: the skill notifications of mounted
// weapons, the (never filled) map of old-style equipment objects, and the
// record shown on a player's name plate.

#include <string>
#include <unordered_map>

namespace Engine {
class GameObject;
}

// The name plate of a character, handed between the logic and the windows.
class GfxUserInfo {
public:
    int m_ActorId = 0;
    std::string m_Nick;
    int m_Level = 0;
    int m_HeroId = 0;
    int m_CorpsIconIndex = 0;
    std::string m_CorpsName;
    int m_CampId = 0;
};

class OldGfxEquipSystem {
public:
    static OldGfxEquipSystem& Instance();
    // The id stored for the object, or -1.
    int GetObjectIdByObj(const Engine::GameObject* obj) const;
    bool ExistEquipObject(const Engine::GameObject* obj) const { return GetObjectIdByObj(obj) >= 0; }

private:
    OldGfxEquipSystem() = default;
    // By the scene object's instance id.
    std::unordered_map<int, int> _Object_2_IDMap;
};

class RobotLogicSystem {
public:
    // Main thread: queue the equipment-skill notification of the robot's slot.
    static void NotifyGfxStartEquipSkill(Engine::GameObject* robot, int solt);
    static void NotifyGfxBreakEquipSkill(Engine::GameObject* robot, int solt);
    static bool ExistEquipObject(const Engine::GameObject* obj)
    {
        return OldGfxEquipSystem::Instance().ExistEquipObject(obj);
    }
};
