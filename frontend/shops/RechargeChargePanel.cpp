/*
 * Fills a notice label, builds a list of goods cells by copying one template object, and hooks
 * each cell's purchase button. The three components do not call one another: each resolves its own
 * widgets and does its work in OnStart, inside CatchStart, so a standard exception in one is
 * logged and does not leave that start.
 */
#include "frontend/shops/RechargeChargePanel.h"

#include <exception>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"

namespace {

// A start step's fault goes to the logic error log; the panel goes on.
template <class Body>
void CatchStart(Body&& body)
{
    // Only exceptions derived from std::exception are caught; anything else thrown passes through
    // to the caller.
    try {
        body();
    } catch (const std::exception& e) {
        LogicSystem::LogicErrorLog("[Error]:Exception:{0}\n{1}", ExceptionMessage(e), ExceptionStackTrace(e));
    }
}

}

UIChargePanel::UIChargePanel()
{
    // The path is set at construction, before ReadFields has the chance to read the template's
    // "noticeLabel" into the same reference.
    noticeLabel.SetPath("Notice");
}

void UIChargePanel::ReadFields(Engine::FieldReader& fields)
{
    noticeLabel.Read(fields, "noticeLabel");
}

void UIChargePanel::SetNotice(const std::string& notice)
{
    (void)notice;
    if (Ui::UILabel* label = noticeLabel.Resolve(*this))
        label->SetText(c_Notice);
}

void UIChargePanel::OnStart()
{
    CatchStart([this] { SetNotice(""); });
}

UIChargeMoney::UIChargeMoney()
{
    item.SetPath("Item");
    gridGo.SetPath("Grid");
}

void UIChargeMoney::ReadFields(Engine::FieldReader& fields)
{
    item.Read(fields, "item");
    gridGo.Read(fields, "gridGo");
}

void UIChargeMoney::OnStart()
{
    CatchStart([this] {
        Engine::Transform* original = item.Resolve(*this);
        Engine::Transform* parent = gridGo.Resolve(*this);
        // Both are needed before the first copy is made, so a missing one leaves the list without
        // copies instead of partly built.
        if (!original || !parent) {
            Engine::Console::LogError("!!Did not initialize Item or fatherGo.");
            return;
        }
        // List cells are named by their index, five digits.
        for (int i = 0; i < c_GoodsCount; ++i)
            if (Engine::GameObject* copy = Engine::Instantiate(original->GetGameObject(), parent))
                copy->SetName(StringFormat("{0:D5}", MakeArgs(i)));
        // Runs after the loop so that the layout takes in the new cells, named "00000" to "00004".
        // Without a UIGrid the copies are made but not arranged.
        if (auto* grid = parent->GetGameObject().GetComponent<Ui::UIGrid>())
            grid->Reposition();
    });
}

UIChargeMoneyItem::UIChargeMoneyItem()
{
    goodsIcon.SetPath("Icon");
    chargeInfo.SetPath("Info");
    goodsName.SetPath("Name");
    goodsPrice.SetPath("Price");
    diamondAmount.SetPath("Diamond");
    purchaseBtnGo.SetPath("Purchase");
}

void UIChargeMoneyItem::ReadFields(Engine::FieldReader& fields)
{
    goodsIcon.Read(fields, "goodsIcon");
    chargeInfo.Read(fields, "chargeInfo");
    goodsName.Read(fields, "goodsName");
    goodsPrice.Read(fields, "goodsPrice");
    diamondAmount.Read(fields, "diamondAmount");
    purchaseBtnGo.Read(fields, "purchaseBtnGo");
}

void UIChargeMoneyItem::OnPurchaseClick()
{
    Engine::Console::Log(c_PurchaseLine);
}

void UIChargeMoneyItem::OnStart()
{
    CatchStart([this] {
        // The widget is a Transform, so the button is looked up on its object; if either is
        // missing, the cell simply has no purchase click.
        Engine::Transform* target = purchaseBtnGo.Resolve(*this);
        auto* button = target ? target->GetGameObject().GetComponent<Ui::UIButton>() : nullptr;
        // The click handler set below has a CatchStart of its own, because it runs after the one
        // around this start has ended.
        if (!button)
            return;
        // The purchase handler replaces any other of that button.
        button->onClick.Set([this] { CatchStart([this] { OnPurchaseClick(); }); });
    });
}
