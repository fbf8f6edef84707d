#pragma once
// Flag words, relations and the character kinds the object model uses.

#include <cstdint>

// Bits of a character's logic state flag.
enum CharacterState_Type : std::int32_t {
    CST_FixedPosition = 1,
    CST_Silence = 2,
    CST_Invincible = 4,
    CST_BODY = 8,
    CST_Sleep = 16,
    CST_DamageAbsorb = 32,
    CST_Hidden = 64,
    CST_Opened = 128,
    CST_Disarm = 256,
};

// Bits of a character's graphic state flag.
// Scoped: the bare names would clash in the global namespace.
enum class GfxCharacterState_Type : std::int32_t {
    Stiffness = 1,
    HitFly = 2,
    KnockDown = 4,
    GetUp = 8,
    Grab = 16,
};

enum class StoryListenFlagEnum : std::int32_t {
    Damage = 1,
};

enum CharacterRelation : std::int32_t {
    RELATION_INVALID = -1,
    RELATION_ENEMY = 0,
    RELATION_FRIEND = 1,
    RELATION_OWNER = 2,
    RELATION_FITSIGNSONS = 3,
    RELATION_NUMBERS = 4,
};
