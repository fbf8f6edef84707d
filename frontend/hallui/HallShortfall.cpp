#include "frontend/hallui/HallShortfall.h"

#include "Common/Foundation/Delegate.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/HallCurrency.h"
#include "frontend/hallui/MoneyShopWindow.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIStringValues.h"

std::string HallShortfall::NeedMoreText(int currencyItemId)
{
    return "Need More " + std::string(UIStringValues::GetMoneyName(currencyItemId));
}

void HallShortfall::Show(int currencyItemId)
{
    ConfirmWindow& confirm = UIController::Instance().ConfirmWindow();
    confirm.Close();
    // The money shop opens on the missing currency's tab (the gold tab for
    // a currency that is not one of the hall's own).
    const MoneyItemId currency = HallCurrency::FromId(currencyItemId).value_or(MoneyItemId::gold);
    confirm.ShowSureCancelClosePanel(NeedMoreText(currencyItemId), MyAction<>(),
                                     MyAction<>([currency] { MoneyShopWindow::OpenMoneyShopWindow(currency); }),
                                     "Cancel", "Buy");
}
