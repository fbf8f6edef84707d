/*
 * Lays out a grid's children on request and then goes back to sleep. A request sets a flag and
 * enables the component; OnUpdate passes it to Reposition, which collects the children, sorts them
 * by keys worked out beforehand, places them cell by cell and empties the list again. Bounds and
 * callbacks follow the placing. The score order wins when both orders are asked for, and Init has
 * to run before a layout, since it finds the panel.
 */
#include "frontend/toolkitui/UIGridForQOR.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <limits>
#include <string>
#include <utility>

#include "Common/Foundation/Utf8.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/SpringPosition.h"
#include "Platform/Ui/UIScrollView.h"
#include "frontend/toolkitui/ItemClick.h"

namespace {

constexpr std::size_t c_GridNamePrefixLength = 4;

bool IsNameSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// A decimal integer with an optional sign and surrounding white space, as
// the names were parsed; none for anything else or a value beyond int.
std::optional<int> ParseNameNumber(std::string_view text)
{
    while (!text.empty() && IsNameSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsNameSpace(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    // std::from_chars takes no plus sign but would accept a minus, so one sign is removed here.
    // The digit test below then refuses a second, as in "+-5".
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || text.front() < '0' || text.front() > '9')
        return std::nullopt;
    // Wider than int, so that 2147483648 fits before it is negated for "-2147483648".
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, value);
    // Both an overflow and leftover characters, as in "12a", end with no number.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    if (negative)
        value = -value;
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(value);
}

// Both vectors must have the same length, as the sorted pointers are written back by index. The
// sort is stable, so children with equal keys keep their order.
template <class Key>
void SortChildrenByKeys(std::vector<Engine::Transform*>& list, std::vector<std::pair<Key, Engine::Transform*>>& keyed)
{
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        list[i] = keyed[i].second;
}

}

UIGridForQOR::UIGridForQOR(const UIGridForQOR& other)
    : Engine::Component(other)
    , arrangement(other.arrangement)
    , maxPerLine(other.maxPerLine)
    , cellWidth(other.cellWidth)
    , cellHeight(other.cellHeight)
    , animateSmoothly(other.animateSmoothly)
    , sorted(other.sorted)
    , hideInactive(other.hideInactive)
    , keepWithinPanel(other.keepWithinPanel)
{ }

void UIGridForQOR::SetRepositionNow(bool reposition)
{
    if (!reposition)
        return;
    m_Reposition = true;
    SetEnabled(true);
}

void UIGridForQOR::SetSortRepositionForZQ(bool reposition)
{
    if (!reposition)
        return;
    // Two flags: this one chooses the score order, the next makes OnUpdate run the reposition.
    m_ZQReposition = true;
    m_Reposition = true;
    SetEnabled(true);
}

void UIGridForQOR::Init()
{
    m_InitDone = true;
    m_Panel = Ui::UIPanel::Find(GetTransform());
}

void UIGridForQOR::OnStart()
{
    // Without Init first, Reposition would only mark itself pending while the grid is enabled, and
    // the layout below would not happen.
    if (!m_InitDone)
        Init();
    // The first layout puts every child in its cell at once.
    const bool animate = animateSmoothly;
    animateSmoothly = false;
    Reposition();
    animateSmoothly = animate;
    SetEnabled(false);
}

void UIGridForQOR::OnUpdate()
{
    if (m_Reposition)
        Reposition();
    SetEnabled(false);
}

void UIGridForQOR::Reposition()
{
    // Only an active and enabled grid is put off; on any other, Init runs below and the layout is
    // done within this call.
    if (!m_InitDone && IsActiveAndEnabled()) {
        m_Reposition = true;
        return;
    }
    if (!m_InitDone)
        Init();
    m_Reposition = false;
    if (m_ZQReposition) {
        m_ZQReposition = false;
        CollectChildren();
        QORSort(m_Children);
        // Score changes of 5, 20 and 0 give Item1, Item0 and Item2. Renaming comes after sorting,
        // since the index is the rank.
        for (std::size_t i = 0; i < m_Children.size(); ++i)
            m_Children[i]->GetGameObject().SetName("Item" + std::to_string(i));
        PlaceAll();
    } else if (sorted) {
        CollectChildren();
        Sort(m_Children);
        PlaceAll();
    }
    // No pointer outlives the reposition: the callbacks may destroy children.
    m_Children.clear();
    // Runs after the placing, even when neither order moved a child. A scroll view on the panel
    // does the work if there is one, else the panel itself.
    if (keepWithinPanel) {
        if (Ui::UIPanel* panel = m_Panel.Get(); panel && !panel->IsDestroyed()) {
            if (auto* view = panel->GetComponent<Ui::UIScrollView>())
                view->RestrictWithinBounds(true);
            else
                panel->ConstrainTargetToBounds(GetTransform());
        }
    }
    onReposition.Invoke();
}

void UIGridForQOR::CollectChildren()
{
    m_Children.clear();
    for (Engine::Transform* child : GetTransform().Children()) {
        if (!child || child->IsDestroyed())
            continue;
        if (hideInactive && !child->GetGameObject().ActiveSelf())
            continue;
        m_Children.push_back(child);
    }
}

void UIGridForQOR::PlaceAll()
{
    int x = 0;
    int y = 0;
    for (Engine::Transform* child : m_Children) {
        Place(*child, x, y);
        if (++x >= maxPerLine && maxPerLine > 0) {
            x = 0;
            ++y;
        }
    }
}

void UIGridForQOR::Place(Engine::Transform& child, int x, int y)
{
    const float z = child.LocalPosition().z;
    // Lines run downward, hence the minus. With cells of 200 by 200, x 1 and y 2 give (200, -400)
    // when horizontal and (400, -200) when vertical, where x counts down a column.
    const Engine::Vector3 target = arrangement == Arrangement::Horizontal
                                       ? Engine::Vector3(cellWidth * x, -cellHeight * y, z)
                                       : Engine::Vector3(cellWidth * y, -cellHeight * x, z);
    if (animateSmoothly && child.GetGameObject().IsInScene()) {
        Ui::SpringPosition::Begin(child.GetGameObject(), target, kSmoothStrength);
        return;
    }
    child.SetLocalPosition(target);
}

std::optional<int> UIGridForQOR::NameNumber(std::string_view name)
{
    // The names are ASCII as a rule; other text is cut by characters.
    const bool ascii =
        std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (ascii) {
        // In ASCII a byte is a character, so "Item10" is cut to "10" directly; "Item" alone leaves
        // an empty text and no number.
        if (name.size() < c_GridNamePrefixLength)
            return std::nullopt;
        return ParseNameNumber(name.substr(c_GridNamePrefixLength));
    }
    if (Utf8::Utf16Length(name) < c_GridNamePrefixLength)
        return std::nullopt;
    return ParseNameNumber(Utf8::SubstringUtf16(name, c_GridNamePrefixLength));
}

int UIGridForQOR::ScoreKey(const Engine::Transform& child)
{
    const ItemClick* cell = child.GetGameObject().GetComponent<ItemClick>();
    if (!cell || !LogicSystem::GetItemDataById(cell->ID))
        return 0;
    return cell->fightScoreChange;
}

// A name without a number equals every other, which is no consistent order: "Item2" and "Item1"
// both equal "abc" yet differ. Sort works with keys instead of this comparison.
int UIGridForQOR::SortByName(const Engine::Transform* a, const Engine::Transform* b)
{
    if (!a || !b)
        return 0;
    const std::optional<int> left = NameNumber(a->GetGameObject().Name());
    const std::optional<int> right = NameNumber(b->GetGameObject().Name());
    if (!left || !right)
        return 0;
    return *left < *right ? -1 : (*right < *left ? 1 : 0);
}

int UIGridForQOR::SortByQOR(const Engine::Transform* a, const Engine::Transform* b)
{
    if (!a || !b)
        return 0;
    const int left = ScoreKey(*a);
    const int right = ScoreKey(*b);
    return right < left ? -1 : (left < right ? 1 : 0);
}

void UIGridForQOR::Sort(std::vector<Engine::Transform*>& list)
{
    // Numbered names first, by number; the rest after them in list order.
    using Key = std::pair<bool, int>;
    std::vector<std::pair<Key, Engine::Transform*>> keyed;
    keyed.reserve(list.size());
    for (Engine::Transform* child : list) {
        const std::optional<int> number = child ? NameNumber(child->GetGameObject().Name()) : std::nullopt;
        // False sorts before true, so "Item3" with key (false, 3) comes ahead of "abc" with (true,
        // 0).
        keyed.emplace_back(Key(!number.has_value(), number.value_or(0)), child);
    }
    SortChildrenByKeys(list, keyed);
}

void UIGridForQOR::QORSort(std::vector<Engine::Transform*>& list)
{
    // Highest change first: the key is negated once, so no comparison
    // overflows either.
    std::vector<std::pair<long long, Engine::Transform*>> keyed;
    keyed.reserve(list.size());
    // Changes of 5, 20 and 0 become -5, -20 and 0, and ascending order then puts 20 first.
    for (Engine::Transform* child : list)
        keyed.emplace_back(child ? -static_cast<long long>(ScoreKey(*child)) : 0LL, child);
    SortChildrenByKeys(list, keyed);
}

void UIGridForQOR::ReadFields(Engine::FieldReader& fields)
{
    // The count 2 and the text both follow the values of Arrangement and have to change with them.
    Ui::ReadEnumByNumber(fields, "arrangement", 2, "0 (horizontal) or 1 (vertical)", arrangement);
    fields.Read("maxPerLine", maxPerLine);
    fields.Read("cellWidth", cellWidth);
    fields.Read("cellHeight", cellHeight);
    fields.Read("animateSmoothly", animateSmoothly);
    fields.Read("sorted", sorted);
    fields.Read("hideInactive", hideInactive);
    fields.Read("keepWithinPanel", keepWithinPanel);
}
