#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/shops/BonusOnlinePanel.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class GameObject;
class ObjectTemplate;
}
class OnlineDurationRewardConfig;

class ZaiXianManager final : public WindowBase {
public:
    static constexpr const char* c_RowTemplate = "UI/News/ZaiXianAwardItem";

    ZaiXianManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ZaiXianManager(const ZaiXianManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    // Today's rows anew, then the count-down.
    void RefreshUI();
    // The count-down to the first reward not reached ("00:00:00" past the
    // last, or without a row for today; empty without a role), updating the
    // rows on the way.
    std::string GetLeftTime();
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Rows() const { return itemList; }

    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UILabel> timeHint;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;

private:
    void DestroyRows();
    ZaiXianItemManager* Row(std::size_t index) const;

    std::shared_ptr<Engine::ObjectTemplate> m_RowTemplate;
    // Today's row of the last build (its week day), looked up again at each
    // use; -1 without one.
    const OnlineDurationRewardConfig* Config() const;
    int m_ConfigDay = -1;
    std::vector<Engine::ObjectRef<Engine::GameObject>> itemList;
};
