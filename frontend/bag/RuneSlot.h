#pragma once
// One rune slot of an artifact in the artifact window's inlay: hidden after
// InitMe, locked after unlock (its cover shows the kind's base and the level
// that opens it), open and empty after UpdateMe without a rune (a red dot
// when the player owns a rune of its kind), filled after InsetRune, empty
// with its kind after PutOutRune.  The inlay panel (GoldEquipUI) drives it
// and takes its presses while the cover is hidden.  Main thread.
//
// Template fields (child paths; each may be missing): "runes" (the four kind
// marks, kind k at entry k-1), "line" (shown while a rune is inset),
// "unlockGo" (the lock cover, "Lock" when not given; its child label shows
// the unlock level), "tip" (the red dot), "texture" (the inset rune's
// picture, "Rune" when not given), and "index" (the slot's place on its
// artifact).

#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"

class RuneSlot : public Engine::Component {
public:
    static constexpr int c_Kinds = 4;

    RuneSlot();

    // Empties and hides the cell, its cover shown.
    void InitMe();
    // Open with a kind and, when runeID is above 0, that rune inset; kind 0
    // leaves the cell hidden.  `unlock` has no effect.
    void UpdateMe(int kind, int runeID, bool unlock);
    // Locked: shown with the base of kind `type` and the level that opens it.
    void unlock(int unlocklevel, int type);
    void InsetRune(int runeID);
    // The rune taken out; the kind stays.  The picture is left as it was.
    void PutOutRune();
    // The cover is shown: presses do nothing.
    bool IsLocked();

    // The cover's sprite for a kind; "" for a kind that has none.
    static const char* LockCoverSprite(int kind);

    void ReadFields(Engine::FieldReader& fields) override;

    int index = 0;
    int CurrRuneId = 0;
    int CurrKind = 0;
    bool IsUnlock = false;

    std::vector<Ui::WidgetRef<Ui::UISprite>> runes;
    Ui::WidgetRef<Engine::Transform> line;
    Ui::WidgetRef<Ui::UISprite> unlockGo;
    Ui::WidgetRef<Engine::Transform> tip;
    Ui::WidgetRef<Ui::UITexture> texture;

private:
    void ShowMark(int kind);
};
