#pragma once
// Stages of the attribute pipeline that rebuild a character's actual set
// from its base set.  The stages keep no state of their own.

#include "Common/DataTable/Character/AttrDataConfig.h"

class CharacterInfo;

class AttrCalculateUtility {
public:
    // The base stage: the base set scaled by level into the actual set.
    static void ResetBaseProperty(CharacterInfo& character);
};

// A buff row's bonus applied to the actual set.
class BuffRefixProperty {
public:
    // A buff id without a row changes nothing.
    static void RefixCharacterProperty(CharacterInfo& character, int buffId, float factor);
    static void RefixCharacterProperty(CharacterInfo& character, const AttrDataConfig& bonus, float factor);
};

// The per-impact additions an impact logic sets while it holds.
class DynamicAttributes {
public:
    int ADefence = 0;

    // Raises the physical defence relatively, so it never falls below 0.
    void RefixAttribute(CharacterInfo& character) const;
};
