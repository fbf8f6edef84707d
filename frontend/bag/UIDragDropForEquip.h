#pragma once
// Dragging an equipment cell (one with an ItemClick) onto one of the bag's
// nine slots: a press starts the clock, the toolkit's drag start (under the
// cell's restriction, inside a bag window) makes a drag image of "UI/GamePokey/ItemDrag" under
// the drag-and-drop root, painted as an Equip_slot cell, which takes over the
// gesture; its release over a slot ("Slot" + digit under a container whose
// re-parent target is "Equipment") publishes "ge_mount_equipment" with the
// cell's item id, property id and the slot's position.  The cell takes no
// hits while its image is dragged.  Without an active drag-and-drop root or
// the drag template no drag starts and the log says why.  Main thread.
//
// Template fields: "restriction" (0 none, 1 horizontal, 2 vertical, 3 press
// and hold), "m_pos" (the slot whose frame lights up while dragging, -1
// none).

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIDragDropItem.h"

class UIDragDropForEquip : public Engine::Component {
public:
    using Restriction = Ui::UIDragDropItem::Restriction;
    static constexpr float c_HoldSeconds = 1.0f;
    static constexpr const char* c_DragTemplate = "UI/GamePokey/ItemDrag";

    Restriction restriction = Restriction::None;
    int m_pos = -1;

    static void DeclareMethods(Engine::MethodTable& methods);
    void OnPress(bool pressed);
    void OnDragStart();
    // The drag image was released over surface (null over nothing).
    void OnDragDropRelease(Engine::GameObject* surface);

    // The slot position a drop surface names ("Slot3" gives 3), or -1.
    static int SlotPosition(const Engine::GameObject* surface);

    void ReadFields(Engine::FieldReader& fields) override;

private:
    bool Allowed() const;
    void TakeHits(bool take);
    void ChangeSlotState(bool show) const;

    float mPressTime = 0.0f;
};
