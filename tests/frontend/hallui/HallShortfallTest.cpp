// A shortfall's "Buy": a tap on it opens the money shop on the currency
// that was missing (the gold tab for a currency that is not the hall's).

#include <gtest/gtest.h>

#include <string>

#include "../Support/WindowDriver.h"
#include "HallFixture.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/HallShortfall.h"
#include "frontend/hallui/MoneyShopWindow.h"

namespace FrontendTests {
namespace {

class HallShortfallTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
    }
};

TEST_F(HallShortfallTest, BuyOpensTheMoneyShopOnTheMissingCurrency)
{
    struct Case {
        int currency;
        MoneyItemId shown;
    };
    const Case cases[] = {{111, MoneyItemId::silver},
                          {112, MoneyItemId::gold},
                          {113, MoneyItemId::factory},
                          {114, MoneyItemId::purple},
                          {115, MoneyItemId::gold}};
    for (const Case& c : cases) {
        MoneyShopWindow& shop = Controller().getUI<MoneyShopWindow>();
        shop.Close();
        // What the shop showed before does not carry over.
        shop.SetMoneyItem(c.shown == MoneyItemId::silver ? MoneyItemId::purple : MoneyItemId::silver);
        UiDriver driver;
        driver.Then([&c] {
            HallShortfall::Show(c.currency);
            return std::string();
        });
        driver.Click("UIRoot/AlwaysFirst/ConfirmWindow/SureCancelPanel/sureBtn");
        ASSERT_TRUE(RunPlan(driver)) << c.currency;
        EXPECT_TRUE(shop.IsOpen()) << c.currency;
        EXPECT_EQ(shop.moneyItem(), c.shown) << c.currency;
    }
}

}
}
