/*
 * Changes a character's state bits: logic bits are added or removed by mask, while the graphics
 * word is replaced whole and marks itself changed.
 */
#include "GameObjects/Characters/CharacterStateFlags.h"

void CharacterStateFlags::SetStateFlag(Operate_Type opType, int mask)
{
    if (opType == OT_AddBit)
        m_StateFlag |= mask;
    else if (opType == OT_RemoveBit)
        m_StateFlag &= ~mask;
}

// Setting an equal word does not raise the mark. A raised mark stays up until
// SetIsGfxStateFlagChanged(false) or Reset lowers it.
void CharacterStateFlags::SetGfxStateFlag(int flag)
{
    if (flag == m_GfxStateFlag)
        return;
    m_GfxStateFlag = flag;
    m_IsGfxStateFlagChanged = true;
}

bool CharacterStateFlags::IsUnderControl() const
{
    constexpr int controlBits =
        static_cast<int>(GfxCharacterState_Type::Stiffness) | static_cast<int>(GfxCharacterState_Type::HitFly) |
        static_cast<int>(GfxCharacterState_Type::KnockDown) | static_cast<int>(GfxCharacterState_Type::GetUp) |
        static_cast<int>(GfxCharacterState_Type::Grab);
    return IsHaveGfxStateFlag(controlBits);
}

void CharacterStateFlags::Reset()
{
    m_StateFlag = 0;
    m_GfxStateFlag = 0;
    m_IsGfxStateFlagChanged = false;
}
