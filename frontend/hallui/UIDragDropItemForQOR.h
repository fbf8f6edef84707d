#pragma once
// An item that the player drags with a finger and drops: the toolkit's drag
// item (restrictions, drag copies, the drag-and-drop root) whose release
// destroys the dragged object and tells `onRealse` the object under the
// finger.  A copy made by `cloneOnDrag` carries the flag too, so releasing
// a copy tells nothing.  The bag windows' equipment drag makes a drag icon,
// sets its `onRealse` and calls StartDrag.  Template fields as the toolkit
// item's.  Main thread only.

#include <functional>

#include "Platform/Ui/UIDragDropItem.h"

class UIDragDropItemForQOR : public Ui::UIDragDropItem {
public:
    using OnRealse = std::function<void(Engine::GameObject* surface)>;

    OnRealse onRealse;

    // Starts a drag of this item from code on the toolkit's current touch;
    // false without one, or while a touch drags the item already.
    bool StartDrag() { return StartDragging(); }

protected:
    void OnDragDropRelease(Engine::GameObject* surface) override;
};
