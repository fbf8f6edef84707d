#pragma once
// The recharge offers panel of "Recharge": a fixed showcase of seven offers
// (a month card and six diamond packs) under a title of fixed texts.  It
// sends nothing: purchases that reach the lobby are made from the activity
// panels.  The list is built once, when the panel first becomes active.
// Main thread only.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// One offer.
struct YuekaItem {
    // 0 the month card, 1 a diamond pack.
    std::int32_t MonthCard = 0;
    std::int32_t money = 30;
    std::int32_t diamond = 30;
    std::int32_t give = 30;
    std::int32_t itemId = 30;
};

// One offer cell (a copy of "UI/Recharge/2Recharge_Zuan_Cell").
class RechargeItem final : public Engine::Component {
public:
    static constexpr int c_PriceText = 1405;
    static constexpr int c_PackNoteText = 1404;
    static constexpr int c_MonthCardNoteText = 1403;

    RechargeItem();
    RechargeItem(const RechargeItem& other) = default;

    void InitInfo(bool limit, const YuekaItem& item, int id);
    // Text id unformatted for num -1, else formatted with num.
    static std::string GetStr(int id, int num);
    int ItemID() const { return itemID; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UISprite> diamond;
    Ui::WidgetRef<Ui::UILabel> note;
    Ui::WidgetRef<Ui::UILabel> price;
    Ui::WidgetRef<Ui::UISprite> icon;
    Ui::WidgetRef<Ui::UISprite> bg;
    Ui::WidgetRef<Engine::Transform> limitBuy;
    // Left as the template has it.
    Ui::WidgetRef<Ui::UISprite> sellOut;

private:
    std::int32_t itemID = -1;
};

class RechargePanel : public WindowBase {
public:
    static constexpr const char* c_CellTemplate = "UI/Recharge/2Recharge_Zuan_Cell";

    RechargePanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    RechargePanel(const RechargePanel& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    // The fixed offers, in showing order (there is no offer 6).
    static std::vector<YuekaItem> Offers();
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& Cells() const { return m_Cells; }

    void OnStart() override;

    Ui::WidgetRef<Ui::UILabel> curLevel;
    Ui::WidgetRef<Ui::UILabel> nextLevel;
    Ui::WidgetRef<Ui::UILabel> needDiamond;
    Ui::WidgetRef<Ui::UILabel> ulVipExp;
    Ui::WidgetRef<Ui::UIGrid> grid;
    Ui::WidgetRef<Ui::UISprite> head;

private:
    void FillTitle(int heroId);
    void FillCells();

    std::vector<Engine::ObjectRef<Engine::GameObject>> m_Cells;
};
