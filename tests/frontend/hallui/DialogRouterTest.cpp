// The one router of "ge_show_dialog": by the types of the values, the hall
// layout to the confirm window and the toolkit layout to the toolkit dialog
// as it came; anything else is one error line naming the types.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "HallFixture.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/DialogRouter.h"
#include "frontend/hallui/UIDataCache.h"
#include "frontend/hallui/UIGlobalEventManager.h"

namespace FrontendTests {
namespace {

// Publishes dialog requests on the gfx channel and checks where each one ends up: in the confirm
// window, in the recorded toolkit calls, or in the log. Delivery happens inside Publish, so the
// tests look at the result straight away without running a frame. Hall answers are followed
// through Record, whose actions write their name to m_Ran when a button runs them; toolkit answers
// are followed by calling the recorded callback. Both layouts carry six values, so the router has
// to tell them apart by type and not by count.
class DialogRouterTest : public HallFixture {
protected:
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    // Names of the actions run, in order; cleared before each dialog, so a double run shows up as
    // a second entry.
    std::vector<std::string> m_Ran;
    // The name is copied into the action, because the parameter is gone by the time a button is
    // pressed. The action also holds the fixture and must not outlive it.
    MyAction<> Record(std::string what)
    {
        return MyAction<>([this, what] { m_Ran.push_back(what); });
    }
};

// Every dialog type is published once for each of the three answers, since an answer closes the
// window.
TEST_F(DialogRouterTest, HallDialogsShowTheirPanelAndEachAnswerRunsItsActionOnce)
{
    struct Case {
        ConfirmType Type;
        const char* Panel;
        bool Cancel;
        bool Close;
    };
    // SureCancel and SureCancelClose share one panel and differ only in whether its close button
    // is active.
    const Case cases[] = {{ConfirmType::SureCancel, "SureCancelPanel", true, false},
                          {ConfirmType::Sure, "SurePanel", false, false},
                          {ConfirmType::SureClose, "SureClosePanel", false, true},
                          {ConfirmType::SureCancelClose, "SureCancelPanel", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Panel);
        for (const char* answer : {"sure", "cancel", "close"}) {
            SCOPED_TRACE(answer);
            m_Ran.clear();
            // The cancel action comes before the sure action, and the captions follow the same
            // order. Each action records its own name, so swapping the two would fail the test.
            Channel().Publish(GfxTopics::GeShowDialogHall, c.Type, "content", Record("cancel"), Record("sure"), "No",
                              "Yes");
            ConfirmWindow& window = Controller().ConfirmWindow();
            ASSERT_TRUE(window.IsOpen());
            const ConfirmWindow::BasePanel* shown = window.GetCurIsShowPanel();
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->obj->Name(), c.Panel);
            const bool hasCancel = shown->cancelBtn != nullptr;
            // A close button can exist and be switched off, as the shared panel needs, so its
            // active state is asked; for cancel it is enough that the panel has the button.
            const bool hasClose = shown->closeBtn && shown->closeBtn->GetGameObject().ActiveSelf();
            EXPECT_EQ(hasCancel, c.Cancel);
            EXPECT_EQ(hasClose, c.Close);
            // Stays empty for a close: closing runs neither action.
            std::vector<std::string> expected;
            if (std::string(answer) == "sure") {
                shown->sureBtn->Press();
                expected = {"sure"};
            } else if (std::string(answer) == "cancel" && hasCancel) {
                shown->cancelBtn->Press();
                expected = {"cancel"};
            } else if (std::string(answer) == "close" && hasClose) {
                shown->closeBtn->Press();
            } else {
                // Reached when the panel offers no button for the answer, such as "cancel" on
                // SurePanel; the window is then closed directly and no action may run.
                window.OnClickCloseBtn();
            }
            EXPECT_FALSE(window.IsOpen());
            // A second press of the same button answers nothing more.
            shown->sureBtn->Press();
            EXPECT_EQ(m_Ran, expected);
        }
    }
    EXPECT_TRUE(ToolkitDialogs().empty());
}

// An empty std::any stands for a caption that was not given, and each given one adds a button:
// "No" with an empty second caption makes 1 + 1 = 2.
TEST_F(DialogRouterTest, ToolkitDialogsReachTheToolkitDialogAsTheyCame)
{
    struct Case {
        const char* Name;
        std::any Caption1;
        std::any Caption2;
        bool OnLogicThread;
        int Buttons;
    };
    const Case cases[] = {{"one caption", std::any(), std::any(), false, 1},
                          {"two captions", std::string("No"), std::any(), false, 2},
                          {"three captions", std::string("No"), std::string("Later"), false, 3},
                          {"on the logic thread", std::string("No"), std::any(), true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The callback writes through a reference to this vector, so it has to be called before
        // the iteration ends.
        std::vector<std::int32_t> pressed;
        // Recorded calls pile up over the cases, so each case checks for one more than before.
        const std::size_t before = ToolkitDialogs().size();
        Channel().Publish(GfxTopics::GeShowDialog, "message", "OK", c.Caption1, c.Caption2,
                          MyAction<std::int32_t>([&pressed](std::int32_t index) { pressed.push_back(index); }),
                          c.OnLogicThread);
        // Must hold before back() is used, hence an ASSERT.
        ASSERT_EQ(ToolkitDialogs().size(), before + 1);
        const ToolkitDialogCall& call = ToolkitDialogs().back();
        EXPECT_EQ(call.Message, "message");
        EXPECT_EQ(call.Caption0, "OK");
        // Counted from the call that arrived, not from the case, so a caption dropped or added on
        // the way is noticed.
        const int buttons = 1 + (call.Caption1.has_value() ? 1 : 0) + (call.Caption2.has_value() ? 1 : 0);
        EXPECT_EQ(buttons, c.Buttons);
        // any_cast throws on an empty any, so only a given caption is compared.
        if (c.Caption1.has_value()) {
            EXPECT_EQ(std::any_cast<std::string>(call.Caption1), std::any_cast<std::string>(c.Caption1));
        }
        if (c.Caption2.has_value()) {
            EXPECT_EQ(std::any_cast<std::string>(call.Caption2), std::any_cast<std::string>(c.Caption2));
        }
        EXPECT_EQ(call.OnLogicThread, c.OnLogicThread);
        // The index the dialog gives its callback is the pressed button's.
        for (int index = 0; index < buttons; ++index)
            call.Callback(index);
        std::vector<std::int32_t> expected;
        for (int index = 0; index < buttons; ++index)
            expected.push_back(index);
        // With two buttons the callback was given 0 and 1, so exactly these must have come
        // through, in that order.
        EXPECT_EQ(pressed, expected);
    }
    EXPECT_FALSE(Controller().isUIAviable<ConfirmWindow>());
}

TEST_F(DialogRouterTest, APublicationOfNeitherLayoutIsOneLineNamingItsTypes)
{
    struct Case {
        const char* Name;
        // A ready-made array published by topic name, which lets a case carry a wrong count or a
        // wrong type.
        ObjectArray Values;
        // Only a part of the line to look for; the seven-value case checks just the count.
        const char* Types;
    };
    // The first case is the toolkit layout without its callback, the second the hall layout with
    // one value too many. The last two have the right count of six and differ from a layout by a
    // single number, so only a check of each type can reject them.
    const Case cases[] = {
        {"five values", MakeArgs(std::string("m"), std::string("OK"), std::any(), std::any(), true),
         "5 value(s) (std::string, std::string, null, null, bool)"},
        {"seven values",
         MakeArgs(ConfirmType::Sure, std::string("m"), MyAction<>(), MyAction<>(), std::string(), std::string("OK"),
                  std::string("extra")),
         "7 value(s)"},
        {"a number for the message",
         MakeArgs(std::int32_t(17), std::string("OK"), std::any(), std::any(), MyAction<std::int32_t>(), false),
         "(int, std::string"},
        {"a number for a caption",
         MakeArgs(ConfirmType::Sure, std::string("m"), MyAction<>(), MyAction<>(), std::int32_t(3), std::string("OK")),
         "ConfirmType, std::string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The line count below must cover this case alone.
        ClearLog();
        Channel().Publish("ge_show_dialog", "ui", c.Values);
        EXPECT_FALSE(Controller().isUIAviable<ConfirmWindow>());
        EXPECT_TRUE(ToolkitDialogs().empty());
        const auto lines = LogLinesWith("fit neither dialog layout");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(c.Types), std::string::npos) << lines[0];
    }
    // The router goes on routing.
    Channel().Publish(GfxTopics::GeShowDialogHall, ConfirmType::Sure, "next", MyAction<>(), MyAction<>(), "", "OK");
    // Four rejected publications must not have cost the router its subscription.
    EXPECT_TRUE(Controller().ConfirmWindow().IsOpen());
}

TEST_F(DialogRouterTest, WithoutAToolkitDialogEachRequestIsAnErrorLine)
{
    // An empty handler takes the place of the wired dialog.
    UIDataCache::SetToolkitDialog({});
    ClearLog();
    // The same request goes out twice, to show that the error is logged each time and not just the
    // first.
    for (int i = 0; i < 2; ++i)
        Channel().Publish(GfxTopics::GeShowDialog, "lost?", "OK", std::any(), std::any(), MyAction<std::int32_t>(),
                          false);
    EXPECT_EQ(LogLinesWith("no toolkit dialog is wired, \"lost?\" is not shown").size(), 2u);
}

TEST_F(DialogRouterTest, TheRouterIsTheTopicsOnlySubscriber)
{
    EXPECT_EQ(Channel().SubscriberCount(GfxTopics::GeShowDialog), 1);
    UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
    // Accepts a negative count as well as zero for a topic nobody listens to.
    EXPECT_LE(Channel().SubscriberCount(GfxTopics::GeShowDialog), 0);
}

}
}
