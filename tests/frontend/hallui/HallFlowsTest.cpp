// Scripted flows of the hall framework, driven by injected input: dialogs
// of both layouts answered by clicks, the kick message, a scene load over
// an open window, and the dialog of a failed log-in.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/WindowDriver.h"
#include "Common/DataTable/Text/I18NStringConfigProvider.h"
#include "Common/DataTable/Text/LanguageTypeConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/LoadingWindow.h"
#include "frontend/hallui/UIDataCache.h"

namespace FrontendTests {
namespace {

constexpr const char* c_Confirm = "UIRoot/AlwaysFirst/ConfirmWindow/";

// Sets up a camera for the injected clicks on top of the hall fixture and notes in m_Ran which
// dialog actions ran, in order and with repeats.
class HallFlowsTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
    }
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    // The returned action keeps its own copy of the label but points back to the fixture, so it
    // must not run after the test has ended.
    MyAction<> Record(std::string what)
    {
        return MyAction<>([this, what] { m_Ran.push_back(what); });
    }
    std::vector<std::string> m_Ran;
};

// The same dialog is shown twice, answered first by cancel and then by close. Since both rounds
// use the same labels, a single "cancel" in m_Ran shows that cancel ran its action once and that
// close ran neither.
TEST_F(HallFlowsTest, AHallDialogAnsweredByCancelRunsCancelOnceAndByCloseNeither)
{
    // The calls on the driver only describe the steps, which are carried out in RunPlan. A step
    // returns an empty string when all is well and a message when it is not.
    UiDriver driver;
    driver.Then([this] {
        Channel().Publish(GfxTopics::GeShowDialogHall, ConfirmType::SureCancelClose, "Leave the room?",
                          Record("cancel"), Record("sure"), "Stay", "Leave");
        return std::string();
    });
    driver.Click(std::string(c_Confirm) + "SureCancelPanel/cancelBtn");
    driver.Then([this] {
        // The window has to be closed before the second dialog is published, otherwise the later
        // checks could not tell the two rounds apart.
        if (Controller().ConfirmWindow().IsOpen())
            return std::string("the window is still open after cancel");
        Channel().Publish(GfxTopics::GeShowDialogHall, ConfirmType::SureCancelClose, "Leave the room?",
                          Record("cancel"), Record("sure"), "Stay", "Leave");
        return std::string();
    });
    driver.Click(std::string(c_Confirm) + "SureCancelPanel/closeBtn");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(m_Ran, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(Controller().ConfirmWindow().IsOpen());
}

// A stand-in of the toolkit dialog: three buttons on the UI layer, each
// calling the callback with its index.
TEST_F(HallFlowsTest, AToolkitDialogWithThreeCaptionsAnsweredByTheThirdGivesTwo)
{
    UIDataCache::SetToolkitDialog([this](std::string, std::string caption0, std::any caption1, std::any caption2,
                                         MyAction<std::int32_t> callback, bool) {
        Engine::GameObject* dialog = Engine::CreateGameObject("Dialog");
        dialog->GetTransform().SetParent(&Layer("Normal")->GetTransform(), false);
        dialog->AddComponent<Ui::RectTransform>()->SetSizeDelta({600.0f, 300.0f});
        // The first caption is a plain string and counts as missing when empty; the other two are
        // std::any and count as missing when they hold no value.
        const bool shown[] = {!caption0.empty(), caption1.has_value(), caption2.has_value()};
        for (int index = 0; index < 3; ++index) {
            if (!shown[index])
                continue;
            Engine::GameObject* button = Engine::CreateGameObject("Button" + std::to_string(index));
            button->GetTransform().SetParent(&dialog->GetTransform(), false);
            auto* rect = button->AddComponent<Ui::RectTransform>();
            // The buttons are centred at x = -200, 0 and 200 and are 160 wide, which leaves gaps
            // of 40, so a click on the centre of one cannot hit its neighbour.
            rect->SetAnchoredPosition({-200.0f + 200.0f * static_cast<float>(index), -100.0f});
            rect->SetSizeDelta({160.0f, 60.0f});
            button->AddComponent<Ui::Image>();
            // Index and dialog are captured by value because the listener runs long after the loop
            // and the enclosing function have ended. The callback is called before the dialog, and
            // with it this button, is destroyed.
            button->AddComponent<Ui::Button>()->OnClick().AddListener([callback, index, dialog] {
                callback(index);
                Engine::Destroy(dialog);
            });
        }
    });
    std::vector<std::int32_t> pressed;
    UiDriver driver;
    driver.Then([&] {
        // std::any keeps the exact type it is given, so the two optional captions are passed as
        // std::string; a bare literal would be held as a const char pointer.
        Channel().Publish(GfxTopics::GeShowDialog, "Invite accepted?", "Yes", std::string("No"), std::string("Later"),
                          MyAction<std::int32_t>([&pressed](std::int32_t index) { pressed.push_back(index); }), false);
        return std::string();
    });
    driver.Frames(1);
    driver.Click("UIRoot/Normal/Dialog/Button2");
    ASSERT_TRUE(RunPlan(driver));
    // Indices count from zero, so the third button reports 2, and the one entry shows that the
    // callback ran once.
    EXPECT_EQ(pressed, std::vector<std::int32_t>{2});
}

TEST_F(HallFlowsTest, TheKickMessageShowsOneButtonThatOnlyCloses)
{
    // The kick text is translated into the current language (English).
    FreshDataTables tables;
    std::istringstream languages("Id\tFieldName\tTranslate\n0\tChinese\tzh\n1\tEnglish\ten\n");
    LanguageTypeConfigProvider::Instance().Load(&languages);
    // The row pairs the Chinese kick text with its English form and leaves the other languages
    // empty. The tables must be loaded before the kick is published, since the panel's text is
    // checked in that same step.
    std::istringstream texts("Id\tChinese\tEnglish\tJapan\tGermany\tRussia\tKorea\n"
                             "1\t你被T了\tYou were kicked\t\t\t\t\n");
    I18NStringConfigProvider::Instance().Load(&texts);
    UiDriver driver;
    driver.Then([this] {
        Channel().Publish(GfxTopics::GeKickUser);
        const ConfirmWindow::BasePanel* shown = Controller().ConfirmWindow().GetCurIsShowPanel();
        if (!shown || shown->obj->Name() != "SurePanel")
            return std::string("the single-button panel is not shown");
        if (shown->contentTxt->GetText() != "You were kicked" || shown->sureTxt->GetText() != "sure")
            return "texts " + shown->contentTxt->GetText() + " / " + shown->sureTxt->GetText();
        // Clearing here drops whatever was recorded up to this point, so the check for no events
        // at the end covers the button click alone.
        Recorder().Clear();
        return std::string();
    });
    driver.Click(std::string(c_Confirm) + "SurePanel/sureBtn");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_FALSE(Controller().ConfirmWindow().IsOpen());
    EXPECT_TRUE(Recorder().Events().empty());
}

// A loading start takes away a dialog that is still waiting for its answer. Its objects are gone
// and not merely hidden, and removing it counts as no answer, so the recorded "sure" action must
// not run.
TEST_F(HallFlowsTest, ALoadingStartOverAnOpenDialogShowsTheLoadingWindowOnTop)
{
    UiDriver driver;
    driver.Then([this] {
        Channel().Publish(GfxTopics::GeShowDialogHall, ConfirmType::Sure, "Hello", MyAction<>(), Record("sure"), "",
                          "OK");
        return std::string();
    });
    driver.Frames(1);
    driver.Then([this] {
        Channel().Publish(GfxTopics::GeLoadingStart);
        return std::string();
    });
    driver.Frames(1);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_FALSE(Controller().isUIAviable<ConfirmWindow>());
    EXPECT_EQ(UiDriver::Find(std::string(c_Confirm) + "SurePanel"), nullptr);
    LoadingWindow& loading = Controller().LoadingWindow();
    ASSERT_TRUE(loading.IsOpen());
    Engine::Transform& layer = Layer("AlwaysFirst")->GetTransform();
    // Being the last child of the layer is what puts the loading window in front of its siblings.
    EXPECT_EQ(layer.GetChild(layer.ChildCount() - 1), loading.TransUIContainer());
    EXPECT_TRUE(m_Ran.empty());
}

// The lobby client reports a failed log-in from the logic thread
// ("ge_login_result", queued for the main thread); the log-in window
// answers it with the hall-layout dialog: type Sure, the message, no cancel
// action, its stop-login action.  Here a stand-in of that window does.
TEST_F(HallFlowsTest, AFailedLoginResultShowsItsDialog)
{
    ScopedReceipts loginWindow;
    loginWindow.Add(Channel(),
                    Channel().Subscribe(GfxTopics::GeLoginResult, [this](std::int32_t result, const std::string&) {
                        // A result of 0 means success and shows nothing. For others the dialog is
                        // published while the log-in event is still being handled, so the channel
                        // has to cope with a publish inside a handler.
                        if (result != 0)
                            Channel().Publish(GfxTopics::GeShowDialogHall, ConfirmType::Sure,
                                              "Log-in failed (" + std::to_string(result) + ")", MyAction<>(),
                                              Record("stop login"), "", "OK");
                    }));
    UiDriver driver;
    driver.Then([] {
        // PublishGfxEvent only queues the event, and the Tick after it delivers it on this thread.
        // Without the Tick the dialog would not be there for the next step. The arguments are
        // given the exact types the handler above takes.
        GfxSystem::PublishGfxEvent(GfxTopics::GeLoginResult, std::int32_t(2), std::string("ann"));
        GfxSystem::Tick();
        return std::string();
    });
    driver.Frames(1);
    driver.Then([this] {
        const ConfirmWindow::BasePanel* shown = Controller().ConfirmWindow().GetCurIsShowPanel();
        if (!Controller().ConfirmWindow().IsOpen() || !shown)
            return std::string("no dialog after the failed log-in");
        return shown->contentTxt->GetText() == "Log-in failed (2)" ? std::string() : shown->contentTxt->GetText();
    });
    driver.Click(std::string(c_Confirm) + "SurePanel/sureBtn");
    ASSERT_TRUE(RunPlan(driver));
    // The press runs the sure action once and closes the window as well.
    EXPECT_EQ(m_Ran, std::vector<std::string>{"stop login"});
    EXPECT_FALSE(Controller().ConfirmWindow().IsOpen());
}

}
}
