#pragma once
// The records of the artifact window's rune inlay (beside its rune slot,
// RuneSlot.h): an artifact cell, and a candidate rune cell with the component
// that forwards its press to the inlay panel.  The artifact window itself
// fills them; the inlay panel (GoldEquipUI) reads and empties them.

#include <optional>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/RuneSlot.h"

// One artifact of the artifact window; its child "Selected" marks the current
// one.  A click sends "OnArtifactItemClick" with the cell to the object four
// levels above it (the god-equipment panel).  Template fields:
// "artifactIndex"; the texture on the cell's own object is its picture.
class ArtifactItem : public Engine::Component {
public:
    static constexpr int c_OwnerLevels = 4;

    void SetSelected(bool selected);
    bool IsSelected() const;
    void OnClick();

    int ArtifactIndex() const { return artifactIndex; }
    void SetArtifactIndex(int index) { artifactIndex = index; }
    // The texture of the cell's own object, taken on first read.
    Ui::UITexture* MyTexture();
    void SetMyTexture(Ui::UITexture* texture) { myTexture = texture; }

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;

    int artifactIndex = 0;

private:
    Engine::ObjectRef<Ui::UITexture> myTexture;
    bool m_TextureTaken = false;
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
