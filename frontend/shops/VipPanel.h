#pragma once
// The VIP panel, the "2VIP" tab of "Recharge": one level cell per row of
// the VIP table, the selected level's privileges as a numbered list, and a
// button that turns the window to its offers tab.  It reads only the VIP
// table (not the player's level) and sends nothing to the lobby.  Each time
// it is shown it selects level 5 and centres the sixth cell.  A cell click
// publishes "click_vip_recharge", which the panel selects.  Main thread.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class VipConfig;

// One level cell (a copy of "UI/Recharge/3VIPTab").
class VipItem final : public Engine::Component {
public:
    VipItem();
    VipItem(const VipItem& other) = default;

    static void DeclareMethods(Engine::MethodTable& methods);

    // Without the level label nothing changes.
    void InitLevel(int level);
    void SelectTheItem(bool selected);
    // The toolkit's click: marks the cell and publishes its level.
    void OnClick();
    int VipLevel() const { return vipLevel; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UISprite> chose;
    Ui::WidgetRef<Ui::UILabel> level;

private:
    std::int32_t vipLevel = 0;
};

class VipPanel : public WindowBase {
public:
    static constexpr const char* c_CellTemplate = "UI/Recharge/3VIPTab";
    static constexpr int c_ShownLevel = 5;
    // The cell the showing centres on, by index.
    static constexpr std::size_t c_CentredCell = 5;
    static constexpr int c_StaminaText = 1411;
    static constexpr int c_BuyGoldText = 1412;
    static constexpr int c_EliteText = 1416;
    static constexpr int c_ButtonText = 1418;

    VipPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    VipPanel(const VipPanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    void SelectTheVip(int level);
    void BtnRecharge();
    // The privilege list of a row: "n、text\n" per privilege present.
    static std::string Privileges(const VipConfig& row);
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Cells() const { return vipItemList; }

    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Engine::Transform> view;
    Ui::WidgetRef<Ui::UICenterOnChild> centerOnChild;
    Ui::WidgetRef<Ui::UILabel> vipLevel;
    Ui::WidgetRef<Ui::UILabel> vipIntroduce;
    Ui::WidgetRef<Ui::UILabel> btnLabel;
    Ui::WidgetRef<Ui::UIButton> btnRecharge;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void BuildCells();
    void CentreShownCell();

    std::vector<Engine::ObjectRef<Engine::GameObject>> vipItemList;
};
