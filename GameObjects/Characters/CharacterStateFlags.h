#pragma once
// A character's state bits: the logic's (hidden, ...), the graphics side's
// (stiff, knocked down, grabbed, ...) with a changed mark for the views, and
// the bits the story listens for.

#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/OperateType.h"

class CharacterStateFlags {
public:
    int StateFlag() const { return m_StateFlag; }
    void SetStateFlag(Operate_Type opType, int mask);
    bool IsHaveStateFlag(int type) const { return (m_StateFlag & type) != 0; }
    int GfxStateFlag() const { return m_GfxStateFlag; }
    void SetGfxStateFlag(int flag);
    bool IsHaveGfxStateFlag(int type) const { return (m_GfxStateFlag & type) != 0; }
    bool IsHaveGfxStateFlag(GfxCharacterState_Type type) const { return IsHaveGfxStateFlag(static_cast<int>(type)); }
    bool IsGfxStateFlagChanged() const { return m_IsGfxStateFlagChanged; }
    void SetIsGfxStateFlagChanged(bool v) { m_IsGfxStateFlagChanged = v; }
    bool IsUnderControl() const;
    bool CanDisControl() const { return !IsHaveGfxStateFlag(GfxCharacterState_Type::Grab); }
    void AddStoryFlag(int mask) { m_StoryListenFlag |= mask; }
    void RemoveStoryFlag(int mask) { m_StoryListenFlag &= ~mask; }
    bool IsHaveStoryFlag(int flag) const { return (m_StoryListenFlag & flag) != 0; }

    // The character's reset: no logic or graphics bits.
    void Reset();
    // What the reset leaves and a new owner must not inherit.
    void ClearForReuse() { m_StoryListenFlag = 0; }

private:
    int m_StateFlag = 0;
    int m_GfxStateFlag = 0;
    bool m_IsGfxStateFlagChanged = false;
    int m_StoryListenFlag = 0;
};
