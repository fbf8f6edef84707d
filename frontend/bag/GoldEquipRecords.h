#pragma once
// The records of the artifact window's rune inlay (beside its rune slot,
// RuneSlot.h): an artifact cell, and a candidate rune cell with the component
// that forwards its press to the inlay panel.  The artifact window itself
// fills them; the inlay panel (GoldEquipUI) reads and empties them.

#include <optional>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "frontend/bag/RuneSlot.h"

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
