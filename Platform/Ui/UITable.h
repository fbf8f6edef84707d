#pragma once
// The toolkit's table: lays the children of its object out in rows and
// columns sized by the children themselves.  Child n (from 0) goes to column
// n mod columns and row n div columns (columns 0 or less: one row).  A
// column is as wide as its widest child, a row as tall as its tallest, each
// plus the padding on both sides.  A child's size is the bounds of the
// widgets under it; its left edge sits at its column's left plus the
// padding, its top edge at its row's top minus the padding (direction
// Down, rows going down from the table's origin), or its bottom edge at its
// row's bottom plus the padding (Up, rows going up).  Inactive children take
// no cell while hideInactive is set.  Sorting as the grid's: none, by name,
// by x, by y, or a custom comparer, stable.
//
// A reposition runs at once (Reposition) or at the table's next update
// (SetRepositionNow: the pending-layout flag; any number of asks lay out
// once).  One asked before the table's first frame waits for the step
// before that frame.  After each layout the after-layout callbacks
// (OnReposition) run.  With keepWithinPanel the contents are then brought
// inside the clip region of the panel above (through its scroll view when
// it has one).  A reposition allocates nothing once its buffers have grown.
//
// Template fields: "columns", "direction" (0 down, 1 up), "sorting" (0 none,
// 1 alphabetic, 2 horizontal, 3 vertical), "padding", "hideInactive",
// "keepWithinPanel".

#include <cstdint>
#include <functional>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/CallbackList.h"
#include "Platform/Ui/Transient.h"

namespace Ui {

class UITable : public Engine::Component {
public:
    enum class Direction : std::uint8_t { Down = 0, Up = 1 };
    enum class Sorting : std::uint8_t { None = 0, Alphabetic = 1, Horizontal = 2, Vertical = 3, Custom = 4 };
    using Comparer = std::function<int(const Engine::Transform& a, const Engine::Transform& b)>;

    int Columns() const { return m_Columns; }
    void SetColumns(int columns) { m_Columns = columns; }
    Direction GetDirection() const { return m_Direction; }
    void SetDirection(Direction direction) { m_Direction = direction; }
    Engine::Vector2 Padding() const { return m_Padding; }
    void SetPadding(const Engine::Vector2& padding) { m_Padding = padding; }
    bool HideInactive() const { return m_HideInactive; }
    void SetHideInactive(bool hide) { m_HideInactive = hide; }
    bool KeepWithinPanel() const { return m_KeepWithinPanel; }
    void SetKeepWithinPanel(bool keep) { m_KeepWithinPanel = keep; }
    Sorting GetSorting() const { return m_Sorting; }
    void SetSorting(Sorting sorting) { m_Sorting = sorting; }
    // Also switches the sorting to Custom (None for an empty comparer).
    void SetCustomSort(Comparer comparer);

    // The after-layout callbacks.
    CallbackList& OnReposition() { return m_OnReposition; }

    // True asks for a layout at the next update and enables the table;
    // false does nothing.
    void SetRepositionNow(bool reposition);
    bool IsRepositionPending() const { return *m_Reposition; }
    void Reposition();

    void OnStart() override;
    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    struct Box {
        Engine::Vector2 Min, Max;
        bool Any = false;
    };
    void CollectChildren();
    void SortChildren();
    // The bounds of the widgets under the child, in the table's space,
    // relative to the child's own position.
    Box Measure(const Engine::Transform& child) const;
    void Grow(const Engine::Transform& node, Box& box) const;
    void Constrain();

    int m_Columns = 0;
    Direction m_Direction = Direction::Down;
    Engine::Vector2 m_Padding;
    bool m_HideInactive = true;
    bool m_KeepWithinPanel = false;
    Sorting m_Sorting = Sorting::None;
    Comparer m_Custom;
    CallbackList m_OnReposition;

    Transient<bool> m_Reposition;
    Transient<bool> m_Started;
    Transient<std::vector<Engine::Transform*>> m_Children;
    Transient<std::vector<Engine::Transform*>> m_MergeBuffer;
    Transient<std::vector<Box>> m_Boxes;
    Transient<std::vector<float>> m_ColumnWidths;
    Transient<std::vector<float>> m_RowHeights;
};

}
