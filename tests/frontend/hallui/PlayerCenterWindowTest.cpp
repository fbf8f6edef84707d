// The player centre: its template, the rename rules on the free and the
// paid change, the statistics, the robot slots, and the
// scripted rename flow driven by typing and clicks.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Shop/ChangeNameConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/PlayerCenterWindow.h"

namespace FrontendTests {
namespace {

// Tests the player centre against a role built in memory and a rename price loaded from a small
// table. Outgoing requests are read from the recorder, and the answers are published on the gfx
// channel by the tests, so both halves of an exchange are under their control. Most checks read
// labels by their full path, the way a player would see them. The rename state lives in the name
// edit panel, whose change count decides between the free and the paid rename.
constexpr std::int64_t c_OwnGuid = 7001;
constexpr int c_RenameCurrency = 112;
// The role logged in by SetUp holds exactly this much, so it can pay for one rename; the case with
// one less must be refused.
constexpr int c_RenamePrice = 100;
constexpr const char* c_Centre = "UIRoot/Normal/PlayerCenterWindow/";
constexpr const char* c_Panel = "UIRoot/Normal/PlayerCenterWindow/changeNamePanel/SureCancelPanel/";

class PlayerCenterWindowTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The row is built from the same constants as the role's gold, so price and purse cannot
        // drift apart.
        std::istringstream rows("Id\tLevel\tCurrency\tPrice\n1\t1\t" + std::to_string(c_RenameCurrency) + "\t" +
                                std::to_string(c_RenamePrice) + "\n");
        ChangeNameConfigProvider::Instance().Load(&rows);
        // The role must be in place before a test opens the window, since opening reads the name,
        // the level and the robots from it.
        LogIn(c_RenamePrice, 2);
    }
    void TearDown() override
    {
        // The lobby client is a singleton that outlives the fixture: without the reset, this role
        // would still be logged in for the next test.
        LobbyClient::Instance().Reset();
        HallFixture::TearDown();
    }
    // A role with gold and that many battle robots (one piece of equipment on the first).
    static void LogIn(int gold, int robots)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = static_cast<std::uint64_t>(c_OwnGuid);
        role->m_Nickname = "Pilot<b>";
        role->m_Level = 12;
        // Gold is an item in the bag under the currency's id, which is where the paid rename has
        // to look for it.
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(c_RenameCurrency, 1, gold));
        for (int slot = 0; slot < robots; ++slot) {
            // The global RobotInfo is a robot in the bag; PlayerCenterWindow::RobotInfo, used
            // further down, is a slot of the window.
            auto robot = std::make_unique<::RobotInfo>(static_cast<std::uint64_t>(100 + slot), 0, slot);
            // One robot with equipment and the rest without, so the slots' lists can be told apart
            // by their number of options.
            if (slot == 0)
                robot->equips.push_back(std::make_unique<RobotEquipInfo>(0, 900, 1));
            role->Bag().m_BattleRobots.m_Robots.push_back(std::move(robot));
        }
        // Ownership moves to the lobby client; the role must be complete by now, as the local
        // pointer is empty afterwards.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    PlayerCenterWindow& Window() { return Controller().getUI<PlayerCenterWindow>(); }
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    // Builds a statistics answer in which only the rename count and the average kills vary. The
    // other figures all differ from each other, so a value shown on the wrong label is noticed.
    static MerrowgateMessage::MSG_LC_GetPersonalInfoResult Stats(int changeNameNum, int averageKill)
    {
        MerrowgateMessage::MSG_LC_GetPersonalInfoResult msg;
        msg.set_m_Guid(c_OwnGuid);
        msg.set_m_Country("");
        msg.set_m_ChangeNameNum(changeNameNum);
        msg.set_m_BattleNum(40);
        msg.set_m_MaxDamage(5100);
        msg.set_m_MaxKillNum(9);
        msg.set_m_StraightWin(4);
        msg.set_m_TotalWin(21);
        msg.set_m_AverageKillNum(averageKill);
        msg.set_m_AverageDamage(880);
        msg.set_m_WinProbability(52);
        return msg;
    }
    // A missing object or label gives a text that names the path, so a failed comparison says what
    // was not found instead of crashing.
    static std::string TextAt(const std::string& path)
    {
        Engine::GameObject* object = UiDriver::Find(path);
        Ui::Text* text = object ? object->GetComponent<Ui::Text>() : nullptr;
        return text ? text->GetText() : "<missing " + path + ">";
    }
    // True when the object exists and its own active flag is set; a hidden parent is not taken
    // into account.
    static bool Shown(const std::string& path)
    {
        Engine::GameObject* object = UiDriver::Find(path);
        return object && object->ActiveSelf();
    }
    // Counts since the recorder was last cleared, so a test that sends twice sees the sum.
    std::size_t RenameRequests() { return Recorder().Of(LogicTopics::GeRequestChangeNickName).size(); }

    FreshDataTables m_Tables;
};

TEST_F(PlayerCenterWindowTest, TheTemplateHoldsEveryPathAndFiveRobotSlots)
{
    EXPECT_EQ(CheckWindowTemplate<PlayerCenterWindow>("Window/PlayerCenterWindow"), std::vector<std::string>{});
    Window().Open();
    // Each slot has four parts, and a null in one means that the template lacks that path for this
    // slot.
    for (const PlayerCenterWindow::RobotInfo& slot : Window().robotInfos()) {
        EXPECT_NE(slot.Name(), nullptr) << slot.Slot();
        EXPECT_NE(slot.List(), nullptr) << slot.Slot();
        EXPECT_NE(slot.Arrow(), nullptr) << slot.Slot();
        EXPECT_NE(slot.Image(), nullptr) << slot.Slot();
    }
    EXPECT_EQ(Window().MissingRequiredCount(), 0);
}

TEST_F(PlayerCenterWindowTest, OpeningAsksForTheOwnStatisticsAndFillsTheSlotsThereAre)
{
    Window().Open();
    const auto asked = Recorder().Of(LogicTopics::GeRequestGetPlayerInfo);
    // Exactly one request: opening must not ask twice. The ASSERT also protects the element access
    // below.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->Arg<std::int64_t>(0), c_OwnGuid);
    EXPECT_EQ(TextAt(std::string(c_Centre) + "playerInfoPanel/level"), "12");
    // The nickname is outside text: its markup is escaped.
    EXPECT_NE(TextAt(std::string(c_Centre) + "playerInfoPanel/name"), "Pilot<b>");
    EXPECT_EQ(Ui::RichText::PlainText(TextAt(std::string(c_Centre) + "playerInfoPanel/name")), "Pilot<b>");
    const auto& slots = Window().robotInfos();
    EXPECT_TRUE(slots[0].Name()->GetGameObject().ActiveSelf());
    // Options follow the equipment: robot 0 has one piece and one option, robot 1 has none and an
    // empty list.
    EXPECT_EQ(slots[0].List()->Options().size(), 1u);
    EXPECT_EQ(slots[1].List()->Options().size(), 0u);
    // Two robots are logged in, so the slots from index 2 on have nothing to show and must hide
    // their parts.
    for (std::size_t i = 2; i < slots.size(); ++i) {
        EXPECT_FALSE(slots[i].Name()->GetGameObject().ActiveSelf()) << i;
        EXPECT_FALSE(slots[i].Arrow()->GetGameObject().ActiveSelf()) << i;
        EXPECT_FALSE(slots[i].Image()->GetGameObject().ActiveSelf()) << i;
        EXPECT_TRUE(slots[i].List()->Options().empty()) << i;
    }
}

// The robot showcase behind the hall renders nothing while the profile is
// open, and renders again once it closes.
TEST_F(PlayerCenterWindowTest, TheShowcaseCameraIsOffWhileTheProfileIsOpen)
{
    // The slot show comes first, because the test needs a showcase camera that exists and is
    // switched on before the window opens.
    ModelShowManager::Instance().SetSlotShow();
    Engine::Camera* showcase = ModelShowManager::Instance().SlotCamera();
    ASSERT_NE(showcase, nullptr);
    ASSERT_TRUE(showcase->Enabled());
    // The second round proves that the switch works again on a reopened window and not just the
    // first time.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Window().Open();
        EXPECT_FALSE(showcase->Enabled());
        Window().Close();
        EXPECT_TRUE(showcase->Enabled());
    }
}

TEST_F(PlayerCenterWindowTest, StatisticsShowWhateverTheGuid)
{
    Window().Open();
    Channel().Publish(GfxTopics::GeGetPlayerInfo, c_OwnGuid, Stats(1, 1234));
    // The average kills arrive in hundredths and are shown with one decimal: 1234 becomes 12.34
    // and reads "12.3", and the 50 sent further down reads "0.5".
    EXPECT_EQ(TextAt(std::string(c_Centre) + "robotsInfoPanel/destroy"), "12.3");
    EXPECT_EQ(TextAt(std::string(c_Centre) + "robotsInfoPanel/rate"), "52%");
    EXPECT_EQ(TextAt(std::string(c_Centre) + "playerInfoPanel/winTimes"), "21");
    EXPECT_EQ(TextAt(std::string(c_Centre) + "playerInfoPanel/maxDamage"), "5100");
    EXPECT_EQ(TextAt(std::string(c_Centre) + "playerInfoPanel/maxDestory"), "9");
    EXPECT_EQ(TextAt(std::string(c_Centre) + "playerInfoPanel/streakWins"), "4");
    EXPECT_EQ(TextAt(std::string(c_Centre) + "robotsInfoPanel/damage"), "880");
    // The answer also sets the panel's rename count, so the statistics decide whether the next
    // rename costs anything.
    EXPECT_EQ(Window().nameEditPanel().nameChangedTimes, 1);

    // The guid is not compared with the role's own.
    auto other = Stats(9, 50);
    other.set_m_Guid(c_OwnGuid + 1);
    Channel().Publish(GfxTopics::GeGetPlayerInfo, c_OwnGuid + 1, other);
    EXPECT_EQ(TextAt(std::string(c_Centre) + "robotsInfoPanel/destroy"), "0.5");
    EXPECT_EQ(Window().nameEditPanel().nameChangedTimes, 9);
}

// One sure click per case, with the panel opened afresh.
struct RenameCase {
    const char* Label;
    // 0 makes the rename free; any higher number charges the price.
    int ChangedTimes;
    std::string Name;
    int Gold;
    bool Sent;
    // The expected text of the dialog, or null when no dialog may open.
    const char* Dialog;
};

TEST_F(PlayerCenterWindowTest, RenameRulesOnTheFreeAndThePaidChange)
{
    const std::string six = "abcdef";
    const std::string fifteen(15, 'x');
    // Two-byte characters: 6 UTF-16 units in 12 bytes, 5 units in 10 bytes.
    const std::string sixWide = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    // Five units take ten bytes, which would pass a limit of 6 to 15 counted in bytes. Its refusal
    // shows that units are counted.
    const std::string fiveWide = "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";
    // The rows sit on both sides of each limit: 5 and 6, 15 and 16, and a purse of 99 against a
    // price of 100. The free rows have no gold at all, so a charge on the free change would show
    // up as a refusal.
    const RenameCase cases[] = {
        {"free, 6 units", 0, six, 0, true, nullptr},
        {"free, 15 units", 0, fifteen, 0, true, nullptr},
        {"free, 5 units", 0, "abcde", 0, false, "Limit 6~15 characters"},
        {"free, 16 units", 0, std::string(16, 'x'), 0, false, "Limit 6~15 characters"},
        {"free, empty", 0, "", 0, false, "Limit 6~15 characters"},
        {"free, 6 wide units", 0, sixWide, 0, true, nullptr},
        {"free, 5 wide units", 0, fiveWide, 0, false, "Limit 6~15 characters"},
        {"paid, 6 units", 1, six, c_RenamePrice, true, nullptr},
        {"paid, 15 units", 1, fifteen, c_RenamePrice, true, nullptr},
        {"paid, 5 units", 1, "abcde", c_RenamePrice, false, "Limit 6~15 characters"},
        {"paid, 16 units", 1, std::string(16, 'x'), c_RenamePrice, false, "Limit 6~15 characters"},
        {"paid, short of gold", 2, six, c_RenamePrice - 1, false, "Need More Gold"},
    };
    for (const RenameCase& c : cases) {
        SCOPED_TRACE(c.Label);
        // The old role goes before the new one logs in, so each case starts with its own gold and
        // nothing carried over.
        LobbyClient::Instance().Reset();
        LogIn(c.Gold, 1);
        Recorder().Clear();
        // A refused case leaves its dialog open, and the next case would then find a dialog it did
        // not cause.
        Controller().ConfirmWindow().Close();
        Window().Open();
        PlayerCenterWindow::NameEditPanel& panel = Window().nameEditPanel();
        // Set before the panel opens: Open decides from this count whether the price is shown on
        // the sure button. Opening the window alone publishes no statistics here, so the value
        // stays.
        panel.nameChangedTimes = c.ChangedTimes;
        panel.Open();
        EXPECT_EQ(Shown(std::string(c_Panel) + "sureBtn/money"), c.ChangedTimes > 0);
        UiDriver::Find(std::string(c_Panel) + "InputField")->GetComponent<Ui::InputField>()->SetText(c.Name);
        // Calls the handler directly, so the case tests the rules alone; real clicks on the button
        // belong to the scripted test.
        panel.OnClickSureBtn();
        const auto sent = Recorder().Of(LogicTopics::GeRequestChangeNickName);
        // Fatal on purpose: the argument checks below read the first request, which must exist.
        ASSERT_EQ(sent.size(), c.Sent ? 1u : 0u);
        if (c.Sent) {
            EXPECT_EQ(sent[0]->Arg<std::string>(0), c.Name);
            EXPECT_EQ(sent[0]->Arg<std::string>(1), "");
        }
        const ConfirmWindow::BasePanel* dialog = Controller().ConfirmWindow().GetCurIsShowPanel();
        if (c.Dialog) {
            ASSERT_TRUE(Controller().ConfirmWindow().IsOpen());
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->contentTxt->GetText(), c.Dialog);
        } else {
            EXPECT_FALSE(Controller().ConfirmWindow().IsOpen());
        }
        // Until the panel reopens, the sure button takes no second click.
        EXPECT_FALSE(UiDriver::Find(std::string(c_Panel) + "sureBtn")->GetComponent<Ui::Button>()->Interactable());
        // Closing ends the case, so the next one opens the window and the panel from the start.
        Window().Close();
    }
}

TEST_F(PlayerCenterWindowTest, AFailedRenameShowsTheWarningAndFreesTheButton)
{
    Window().Open();
    Window().nameEditPanel().Open();
    // The outcome of the click does not matter for what follows: the failed answer is published by
    // hand on the next line.
    Window().nameEditPanel().OnClickSureBtn();
    // Any result other than 0 used in these tests means failure; the accepted rename further down
    // is answered with 0.
    Channel().Publish(GfxTopics::GeChangeNickName, std::int32_t(5), std::string(), std::string());
    EXPECT_TRUE(Shown(std::string(c_Panel) + "warning"));
    // A refusal from the server gives the button back at once, unlike a name refused by the local
    // rules, which leaves it off until the panel reopens.
    EXPECT_TRUE(UiDriver::Find(std::string(c_Panel) + "sureBtn")->GetComponent<Ui::Button>()->Interactable());
    EXPECT_TRUE(Window().nameEditPanel().IsOpen());
    // A failed rename does not count, so a free change is still free afterwards.
    EXPECT_EQ(Window().nameEditPanel().nameChangedTimes, 0);
}

TEST_F(PlayerCenterWindowTest, ScriptedRenameTooShortThenAcceptedShowsSuccess)
{
    UiDriver driver;
    driver.Then([this] {
        Window().Open();
        return std::string();
    });
    driver.Click(std::string(c_Centre) + "playerInfoPanel/name/Button");
    driver.Type(std::string(c_Panel) + "InputField", "abcde");
    driver.Click(std::string(c_Panel) + "sureBtn");
    // Two things must hold after the short name: the limit dialog is up, and no request has left.
    // A non-empty return text stops the plan with that message.
    driver.Then([this] {
        const ConfirmWindow::BasePanel* dialog = Controller().ConfirmWindow().GetCurIsShowPanel();
        if (!dialog || dialog->contentTxt->GetText() != "Limit 6~15 characters")
            return std::string("no limit dialog");
        return RenameRequests() == 0 ? std::string() : std::string("a request for a 5-character name");
    });
    // The refused confirmation leaves the sure button off: the player closes
    // the panel and opens it again.
    driver.Click("UIRoot/AlwaysFirst/ConfirmWindow/SurePanel/sureBtn");
    // The confirm dialog was closed by the click before this one; cancelling the panel and opening
    // it again is what makes the sure button work for the second name.
    driver.Click(std::string(c_Panel) + "cancelBtn");
    driver.Click(std::string(c_Centre) + "playerInfoPanel/name/Button");
    driver.Type(std::string(c_Panel) + "InputField", "Vanguard");
    driver.Click(std::string(c_Panel) + "sureBtn");
    driver.Then([this] {
        // The message gathers the request count, the typed text and the state of both panels,
        // because a failure here may stem from any of the earlier clicks.
        if (RenameRequests() != 1)
            return "requests: " + std::to_string(RenameRequests()) + " typed '" +
                   UiDriver::Find(std::string(c_Panel) + "InputField")->GetComponent<Ui::InputField>()->GetText() +
                   "' open " + std::to_string(Window().nameEditPanel().IsOpen()) + " confirm " +
                   std::to_string(Controller().ConfirmWindow().IsOpen());
        // Answers the request in the same step, with result 0 and the new name, as the server
        // would after accepting it.
        Channel().Publish(GfxTopics::GeChangeNickName, std::int32_t(0), std::string("Vanguard"), std::string());
        return std::string();
    });
    driver.Frames(1);
    ASSERT_TRUE(RunPlan(driver));
    const auto sent = Recorder().Of(LogicTopics::GeRequestChangeNickName);
    // One request for the whole script: the attempt with five characters sent nothing.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Group, "lobby");
    EXPECT_EQ(sent[0]->Arg<std::string>(0), "Vanguard");
    EXPECT_EQ(sent[0]->Arg<std::string>(1), "");
    // The whole list is compared, so a second tip or a leftover one would fail as well.
    EXPECT_EQ(Controller().getUI<FloatTipsWindow>().Messages(), std::vector<std::string>{"Success"});
    EXPECT_FALSE(Window().nameEditPanel().IsOpen());
    // The window counts the accepted rename itself, from 0 to 1, with no new statistics published;
    // the next change would therefore be a paid one.
    EXPECT_EQ(Window().nameEditPanel().nameChangedTimes, 1);
    // The new name contains no markup, so the label's raw text can be compared without PlainText.
    EXPECT_EQ(TextAt(std::string(c_Centre) + "playerInfoPanel/name"), "Vanguard");
}

}
}
