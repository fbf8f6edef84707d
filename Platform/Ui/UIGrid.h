#pragma once
// The toolkit's grid: lays the children of its object out in equal cells,
// line by line.  With `Horizontal` arrangement the n-th placed child (from
// 0, x = n mod maxPerLine, y = n div maxPerLine) goes to (cellWidth × x,
// −cellHeight × y); with `Vertical` to (cellWidth × y, −cellHeight × x); a
// maxPerLine of 0 or less is one endless line.  Each child keeps its local
// z.  Inactive children take no cell while hideInactive is set.
//
// Children are placed in child order, or sorted: by name (ordinal), by
// their x (left to right) or y (top to bottom) position, or by a custom
// comparer; sorts are stable, so equal children keep their child order.
//
// A reposition runs at once (Reposition), or at the grid's next update
// (SetRepositionNow): any number of asks before that update lay out once.
// One asked before the grid's first frame, while it is enabled on an active
// object, waits for the step before that frame.  After each reposition the
// on-reposition callbacks run.  The grid disables itself after its update,
// so it costs nothing per frame until asked again.  With keepWithinPanel a
// reposition then brings the cells inside the clip region of the panel
// above (through its scroll view when it has one), before the callbacks.  A reposition allocates
// nothing once its sort buffers have grown to the child count.
//
// Template fields: "arrangement" (0 horizontal, 1 vertical), "maxPerLine",
// "cellWidth", "cellHeight", "sorting" (0 none, 1 alphabetic, 2 horizontal,
// 3 vertical; a custom sort is set from code), "hideInactive",
// "animateSmoothly", "keepWithinPanel".

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/CallbackList.h"

namespace Ui {

class UIGrid : public Engine::Component {
public:
    enum class Arrangement : std::uint8_t { Horizontal = 0, Vertical = 1 };
    enum class Sorting : std::uint8_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
    // Negative when a goes before b, positive when after, 0 for no
    // preference.
    using Comparer = std::function<int(const Engine::Transform& a, const Engine::Transform& b)>;
    // The strength of the spring a smooth reposition moves children with.
    static constexpr float kSmoothStrength = 15.0f;

    UIGrid() = default;
    // A copy takes the settings, not what the original found or was asked.
    UIGrid(const UIGrid& other);

    Arrangement GetArrangement() const { return m_Arrangement; }
    void SetArrangement(Arrangement arrangement) { m_Arrangement = arrangement; }
    int MaxPerLine() const { return m_MaxPerLine; }
    void SetMaxPerLine(int count) { m_MaxPerLine = count; }
    float CellWidth() const { return m_CellWidth; }
    void SetCellWidth(float width) { m_CellWidth = width; }
    float CellHeight() const { return m_CellHeight; }
    void SetCellHeight(float height) { m_CellHeight = height; }
    bool HideInactive() const { return m_HideInactive; }
    void SetHideInactive(bool hide) { m_HideInactive = hide; }
    // Children spring to their cells instead of jumping (never in the first
    // layout).
    bool AnimateSmoothly() const { return m_AnimateSmoothly; }
    void SetAnimateSmoothly(bool animate) { m_AnimateSmoothly = animate; }
    bool KeepWithinPanel() const { return m_KeepWithinPanel; }
    void SetKeepWithinPanel(bool keep) { m_KeepWithinPanel = keep; }
    Sorting GetSorting() const { return m_Sorting; }
    void SetSorting(Sorting sorting) { m_Sorting = sorting; }
    // Also switches the sorting to Custom (None for an empty comparer).
    void SetCustomSort(Comparer comparer);

    CallbackList& OnReposition() { return m_OnReposition; }

    // True asks for a reposition at the next update and enables the grid;
    // false does nothing.
    void SetRepositionNow(bool reposition);
    bool IsRepositionPending() const { return m_Reposition; }
    void Reposition();

    // The children the last reposition placed, in the order it placed
    // them; those destroyed since are left out.
    std::vector<Engine::Transform*> PlacedChildren() const;

    void OnStart() override;
    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void CollectChildren();
    void SortChildren();
    void Place(Engine::Transform& child, int x, int y);

    Arrangement m_Arrangement = Arrangement::Horizontal;
    int m_MaxPerLine = 0;
    float m_CellWidth = 200.0f;
    float m_CellHeight = 200.0f;
    bool m_HideInactive = true;
    bool m_AnimateSmoothly = false;
    bool m_KeepWithinPanel = false;
    Sorting m_Sorting = Sorting::None;
    Comparer m_Custom;
    CallbackList m_OnReposition;

    bool m_Reposition = false;
    bool m_Started = false;
    // The sort's working lists, kept between repositions for their capacity.
    std::vector<Engine::Transform*> m_Children;
    std::vector<Engine::Transform*> m_MergeBuffer;
    std::vector<Engine::ObjectRef<Engine::Transform>> m_Placed;
};

}
