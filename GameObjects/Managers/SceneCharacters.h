#pragma once
// The steps that reach across a scene's managers: looking a character up by
// id, forgetting one that leaves, raising its damage event on the manager of
// its kind and removing a mecha's mounted actors.  The characters hold only
// the scene's hub; these need the managers themselves.

class CharacterInfo;
class MechaInfo;
class NpcInfo;
class SceneContextInfo;

class SceneCharacters {
public:
    // The NPC, else the mecha, else the equipment actor of that id; a
    // missing manager is skipped.
    static CharacterInfo* GetCharacterInfoById(const SceneContextInfo& scene, int id);
    static NpcInfo* GetCharacterInfoByUnitId(const SceneContextInfo& scene, int unitId);
    // A character leaving the scene: every other character drops it from
    // its hate list and its summons, so no list keeps a pointer to an object
    // that the pool reuses or frees.
    static void ForgetCharacter(const SceneContextInfo& scene, const CharacterInfo& character);

    // Records the killer and raises the damage event of the manager of the
    // character's kind.  Without a scene context it only logs an error.
    static void SetAttackerInfo(CharacterInfo& character, int attackerId, int attackerType, bool isKiller,
                                bool isShootDamage, bool isCritical, int hpDamage, int npDamage);
    // Asks the scene's equipment manager to remove every mounted actor, then
    // drops the list, whose actors the manager may already have handed on.
    static void RemvoeALlEquipment(MechaInfo& mecha);
};
