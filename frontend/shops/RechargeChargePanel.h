#pragma once
// The charge panel: a fixed notice and five copies of one goods cell.  Its
// purchase buttons only write a line to the engine's debug log; the panel
// sends nothing.  No code opens it: its host is set by the templates.
// Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"

class UIChargePanel final : public Engine::Component {
public:
    static constexpr const char* c_Notice = "好消息：\n    [ffff00]首次充值将获得2000钻[-]";

    UIChargePanel();
    UIChargePanel(const UIChargePanel& other) = default;

    // The text given is not used: the notice is fixed.
    void SetNotice(const std::string& notice);

    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> noticeLabel;
};

class UIChargeMoney final : public Engine::Component {
public:
    static constexpr int c_GoodsCount = 5;

    UIChargeMoney();
    UIChargeMoney(const UIChargeMoney& other) = default;

    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

    // The cell copied, and the object that receives the copies.
    Ui::WidgetRef<Engine::Transform> item;
    Ui::WidgetRef<Engine::Transform> gridGo;
};

class UIChargeMoneyItem final : public Engine::Component {
public:
    static constexpr const char* c_PurchaseLine = "点击购买物品！！";

    UIChargeMoneyItem();
    UIChargeMoneyItem(const UIChargeMoneyItem& other) = default;

    std::int32_t GoodsId() const { return m_GoodsId; }
    void SetGoodsId(std::int32_t id) { m_GoodsId = id; }
    void OnPurchaseClick();
    // The cell shows what its template holds.
    void InitItem() { }

    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UISprite> goodsIcon;
    Ui::WidgetRef<Ui::UILabel> chargeInfo;
    Ui::WidgetRef<Ui::UILabel> goodsName;
    Ui::WidgetRef<Ui::UILabel> goodsPrice;
    Ui::WidgetRef<Ui::UILabel> diamondAmount;
    Ui::WidgetRef<Engine::Transform> purchaseBtnGo;

private:
    std::int32_t m_GoodsId = -1;
};
