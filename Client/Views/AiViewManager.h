#pragma once
// Carries out what the AI decides: hears the static events of the user and
// NPC state logics and of the drop-out logic, and starts and interrupts
// skills, applies impacts, turns characters, forwards story messages, plays
// pickup effects and tells the room about picked-up drops.  Logic thread only.

#include <string>

#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "Common/DataTable/Action/Animation_Type.h"
#include "Common/Foundation/ObjectArray.h"

class MechaInfo;
class NpcInfo;

class AiViewManager {
public:
    static inline const std::string c_MoneySound = "Sound/Scene/UI_UP_PickupMoney";
    static inline const std::string c_GainSound = "Sound/Scene/UI_MPHP_Gain";

    static AiViewManager& Instance();
    AiViewManager() = default;
    ~AiViewManager() { Release(); }
    AiViewManager(const AiViewManager&) = delete;
    AiViewManager& operator=(const AiViewManager&) = delete;

    // Subscribes every handler to its AI event; a second call changes nothing.
    void Init();
    // Unsubscribes every handler (the end of a launch, and tests).
    void Release();
    bool IsSubscribed() const { return m_Subscribed; }

    void OnUserStartAttack(MechaInfo* user, float x, float y, float z);
    void OnUserMove(MechaInfo* user);
    void OnUserFace(MechaInfo* user);
    void OnUserSkill(MechaInfo* user, int skillIndex, int category);
    void OnUserStopSkill(MechaInfo* user);
    void OnUserSendStoryMessage(MechaInfo* user, std::string msgId, ObjectArray args);
    void NpcSkill(NpcInfo* npc, int skillId);
    void NpcStopSkill(NpcInfo* npc);
    void OnNpcAddImpact(NpcInfo* npc, int impactId);
    void OnNpcFace(NpcInfo* npc);
    void OnNpcMeetEnemy(NpcInfo* npc, Animation_Type animType);
    void OnNpcSendStoryMessage(NpcInfo* npc, std::string msgId, ObjectArray args);
    void OnDropoutPlayEffect(MechaInfo* user, NpcInfo* npc, std::string effect, std::string path, DropOutType dropType,
                             int dropNum);

private:
    void ForwardStoryMessage(const std::string& msgId, const ObjectArray& args);
    // Adds (or, when subscribe is false, removes) every handler.
    void Subscribe(bool subscribe);

    bool m_Subscribed = false;
};
