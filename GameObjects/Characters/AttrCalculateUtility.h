#pragma once
// Stages of the attribute pipeline that rebuild a character's actual set
// from its base set.  The stages keep no state of their own.

#include <functional>

#include "Common/DataTable/Character/AttrDataConfig.h"

class GodAsylumAttrConfig;

class CharacterInfo;
class CharacterProperty;
class DynamicAttributes;

class AttrCalculateUtility {
public:
    // Fills a base set absolutely from a table row's bonus record, each entry
    // at reference 0 and the given level: every attribute but the rage
    // maximum and the two turn speeds, which the rows give apart.
    static void SetBaseFromRow(CharacterProperty& base, const AttrDataConfig& row, int level);

    // The base stage: the base set scaled by level into the actual set.
    static void ResetBaseProperty(CharacterInfo& character);
    // Every impact of the skill state, in list order, adds its buff row
    // scaled by its factor, then its dynamic attributes.
    static void RefixAttrByImpact(CharacterInfo& character);
    // The speed bonus of an active, triggered AddSpeedWithSuperArmor talent.
    static void RefixAttrByTalent(CharacterInfo& character);
    // Mechas only, at their corps level; any other character is left alone.
    static void RefixAttrByCorps(CharacterInfo& character);

    // The corps sanctuary stage for a mecha of the given corps level: every
    // row 1 .. count - 1 whose required level it reaches adds its absolute and
    // per-level entries.  The table form reads the sanctuary table.
    static void RefixAttrByCorps(CharacterInfo& mecha, int corpsLevel);
    static void RefixAttrByCorps(CharacterInfo& mecha, int corpsLevel, int rowCount,
                                 const std::function<const GodAsylumAttrConfig*(int)>& rowById);
};

// A buff row's bonus applied to the actual set.
class BuffRefixProperty {
public:
    // A buff id without a row changes nothing.
    static void RefixCharacterProperty(CharacterInfo& character, int buffId, float factor);
    static void RefixCharacterProperty(CharacterInfo& character, const AttrDataConfig& bonus, float factor);
};

// An impact's additions applied to the actual set.
class DynamicAttributesRefix {
public:
    // Raises the physical defence relatively, so it never falls below 0.
    static void RefixAttribute(CharacterInfo& character, const DynamicAttributes& attributes);
};
