#pragma once
// Makes impacts visible and audible: hears the static events of the impact
// system and its impact logics, starts and stops the graphic hit reactions
// on the main thread, decides whether a hit overrides the target's own
// reaction, shakes the camera when the player is hit, attaches effects,
// shows tips, pops and shield bars, records attackers, and tells the room
// when a graphic hit reaction of the player's side ends.  Logic thread only.

#include <string>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "ImpactSystem/ImpactEvent.h"

class CharacterInfo;

class ImpactViewManager {
public:
    static ImpactViewManager& Instance();
    ImpactViewManager() = default;
    ImpactViewManager(const ImpactViewManager&) = delete;
    ImpactViewManager& operator=(const ImpactViewManager&) = delete;

    // Subscribes every handler to its event; a second call changes nothing.
    void Init();
    // Drops every subscription (the end of a launch, and tests).
    void Release() { m_Subscriptions.clear(); }
    bool IsSubscribed() const { return !m_Subscriptions.empty(); }

    void OnSendImpact(CharacterInfo* sender, int targetId, int impactId, ScriptRuntime::Vector3 srcPos, float srcDir);
    void OnStopImpact(CharacterInfo* sender, int targetId, int impactId);
    void OnGfxStopImpact(CharacterInfo* sender, int targetId, int impactId);
    void OnStopAllImpact(CharacterInfo* sender, int targetId, int impactId);
    void OnImpactDamage(CharacterInfo* entity, int attackerId, int damage, bool isKiller, bool isCritical,
                        bool isOrdinary);
    void OnImpactSkill(CharacterInfo* entity, int skillId);
    void OnImpactEffect(CharacterInfo* target, std::string effectPath, std::string bonePath, float recycleTime);
    void OnImpactScreenTip(CharacterInfo* target, std::string tip);
    void OnRefreshSkill(CharacterInfo* entity);
    void OnStartDamageImmunityShiled(CharacterInfo* obj, int impactId);
    void OnUpdateDamageImmunityShiled(CharacterInfo* obj, int impactId);
    void OnStopDamageImmunityShiled(CharacterInfo* obj, int impactId);
    void OnStartSuperArmorShiled(CharacterInfo* obj, int impactId);
    void OnUpdateSuperArmorShiled(CharacterInfo* obj, int impactId);
    void OnStopSuperArmorShiled(CharacterInfo* obj, int impactId);
    void OnHitRecover(CharacterInfo* entity, std::string attribute, int value);

private:
    // A subscription of any event, dropped with the manager.
    class SubscriptionBase {
    public:
        virtual ~SubscriptionBase() = default;
    };
    template <class... A>
    void Hear(ImpactEvent<A...>& evt, void (ImpactViewManager::*handler)(A...), const char* name);

    std::vector<std::unique_ptr<SubscriptionBase>> m_Subscriptions;
};
