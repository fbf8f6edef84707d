#pragma once
// The base of every impact logic: the common start step, expiry after the
// duration, the damage steps, and the events through which the views learn
// what impacts did.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ImpactSystem/IImpactLogic.h"
#include "ImpactSystem/ImpactEvent.h"

class ImpactInfo;

class AbstractImpactLogic : public IImpactLogic {
public:
    // Breaks super armour for rows that say so; an NPC without a hate
    // target takes the sender as one.
    void StartImpact(CharacterInfo* target, int impactId) override;
    // Deactivates the impact once the server time is past its duration.
    void Tick(CharacterInfo* target, int impactId) override;
    void StopImpact(CharacterInfo* target, int impactId) override;
    void OnInterrupted(CharacterInfo* target, int impactId) override;
    void OnAddImpact(CharacterInfo* target, int impactId, int addImpactId) override;
    bool CanInterrupt(CharacterInfo* target, int impactId) override;

    // Deals the impact's damage to target; answers the damage dealt.  On the
    // client of a battle that a room server runs it deals none: the room
    // reports damage itself.
    static int ApplyDamage(CharacterInfo* target, int impactId);
    static int ApplyDamageImpl(CharacterInfo* sender, CharacterInfo* target, const ImpactInfo& impact);
    static void OnCharacterDamage(CharacterInfo* sender, CharacterInfo* target, int damage, bool isCritical,
                                  bool isOrdinary);
    // The sender's armour-ignoring talent, for an ordinary attack.
    static void CheckAttackIgnoreTalent(CharacterInfo* target, int impactId);

    // target, attacker id, hit-point change (negative for damage), killed, critical, ordinary
    static inline ImpactEvent<CharacterInfo*, int, int, bool, bool, bool> EventImpactLogicDamage{
        "EventImpactLogicDamage"};
    // character, skill id it casts
    static inline ImpactEvent<CharacterInfo*, int> EventImpactLogicSkill{"EventImpactLogicSkill"};
    // character, effect path, bone path, recycle time in seconds
    static inline ImpactEvent<CharacterInfo*, std::string, std::string, float> EventImpactLogicEffect{
        "EventImpactLogicEffect"};
    // character, its rage after the change
    static inline ImpactEvent<CharacterInfo*, int> EventImpactLogicRage{"EventImpactLogicRage"};
    // character, tip text
    static inline ImpactEvent<CharacterInfo*, std::string> EventImpactLogicScreenTip{"EventImpactLogicScreenTip"};
    // character
    static inline ImpactEvent<CharacterInfo*> EventRefreshSkill{"EventRefreshSkill"};

protected:
    static ImpactInfo* FindImpact(CharacterInfo* target, int impactId);
    // A character of target's scene, or null.
    static CharacterInfo* FindInScene(const CharacterInfo& of, int id);
    static bool IsTimeOut(const ImpactInfo& impact, std::int64_t now);
    // The row's parameter count, and its entries; a missing entry is
    // nullopt, a malformed one is logged and nullopt.
    static int ParamNum(const ImpactInfo& impact);
    static std::optional<std::string> StringParam(const ImpactInfo& impact, std::size_t index);
    static std::optional<int> IntParam(const ImpactInfo& impact, std::size_t index);
    static std::optional<float> FloatParam(const ImpactInfo& impact, std::size_t index);
    // Whether an impact of target other than impactId holds a flag that
    // impactId is about to switch off; holds tells which impacts do.
    static bool IsHeldByAnother(CharacterInfo& target, int impactId, bool (*holds)(const ImpactInfo&));
    // The row's logic id, or -1.
    static int LogicIdOf(const ImpactInfo& impact);
};
