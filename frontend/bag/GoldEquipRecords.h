#pragma once
// The records of the artifact window's rune inlay: a rune slot of an
// artifact, an artifact cell, and a candidate rune cell with the component
// that forwards its press to the inlay panel.  The artifact window itself
// fills them; the inlay panel (GoldEquipUI) reads and empties them.

#include <optional>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Component.h"

// One rune slot: its index on the artifact, the rune inset (0: none), the
// rune kind it takes (1 to 4).  Its child "Lock" is the lock marker and
// "Rune" the inset rune's picture.
class RuneSlot : public Engine::Component {
public:
    void PutOutRune();
    // Back to locked: no rune, the lock marker shown.
    void InitMe();
    bool IsLocked() const;

    int index = 0;
    int CurrRuneId = 0;
    int CurrKind = 1;
    bool IsUnlock = false;
};

// One artifact of the artifact window; its child "selected" marks the current one.
class ArtifactItem : public Engine::Component {
public:
    void SetSelected(bool selected);
    bool IsSelected() const;

    int artifactIndex = 0;
};

// A candidate rune cell: the rune it offers.
class RuneItemManager : public Engine::Component {
public:
    std::optional<ItemDataInfo> info;
};

// Sits on a candidate rune cell and hands its press to the inlay panel above it.
class OnRuneItemClick : public Engine::Component {
public:
    void OnClick();
};
