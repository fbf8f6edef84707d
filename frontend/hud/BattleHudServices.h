#pragma once
// What the battle HUD's buttons ask of the layers below them: the skill and
// attack requests of the player's own character (the graphic skill system,
// which queues them onto the logic thread), story messages, and the few facts of the current
// scene they test.  The defaults call the real systems; a test of the HUD
// puts a recorder in their place.  Main thread only.

#include <cstdint>
#include <string>

#include "GfxLogicBridge/SkillCategory.h"

class IHudRequests {
public:
    virtual ~IHudRequests() = default;
    // For the player's own scene object, at the zero target point.
    virtual void PushSkill(SkillCategory category) = 0;
    virtual void BreakSkill(SkillCategory category) = 0;
    virtual void StartAttack() = 0;
    virtual void StopAttack() = 0;
    // A story message to the running stories (queued onto the logic thread).
    virtual void SendStoryMessage(const std::string& messageId) = 0;
};

class IHudScene {
public:
    virtual ~IHudScene() = default;
    // The scene-table type (`m_Type`) of the current scene, or -1 without a
    // row.  The current scene is the one whose windows are up: the one the
    // toolkit root entered.
    virtual std::int32_t SceneType() const = 0;
    virtual bool IsMultiPveScene() const = 0;
    virtual bool IsPvpScene() const = 0;
    // Arena PvP as the hall's data cache counts it: the scene's row has
    // sub-type 0, which every stage of the common chapter line has too.
    virtual bool IsArenaPvpScene() const = 0;
    // Arena PvP as the world counts it, by the kind of its scene record.
    virtual bool IsPvapScene() const = 0;
    // The loading of the scene has ended.
    virtual bool IsLoadingEnd() const = 0;
};

class BattleHudServices {
public:
    static IHudRequests& Requests();
    static IHudScene& Scene();
    // Null puts the default back.
    static void SetRequestsForTests(IHudRequests* input);
    static void SetSceneForTests(IHudScene* scene);
};
