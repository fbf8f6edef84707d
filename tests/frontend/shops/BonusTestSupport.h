#pragma once
// What the bonus and new recharge window tests share: both windows' rows,
// the texts they use ("T<id>", with " {0}" or " {0} {1}" where formatted),
// the fund, card, offer and VIP tables, the platform store stand-in reset
// around each test, and small lookups of the pages' parts.

#include <sstream>
#include <string>
#include <vector>

#include "Client/Lobby/RechargeReceipts.h"
#include "Common/DataTable/Character/GrowingConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Native/HostActivity.h"
#include "Platform/Ui/UIButton.h"
#include "RechargeTestSupport.h"
#include "frontend/shops/BonusPanels.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/shops/NewRechargeUI.h"
#include "frontend/shops/RechargeActivityPanels.h"

namespace FrontendTests {

class BonusFixture : public RechargeFixture {
protected:
    void SetUp() override
    {
        RechargeFixture::SetUp();
        Native::HostActivity::Reset();
        RechargeReceipts::Clear();
        UseRows(std::string(c_RechargeRows) +
                "22\tNewRechargeUI\tUI/Recharge/NewRechargeUI\t\t\t\t\ttrue\ttrue\t\t-1\t\t2\n"
                "3452\tBonusUI\tUI/Recharge/BonusUI\t\t\t\t\ttrue\ttrue\t\t-1\t\t2\n");
        ResetAllDataTables();
        // The ids are grouped by how many arguments their text takes, and the text names its own
        // id, so a page using the wrong id or dropping an argument prints something different:
        // 1437 filled with 5 reads "T1437 5".
        std::string texts = "Id\tString\n4\tT4\n9\tT9\n";
        for (int id : {1425, 1426, 1427, 1430, 1431, 1433, 1434, 1438, 1439, 1440})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
        for (int id : {1170, 1404, 1411, 1412, 1424, 1432, 1437})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        for (int id : {1435, 1436})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + " {0} {1}\n";
        std::istringstream dictionary(texts);
        StrDictionaryProvider::Instance().Load(&dictionary);
        std::istringstream fund("Id\tDesc\tPrice\tDiamond\tLevelConditionList\tLevelRewardList\n"
                                "1\tFund\t980\t98\t10,20,30\t1,2,3\n");
        GrowingConfigProvider::Instacne().Load(&fund);
        std::istringstream cards("Id\tDuration\tPrice\tDiamond\tDailyDiamond\n"
                                 "1\t\t25\t300\t100\n2\t7\t12\t120\t30\n3\t36500\t198\t1980\t150\n");
        MonthCardConfigProvider::Instacne().Load(&cards);
        // The ids skip 6, so an offer has to be found by its id and not by its position: the sixth
        // row is offer 7.
        std::istringstream offers("Id\tPrice\tDiamond\tFirstReward\tUnFirstReward\n"
                                  "1\t6\t60\t60\t6\n2\t30\t300\t300\t30\n3\t98\t980\t980\t100\n"
                                  "4\t198\t1980\t1980\t200\n5\t328\t3280\t3280\t350\n7\t648\t6480\t6480\t700\n");
        RechargeConfigProvider::Instacne().Load(&offers);
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\n"
                                 "14101\tSword\tsword\t1\n43107\tPotion\tpotion\t1\n");
        ItemConfigProvider::Instance().Load(&items);
    }
    void TearDown() override
    {
        Native::HostActivity::Reset();
        RechargeReceipts::Clear();
        RechargeFixture::TearDown();
    }

    // Gives null when the window has no object or its root lacks the component, so callers check
    // the result before using it.
    template <class Window>
    Window* Show(const char* name)
    {
        Windows().TryGetWindowGameObject(name);
        Windows().ShowWindowByName(name);
        RunFrames(1);
        Engine::GameObject* object = Windows().GetWindowGoByName(name);
        return object ? object->GetComponent<Window>() : nullptr;
    }
    // The bonus window shown on one of its pages.
    BonusUI* OpenOn(const char* page)
    {
        BonusUI* window = Show<BonusUI>(BonusUI::c_WindowName);
        if (!window)
            return nullptr;
        window->ShowPage(page);
        RunFrames(1);
        return window;
    }
    void Close()
    {
        Windows().HideWindowByName(BonusUI::c_WindowName);
        RunFrames(1);
    }
    // The pack is deduced from the topic and from the values, and both must agree exactly. An
    // int32 topic therefore needs int32 arguments, and a text topic a std::string, not a literal.
    template <class... A>
    static void Publish(const GfxTopic<A...>& topic, A... values)
    {
        LogicSystem::EventChannelForGfx().Publish(topic, values...);
    }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(event->Arg<std::string>(0));
        return texts;
    }
    // The recharge requests sent: type, price and the receipt held for
    // them ("none" without), as the lobby client would take it; each call
    // takes the receipts, so call it once per purchase.
    std::vector<std::string> RechargesSent()
    {
        // A purchase of type 1 and price 6 without a receipt reads "1 6 none".
        std::vector<std::string> sent;
        for (const RecordedEvent* event : Recorder().Of(LogicTopics::GeRequestRecharge)) {
            const auto type = event->Arg<std::int32_t>(0);
            const auto price = event->Arg<std::int32_t>(1);
            sent.push_back(std::to_string(type) + " " + std::to_string(price) + " " +
                           RechargeReceipts::Take(type, price).value_or("none"));
        }
        return sent;
    }
    std::vector<std::pair<int, int>> ClaimsSent()
    {
        std::vector<std::pair<int, int>> sent;
        for (const RecordedEvent* event : Recorder().Of(LogicTopics::GeGetActivityReward))
            sent.emplace_back(event->Arg<std::int32_t>(0), event->Arg<std::int32_t>(1));
        return sent;
    }
    // Presses button `pressed` of the last dialog.
    void AnswerLastDialog(std::int32_t pressed)
    {
        // The dialog's answer callback is its argument 4. The assertion leaves this helper alone,
        // so without a dialog the calling test goes on.
        const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
        ASSERT_FALSE(dialogs.empty());
        dialogs.back()->Arg<MyAction<std::int32_t>>(4)(pressed);
    }
    static bool Clickable(Engine::GameObject* object)
    {
        // Needs the object shown along with its parents and its collider enabled; null counts as
        // not clickable.
        auto* collider = object ? object->GetComponent<Engine::Collider>() : nullptr;
        return object && object->ActiveInHierarchy() && collider && collider->Enabled();
    }
    // The click area alone, shown or not.
    static bool ClickAreaOn(Engine::GameObject* object)
    {
        auto* collider = object ? object->GetComponent<Engine::Collider>() : nullptr;
        return collider && collider->Enabled();
    }
    static void Click(Engine::GameObject* object)
    {
        // Runs the handler directly, without looking at visibility or the collider. A hidden or
        // disabled button still fires, so the page's own checks are what gets tested; a null
        // object or one without a button does nothing.
        if (auto* button = object ? object->GetComponent<Ui::UIButton>() : nullptr)
            button->onClick.Execute();
    }
};

}
