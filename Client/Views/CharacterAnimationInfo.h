#pragma once
// What a view last asked the animation side to do.

#include "GameObjects/Movement/MovementStateInfo.h"

class CharacterAnimationInfo {
public:
    bool IsPlayDead = false;
    bool IsPlayTaunt = false;
    bool IsMoving = false;
    MovementMode MoveMode = MovementMode::Normal;
    bool IsCombat = false;
    float m_Speed = 0;

    // Leaves MoveMode as it is.
    void Reset()
    {
        IsPlayDead = false;
        IsPlayTaunt = false;
        IsMoving = false;
        IsCombat = false;
        m_Speed = 0;
    }
    bool IsIdle() const { return !IsMoving && !IsPlayDead && !IsPlayTaunt; }
};
