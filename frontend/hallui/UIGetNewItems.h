#pragma once
// The component of the toolkit window "GetNewItems": what the player has
// just received, as item cells under a table (items with their counts, then
// gold, diamonds, experience and prestige when above zero).  A new fill
// replaces the cells of the last one; lists of different lengths change
// nothing.  Each cell is painted by the shared item-icon painter in its
// task-award layout (the cell's own picture and its "Label" count).  The
// close button hides the window.  A pop-up of the
// toolkit, above the window that gave the items.  Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Object.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class FieldReader;
class GameObject;
}
namespace Ui {
class UITable;
}

class UIGetNewItems final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "GetNewItems";

    UIGetNewItems()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIGetNewItems(const UIGetNewItems& other) = default;

    Engine::ObjectRef<Engine::GameObject> itemObj;
    Engine::ObjectRef<Ui::UITable> tableContainer;
    Engine::ObjectRef<Engine::GameObject> closeButton;

    void SetNewItems(const std::vector<std::int32_t>& items, const std::vector<std::int32_t>& itemsCount,
                     std::int32_t money, std::int32_t diamond, std::int32_t exp, std::int32_t shengwang);
    // The cells of the last fill.
    std::size_t CellCount() const { return objs.size(); }
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Cells() const { return objs; }

protected:
    void OnInit() override;
    // "itemObj", "tableContainer" and "closeButton": child paths.
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void DestoryObjs();
    void AddCell(std::int32_t itemId, std::int32_t count);

    void ResolvePaths();
    std::string m_ItemPath;
    std::string m_TablePath;
    std::string m_ClosePath;
    std::vector<Engine::ObjectRef<Engine::GameObject>> objs;
};
