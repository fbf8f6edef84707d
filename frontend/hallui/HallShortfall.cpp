#include "frontend/hallui/HallShortfall.h"

#include "Common/Foundation/Delegate.h"
#include "frontend/hallui/ConfirmWindow.h"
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
    // The money shop is reached by its window name: the controller opens it,
    // or logs that it has no such window.
    confirm.ShowSureCancelClosePanel(NeedMoreText(currencyItemId), MyAction<>(),
                                     MyAction<>([] { UIController::Instance().OpenUI(c_MoneyShopWindow); }), "Cancel",
                                     "Buy");
}
