#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
class ObjectTemplate;
}

// What the three pages share: the grid "Grid", the row template loaded
// once, the rows of the last build.
class ActivityRewardPage : public WindowBase {
public:
    ActivityRewardPage()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ActivityRewardPage(const ActivityRewardPage& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // Builds the rows anew; with no role, grid or template the rows of the
    // last build stay.
    void InitUI();
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Rows() const { return itemList; }

    Ui::WidgetRef<Ui::UIGrid> grid;

protected:
    virtual std::string_view RowTemplate() const = 0;
    virtual int RowCount() const = 0;
    virtual std::int32_t ClaimType() const = 0;
    virtual bool RebuildsOnBaseInfo() const = 0;

    void OnInit() override;
    void OnShow() override;
    // An answer for this page's type rebuilds the row at index `argument`.
    void HandleReward(std::int32_t result, std::int32_t type, std::int32_t argument);

private:
    std::shared_ptr<Engine::ObjectTemplate> m_RowTemplate;
    std::vector<Engine::ObjectRef<Engine::GameObject>> itemList;
};
