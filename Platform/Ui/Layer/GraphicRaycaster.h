#pragma once
// The UI layer's hit test: of every enabled canvas, highest drawn first,
// the topmost enabled raycast target under the point.  Canvases draw by
// sorting order, a nested canvas above its parent, then in the order they
// were enabled; within a canvas a later element in the tree (depth first,
// children in order) draws above an earlier one.  Inactive objects are
// skipped with everything under them.

#include <optional>

#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/Layer/PointerEventData.h"
#include "Platform/Ui/PointerHits.h"

namespace Ui {

class GraphicRaycaster {
public:
    // The topmost element hit, or an invalid result.
    static RaycastResult Raycast(const Engine::Vector2& screenPoint);
    // The UI layer's entry in the pointer arbitration, registered on first use.
    static PointerHits::SystemId SystemId();
    // The rank of a hit for the arbitration.
    static PointerHitRank RankOf(const RaycastResult& hit);
};

}
