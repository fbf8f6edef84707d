#pragma once
// The toolkit front-end's own grid: lays the children of its object out in
// equal cells, line by line, as the toolkit's grid does, with two orders of
// its own.  The name order ranks children by the number after the first four
// characters of their names ("Item10" after "Item9"); the QOR order ranks
// them by the change of fighting score of their item cell, highest first,
// and then renames them "Item0", "Item1"... so that a later name order
// keeps it.  Without either order no child moves.
//
// Each child's key (its name's number, or its cell's score change) is worked
// out once per reposition, before the sort, not at every comparison.  A
// child without a number in its name compares equal to every other child by
// the name rule; those go after the numbered ones, in child order.  A child
// without an item cell, or whose item has no row, has the score change 0.
//
// A reposition asked for before the first frame, while the grid is enabled
// on an active object, waits for the step before that frame, which lays out
// without animating; the grid disables itself after each update, so it
// costs nothing per frame until asked again.
//
// Template fields: "arrangement" (0 horizontal, 1 vertical), "maxPerLine",
// "cellWidth", "cellHeight", "animateSmoothly", "sorted", "hideInactive",
// "keepWithinPanel".

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/CallbackList.h"
#include "Platform/Ui/UIPanel.h"

class UIGridForQOR : public Engine::Component {
public:
    enum class Arrangement : std::uint8_t { Horizontal = 0, Vertical = 1 };
    static constexpr float kSmoothStrength = 15.0f;

    UIGridForQOR() = default;
    // A copy takes the settings, not what the original found or was asked.
    UIGridForQOR(const UIGridForQOR& other);

    Arrangement arrangement = Arrangement::Horizontal;
    int maxPerLine = 0;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    bool animateSmoothly = false;
    bool sorted = false;
    bool hideInactive = true;
    bool keepWithinPanel = false;
    Ui::CallbackList onReposition;

    // True asks for a reposition at the next update and enables the grid;
    // false does nothing.
    void SetRepositionNow(bool reposition);
    // The same, with the QOR order.
    void SetSortRepositionForZQ(bool reposition);
    bool IsRepositionPending() const { return m_Reposition; }
    bool IsInitDone() const { return m_InitDone; }

    void Init();
    void Reposition();

    // The number of a child's name by the name rule: what follows its first
    // four characters, as a decimal integer; none when that does not parse.
    static std::optional<int> NameNumber(std::string_view name);
    // A child's key by the QOR rule.
    static int ScoreKey(const Engine::Transform& child);
    // The two rules as comparisons, negative when a goes first.
    static int SortByName(const Engine::Transform* a, const Engine::Transform* b);
    static int SortByQOR(const Engine::Transform* a, const Engine::Transform* b);
    // Sort a list in place, each key worked out once.
    static void Sort(std::vector<Engine::Transform*>& list);
    static void QORSort(std::vector<Engine::Transform*>& list);

    void OnStart() override;
    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    void CollectChildren();
    void PlaceAll();
    void Place(Engine::Transform& child, int x, int y);

    bool m_Reposition = false;
    bool m_InitDone = false;
    bool m_ZQReposition = false;
    Engine::ObjectRef<Ui::UIPanel> m_Panel;
    // The working list, kept between repositions for its capacity.
    std::vector<Engine::Transform*> m_Children;
};
