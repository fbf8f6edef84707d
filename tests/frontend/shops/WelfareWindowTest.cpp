// The welfare window "ActivityAward": its tabs and panels, the monthly
// calendar by the month's count, the sign-ins left and today's date (taps
// that sign or tip, the sign-in answer, the count sync, a month change), the
// gift code's answers, a sample week of the weekly login panel with its
// claim and answers, the waiting overlay undone by every answer, a close and
// a lost answer, the templates, and one receipt per topic after twenty
// open-close cycles.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/SignInRewardConfigProvider.h"
#include "Common/DataTable/Activity/WeeklyLoginConfigProvider.h"
#include "Common/DataTable/Item/GiftConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/shops/UIActivityAward.h"
#include "frontend/shops/UIActivityGift.h"
#include "frontend/shops/UIActivityLoginAward.h"
#include "frontend/shops/UIActivitySignIn.h"
#include "frontend/shops/WelfareComponents.h"
#include "frontend/stages/StageComponents.h"
#include "frontend/stages/TaskAward.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// The name the loaded window has under UIRoot; Tap builds its paths from it.
constexpr const char* c_WelfareCopy = "ActivityAward(Clone)";

// Fixture for the welfare window. The role's counts, the date and the tables are set first, then
// the window is opened, and the lobby's answers are played by publishing topics. The recorder
// holds what the window sent, the tips it raised and the overlay's switches.
class WelfareWindowTest : public ToolkitFixture {
protected:
    // The components are registered before any window is loaded from its template. The tables are
    // reset before the rows below are read, since a reset after them would empty them again.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterBagComponents();
        RegisterStageComponents();
        RegisterWelfareComponents();
        SetUpDriverCamera(*UICameraObject());
        ResetAllDataTables();
        UseRows("3456\tActivityAward\tUI/ActivityAward/ActivityAward\t\t\t\t\ttrue\ttrue\t\t-1\t\t2\n"
                "3040\tTaskAward\tUI/GameTask/TaskAward\t\t\t\t\t\t\t\t-1\t\t\n");
        // Text 1163 is the date pattern of the weekly slots, filled with month and day to give,
        // for example, 3/8.
        std::string texts = "Id\tString\n1157\tT1157\n1164\tT1164\n1163\t{0}/{1}\n";
        for (int id : {1152, 1153, 1154, 1155, 1156})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
        // These texts take one value, so a tip such as T1151 7 shows both which text was chosen
        // and which day was put in.
        for (int id : {1150, 1151, 1160, 1161, 1165})
            texts += std::to_string(id) + "\tT" + std::to_string(id) + " {0}\n";
        std::istringstream dictionary(texts);
        StrDictionaryProvider::Instance().Load(&dictionary);
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\n"
                                 "40101\tManual\ticon_manual\t3\n40102\tScroll\ticon_scroll\t3\n101\tGold\ticon_gold\t4\n");
        ItemConfigProvider::Instance().Load(&items);
        // March: day d rewards item 40101 × d for days 1 to 8, days 9 and 10
        // are left empty, later days item 40102 × 1; April: 40102 × d.
        // February and May have no row.
        std::string header = "Month";
        std::string march = "3";
        std::string april = "4";
        // Columns count from 0 and days from 1, so ItemId4 belongs to day 5 and March pays 5
        // pieces there. April's row fills all 31 columns although the month has 30 days, so a
        // calendar of 30 slots shows that its length comes from the date and not from the row.
        for (int i = 0; i < 31; ++i) {
            header += "\tItemId" + std::to_string(i) + "\tItemNum" + std::to_string(i);
            march += i < 8 ? "\t40101\t" + std::to_string(i + 1) : (i < 10 ? "\t\t" : "\t40102\t1");
            april += "\t40102\t" + std::to_string(i + 1);
        }
        std::istringstream signIn(header + "\n" + march + "\n" + april + "\n");
        SignInRewardConfigProvider::Instance().Load(&signIn);
        // Each class has its own item and count lists. Hero 1 is given the first pair and hero 2
        // the second, so day 1 is item 101 for one and 40101 for the other. Day 7 of the first
        // pair holds two items, of which the slot shows the first, with count 1.
        std::istringstream weekly("Id\tDesc\tWarriorItemIdList\tWarriorItemCountList\tRogueItemIdList\t"
                                  "RogueItemCountList\tMageItemIdList\tMageItemCountList\n"
                                  "1\tD1\t101\t100\t40101\t1\t\t\n2\tD2\t101\t200\t40101\t2\t\t\n"
                                  "3\tD3\t101\t300\t40101\t3\t\t\n4\tD4\t101\t400\t40101\t4\t\t\n"
                                  "5\tD5\t101\t500\t40101\t5\t\t\n6\tD6\t101\t600\t40101\t6\t\t\n"
                                  "7\tD7\t40102,101\t1,700\t40102\t7\t\t\n");
        WeeklyLoginConfigProvider::Instance().Load(&weekly);
        // The gift holds two items, 5 and 2000 pieces, which the reward pop-up later shows as X5
        // and X2000.
        std::istringstream gifts("GiftId\tGiftName\tDescription\tItemCount\tItemId0\tItemNum0\tItemId1\tItemNum1\n"
                                 "55\tPack\tA pack\t2\t40101\t5\t101\t2000\n");
        GiftConfigProvider::Instance().Load(&gifts);
        LobbyClient::Instance().Reset();
        SetToday(2026, 3, 10);
    }
    void TearDown() override
    {
        // An empty function takes the fixed date away. The clock, the lobby client and the tables
        // are shared by the whole process, so whatever stays set here would reach the next test.
        WelfareClock::SetDateForTests({});
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }

    static void SetToday(int year, int month, int day)
    {
        // The date is captured by value because the function is called long after SetToday has
        // returned.
        WelfareClock::SetDateForTests([=] { return WelfareDate{year, month, day}; });
    }
    // The player, hero 1; change(role) fills the rest under the write lock.
    template <class Change>
    static void EnterRole(Change&& change)
    {
        // The role is made only when there is none. Later calls change the same role and keep the
        // fields they do not touch, until the lobby client is reset.
        LobbyClient& lobby = LobbyClient::Instance();
        if (!lobby.HasCurrentRole()) {
            auto role = std::make_unique<RoleInfo>();
            role->m_Guid = 1;
            role->m_Nickname = "Ann";
            role->m_HeroId = 1;
            lobby.SetCurrentRole(std::move(role));
        }
        // The lock is held until the function returns, so it covers the whole change.
        auto lock = lobby.LockForWrite();
        change(*lobby.CurrentRole());
    }
    static void SignIns(int thisMonth, int left)
    {
        // Changes the role without telling the window. An open window shows the new counts only
        // after a sync, an answer or another showing.
        EnterRole([&](RoleInfo& role) {
            role.Progress().m_SignInCountCurMonth = thisMonth;
            role.Progress().m_RestSignInCount = left;
        });
    }
    UIActivityAward* Open()
    {
        // What the window shows depends on the role and the date at this moment, so both are set
        // before the call. Close may take the window away, so a test that opens it again uses the
        // new pointer.
        Windows().ShowWindowByName(UIActivityAward::c_WindowName);
        RunFrames(1);
        Engine::GameObject* object = Windows().GetWindowGoByName(UIActivityAward::c_WindowName);
        return object ? object->GetComponent<UIActivityAward>() : nullptr;
    }
    void Close()
    {
        Windows().HideWindowByName(UIActivityAward::c_WindowName);
        RunFrames(1);
    }
    static UIActivitySignIn* Calendar(UIActivityAward& window)
    {
        Engine::Transform* panel = window.GetGameObject().GetTransform().Find("SignInPanel");
        return panel ? panel->GetGameObject().GetComponent<UIActivitySignIn>() : nullptr;
    }
    static Engine::GameObject* At(Engine::Component& from, const std::string& path)
    {
        Engine::Transform* found = from.GetGameObject().GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    static std::string Text(Engine::Component& from, const std::string& path)
    {
        Engine::GameObject* object = At(from, path);
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    static bool Shown(Engine::Component& from, const std::string& path)
    {
        Engine::GameObject* object = At(from, path);
        // Looks only at the object's own switch, not at its parents. A missing path also reads as
        // not shown, so the template test has to prove that the paths exist.
        return object && object->ActiveSelf();
    }
    // A tap through the toolkit camera on a path under the window.
    ::testing::AssertionResult Tap(const std::string& path)
    {
        UiDriver driver;
        driver.Click(std::string("UIRoot/") + c_WelfareCopy + "/" + path);
        return RunPlan(driver);
    }
    // The calendar's slot of a day, named by the day in five digits.
    static std::string Day(int day) { return "SignInPanel/Table/000" + std::string(day < 10 ? "0" : "") + std::to_string(day); }
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned)) {
            // Checked while collecting, so every test that reads its tips also checks that they
            // are aligned to the top.
            EXPECT_EQ(event->Arg<UIScreenTipPosEnum>(1), UIScreenTipPosEnum::AlignTop);
            texts.push_back(event->Arg<std::string>(0));
        }
        return texts;
    }
    // The overlay's switches in order, "on" or "off", each in the
    // change-scene style the window uses.
    std::vector<std::string> Hints()
    {
        std::vector<std::string> states;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeUiConnectHint)) {
            EXPECT_TRUE(event->Arg<bool>(0));
            states.emplace_back(event->Arg<bool>(1) ? "on" : "off");
        }
        return states;
    }
    // Takes only topics without arguments. The gift code travels with a string, so its test reads
    // the recorder directly.
    std::size_t Sent(const LogicTopic<>& topic) { return Recorder().Of(topic).size(); }
    // The count labels of the reward pop-up's cells while it is shown.
    std::vector<std::string> Award()
    {
        // An empty list means that the pop-up is absent, hidden or without cells. A cell without a
        // label gives a question mark, which matches no expected count.
        std::vector<std::string> shown;
        Engine::GameObject* object = Windows().GetWindowGoByName(TaskAward::c_WindowName);
        TaskAward* award = object && object->ActiveSelf() ? object->GetComponent<TaskAward>() : nullptr;
        if (!award)
            return shown;
        for (Engine::GameObject* cell : award->Cells()) {
            Engine::Transform* label = cell->GetTransform().Find("Label");
            Ui::UILabel* text = label ? label->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
            shown.push_back(text ? text->Text() : "?");
        }
        return shown;
    }
    void HideAward()
    {
        // Without this a pop-up left open would be read as the next case's reward.
        Windows().HideWindowByName(TaskAward::c_WindowName);
        RunFrames(1);
    }
    // The topic's types and the values' types are deduced separately. With a single pack, a value
    // whose type differs slightly from the topic's would make the deduction fail.
    template <class... A, class... P>
    static void Publish(const GfxTopic<A...>& topic, P&&... values)
    {
        LogicSystem::EventChannelForGfx().Publish(topic, std::forward<P>(values)...);
    }

    FreshDataTables m_Tables;
};

// ---- the templates and the tabs

TEST_F(WelfareWindowTest, EveryPathTheWindowLooksUpIsInItsTemplate)
{
    const char* path = "UI/ActivityAward/ActivityAward";
    // The second argument of the calls below names the panel in the template whose component is
    // checked.
    EXPECT_EQ(CheckWindowTemplate<UIActivityAward>(path), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIActivitySignIn>(path, "SignInPanel"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIActivityGift>(path, "GiftPanel"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIActivityLoginAward>(path, "LoginAwardPanel"), std::vector<std::string>{});
    // The slots' own parts and the item cells' layouts, on the window's copy.
    EnterRole([](RoleInfo&) {});
    UIActivityAward* window = Open();
    ASSERT_NE(window, nullptr);
    // This is the pattern that the calendar copies for each day, so what it lacks every day would
    // lack.
    Engine::GameObject* daySlot = At(*window, "SignInPanel/Slot");
    ASSERT_NE(daySlot, nullptr);
    auto* day = daySlot->GetComponent<UIActivitySignInSlot>();
    ASSERT_NE(day, nullptr);
    EXPECT_NE(daySlot->GetComponent<Ui::UIButton>(), nullptr);
    for (const char* part : {"SignFlag", "CanSignFlag", "day", "namber"})
        EXPECT_NE(At(*day, part), nullptr) << part;
    ASSERT_NE(At(*day, "IconKuang/Icon"), nullptr);
    EXPECT_NE(At(*day, "IconKuang/Icon")->GetComponent<Ui::UITexture>(), nullptr);
    for (int i = 0; i < UIActivityLoginAward::c_WeeklyNum; ++i) {
        Engine::GameObject* object = At(*window, "LoginAwardPanel/Slot" + std::to_string(i));
        ASSERT_NE(object, nullptr) << i;
        auto* slot = object->GetComponent<UIActivityLoginSlot>();
        ASSERT_NE(slot, nullptr) << i;
        EXPECT_NE(object->GetComponent<Ui::UIButton>(), nullptr) << i;
        for (const char* part :
             {"lblDays", "CurrentFlag", "DoSignFlag", "DonotSignFlag", "Item/IconKuang/Icon", "Item/item_num"})
            EXPECT_NE(At(*slot, part), nullptr) << i << " " << part;
    }
    for (const char* tab : {"Tabs/SignIn", "Tabs/WeeklyLogin", "Tabs/GiftBag", "Tabs/OnlineReward"})
        EXPECT_NE(At(*window, tab)->GetComponent<Ui::UIButton>(), nullptr) << tab;
}

TEST_F(WelfareWindowTest, EachTabHighlightsItsSpriteAndShowsItsPanelOnly)
{
    struct Case {
        const char* Tab;
        int Index;
        bool SignIn, Weekly, Gift;
    };
    // Sign-in comes last because the window opens on it; tapping it first would show no change.
    // The online reward tab has no panel of its own, so all three are hidden there.
    const Case cases[] = {
        {"Tabs/WeeklyLogin", 1, false, true, false},
        {"Tabs/GiftBag", 2, false, false, true},
        {"Tabs/OnlineReward", 3, false, false, false},
        {"Tabs/SignIn", 0, true, false, false},
    };
    EnterRole([](RoleInfo&) {});
    UIActivityAward* window = Open();
    ASSERT_NE(window, nullptr);
    const char* tabs[] = {"Tabs/SignIn", "Tabs/WeeklyLogin", "Tabs/GiftBag", "Tabs/OnlineReward"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tab);
        ASSERT_TRUE(Tap(c.Tab));
        for (int i = 0; i < 4; ++i) {
            Engine::GameObject* tab = At(*window, tabs[i]);
            const char* expected = i == c.Index ? "biao-qian-an-niu2" : "biao-qian-an-niu1";
            // The highlight has to be set in two places, the sprite shown and the button's own
            // normal sprite.
            EXPECT_EQ(tab->GetComponent<Ui::UISprite>()->SpriteName(), expected) << i;
            EXPECT_EQ(tab->GetComponent<Ui::UIButton>()->NormalSprite(), expected) << i;
        }
        EXPECT_EQ(Shown(*window, "SignInPanel"), c.SignIn);
        EXPECT_EQ(Shown(*window, "LoginAwardPanel"), c.Weekly);
        EXPECT_EQ(Shown(*window, "GiftPanel"), c.Gift);
    }
    // Every showing starts on the sign-in tab.
    ASSERT_TRUE(Tap("Tabs/GiftBag"));
    // The window is closed on the gift tab, so the sign-in tab seen after reopening is not simply
    // the one left open.
    Close();
    window = Open();
    EXPECT_TRUE(Shown(*window, "SignInPanel"));
    EXPECT_FALSE(Shown(*window, "GiftPanel"));
    // The close button hides the window (a dynamic one goes with it).
    ASSERT_TRUE(Tap("Close"));
    Engine::GameObject* closed = Windows().GetWindowGoByName(UIActivityAward::c_WindowName);
    EXPECT_TRUE(closed == nullptr || !closed->ActiveSelf());
}

// ---- the calendar

TEST_F(WelfareWindowTest, CalendarMarksSignedAndSignableDaysByCountLeftAndToday)
{
    struct Case {
        const char* Name;
        int Month, Today, Count, Left;
        std::size_t Length;
        int Signable;  // 0: none
    };
    // The signable day is the one after the count, provided that a sign-in is left and the count
    // is still below today's date. With count 4 on the 10th that is day 5. On the 4th the count
    // equals the date, so there is none, and with nothing left there is none either. On the first
    // of April, count 0 gives day 1.
    const Case cases[] = {
        {"31 days, count 4, one left, the 10th", 3, 10, 4, 1, 31, 5},
        {"the 4th: the count has caught up", 3, 4, 4, 1, 31, 0},
        {"none left", 3, 10, 4, 0, 31, 0},
        {"30 days, count 0", 4, 1, 0, 1, 30, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetToday(2026, c.Month, c.Today);
        SignIns(c.Count, c.Left);
        UIActivityAward* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Text(*window, "Info/SignInCount"), "T1160 " + std::to_string(c.Count));
        EXPECT_EQ(Text(*window, "Info/MonthTitle"), "T1161 " + std::to_string(c.Month));
        EXPECT_EQ(Text(*window, "Info/LeftSignInCount"), std::to_string(c.Left));
        UIActivitySignIn* calendar = Calendar(*window);
        ASSERT_NE(calendar, nullptr);
        EXPECT_TRUE(calendar->HavenInit());
        EXPECT_EQ(calendar->SlotArrayLength(), c.Length);
        EXPECT_EQ(calendar->SlotObjects().size(), c.Length);
        // Days count from 1, as SlotOfDay expects.
        for (int day = 1; day <= static_cast<int>(c.Length); ++day) {
            SCOPED_TRACE(day);
            UIActivitySignInSlot* slot = calendar->SlotOfDay(day);
            ASSERT_NE(slot, nullptr);
            EXPECT_EQ(Shown(*slot, "SignFlag"), day <= c.Count);
            EXPECT_EQ(Shown(*slot, "CanSignFlag"), day == c.Signable);
            EXPECT_EQ(slot->CanSign(), day == c.Signable);
            EXPECT_EQ(Text(*slot, "day"), "第" + std::to_string(day) + "天");
        }
        Close();
        // Drops the role, so the next case starts from a new one.
        LobbyClient::Instance().Reset();
    }
}

TEST_F(WelfareWindowTest, CalendarRewardsComeFromTheMonthsRow)
{
    SignIns(4, 1);
    UIActivityAward* window = Open();
    ASSERT_NE(window, nullptr);
    UIActivitySignIn* calendar = Calendar(*window);
    ASSERT_NE(calendar, nullptr);
    UIActivitySignInSlot* third = calendar->SlotOfDay(3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ItemId(), 40101);
    EXPECT_EQ(third->ItemNum(), 3);
    EXPECT_EQ(Text(*third, "namber"), "X3");
    // Empty columns: item 0 and count 0, the slot there and left unpainted.
    UIActivitySignInSlot* ninth = calendar->SlotOfDay(9);
    // Day 9 reads column 8, the first of the two empty pairs in March's row.
    ASSERT_NE(ninth, nullptr);
    EXPECT_EQ(ninth->ItemId(), 0);
    EXPECT_EQ(ninth->ItemNum(), 0);
    EXPECT_EQ(Text(*ninth, "namber"), "");
    EXPECT_EQ(At(*ninth, "IconKuang/Icon")->GetComponent<Ui::UITexture>()->MainTexture(), nullptr);
    Close();

    // A month without a row: an empty calendar, laid out all the same.
    LobbyClient::Instance().Reset();
    SetToday(2026, 2, 10);
    SignIns(0, 1);
    window = Open();
    calendar = Calendar(*window);
    // The length is February's 28 days although no slot was made. Having no row counts as a
    // finished calendar, unlike a broken slot template, which leaves HavenInit false.
    EXPECT_EQ(calendar->SlotArrayLength(), 28u);
    EXPECT_TRUE(calendar->SlotObjects().empty());
    EXPECT_TRUE(calendar->HavenInit());
}

TEST_F(WelfareWindowTest, TappingADaySignsOrTipsWhyNot)
{
    struct Case {
        const char* Name;
        int Today, Tapped;
        std::vector<std::string> Tips;
        std::size_t Requests;
    };
    // With 4 signed, the next day is 5. On the 10th, tapping 7 skips ahead and gives text 1151,
    // while tapping 2 gives 1150 because it is signed. On the 4th the count has caught up with the
    // date, so days 5 and 6 both give 1165.
    const Case cases[] = {
        {"a day ahead", 10, 7, {"T1151 7"}, 0},
        {"a signed day", 10, 2, {"T1150 2"}, 0},
        {"the signable day", 10, 5, {}, 1},
        {"the next day on the 4th", 4, 5, {"T1165 5"}, 0},
        {"a day ahead on the 4th", 4, 6, {"T1165 6"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetToday(2026, 3, c.Today);
        SignIns(4, 1);
        Open();
        // Drops what opening the window recorded, so only the tap's effects are compared.
        Recorder().Clear();
        ASSERT_TRUE(Tap(Day(c.Tapped)));
        EXPECT_EQ(Tips(), c.Tips);
        EXPECT_EQ(Sent(LogicTopics::GeSigninAndGetReward), c.Requests);
        // The overlay goes up exactly when a request is sent; a tap that only tips must not block
        // the window.
        EXPECT_EQ(Hints(), c.Requests ? std::vector<std::string>{"on"} : std::vector<std::string>{});
        Close();
        LobbyClient::Instance().Reset();
    }
}

TEST_F(WelfareWindowTest, CountSyncTrustsTheLobbysCountsOverTodaysDate)
{
    // The 4th with four signed: day 5 waits, until the lobby's sync says so.
    SetToday(2026, 3, 4);
    SignIns(4, 1);
    UIActivityAward* window = Open();
    UIActivitySignIn* calendar = Calendar(*window);
    ASSERT_NE(calendar, nullptr);
    EXPECT_FALSE(calendar->SlotOfDay(5)->CanSign());
    Recorder().Clear();
    // The date is still the 4th. This time the window goes by the count and the sign-ins left
    // alone, so day 5 opens although the date has not reached it.
    Publish(GfxTopics::GeSyncSignCount);
    EXPECT_TRUE(calendar->SlotOfDay(5)->CanSign());
    EXPECT_TRUE(Shown(*calendar->SlotOfDay(5), "CanSignFlag"));
    EXPECT_TRUE(Hints().empty()) << "the sync touches no overlay";
    // A sync with new counts moves the marks and the labels.
    SignIns(6, 2);
    // Six signed and two left move the open day to 7 and mark day 6, again without regard to the
    // date.
    Publish(GfxTopics::GeSyncSignCount);
    EXPECT_TRUE(Shown(*calendar->SlotOfDay(6), "SignFlag"));
    EXPECT_TRUE(calendar->SlotOfDay(7)->CanSign());
    EXPECT_FALSE(calendar->SlotOfDay(5)->CanSign());
    EXPECT_EQ(Text(*window, "Info/SignInCount"), "T1160 6");
    EXPECT_EQ(Text(*window, "Info/LeftSignInCount"), "2");
}

TEST_F(WelfareWindowTest, SignInAnswerMarksTheDayShowsItsRewardAndOpensTheNext)
{
    struct Case {
        const char* Name;
        int Today, LeftAfter;
        bool NextSignable;
    };
    // Day 6 opens only if a sign-in is left and the new count of 5 is below today's date. On the
    // 10th with one left it does, with none left it does not, and on the 5th the count has reached
    // the date.
    const Case cases[] = {
        {"one more left, the 10th", 10, 1, true},
        {"none left", 10, 0, false},
        {"the 5th: the count reaches today", 5, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        SetToday(2026, 3, c.Today);
        SignIns(4, 2);
        UIActivityAward* window = Open();
        UIActivitySignIn* calendar = Calendar(*window);
        ASSERT_TRUE(Tap(Day(5)));
        // The tap only sends the request. The slot changes when the answer arrives, so a failed
        // request leaves nothing to take back.
        EXPECT_TRUE(calendar->SlotOfDay(5)->CanSign()) << "signable until the answer";
        // The lobby client counts the sign-in, then answers.
        SignIns(5, c.LeftAfter);
        // Removes the overlay's switch-on from the tap, so the answer's switch-off stands alone
        // below.
        Recorder().Clear();
        Publish(GfxTopics::GeSignAwardResult, true);
        UIActivitySignInSlot* fifth = calendar->SlotOfDay(5);
        EXPECT_FALSE(fifth->CanSign());
        EXPECT_TRUE(Shown(*fifth, "SignFlag"));
        EXPECT_FALSE(Shown(*fifth, "CanSignFlag"));
        EXPECT_EQ(calendar->SlotOfDay(6)->CanSign(), c.NextSignable);
        EXPECT_EQ(Shown(*calendar->SlotOfDay(6), "CanSignFlag"), c.NextSignable);
        // Day 5 pays 5 pieces in March's row, so the pop-up shows the signed day's reward and not
        // the next day's.
        EXPECT_EQ(Award(), std::vector<std::string>{"X5"});
        EXPECT_EQ(Text(*window, "Info/SignInCount"), "T1160 5");
        EXPECT_EQ(Hints(), std::vector<std::string>{"off"});
        EXPECT_TRUE(Tips().empty());
        HideAward();
        Close();
        LobbyClient::Instance().Reset();
    }
}

TEST_F(WelfareWindowTest, AFailedSignInRefreshesTheLabelsAndHidesTheOverlayOnly)
{
    SignIns(4, 1);
    UIActivityAward* window = Open();
    UIActivitySignIn* calendar = Calendar(*window);
    ASSERT_TRUE(Tap(Day(5)));
    // The count left is lowered before the answer, so the 0 in the label shows that a failure
    // reads the role again too.
    SignIns(4, 0);
    Recorder().Clear();
    Publish(GfxTopics::GeSignAwardResult, false);
    EXPECT_EQ(Text(*window, "Info/LeftSignInCount"), "0");
    EXPECT_EQ(Hints(), std::vector<std::string>{"off"});
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(Award().empty());
    EXPECT_FALSE(calendar->SlotOfDay(5)->HavenSigned());
}

TEST_F(WelfareWindowTest, ANewMonthRebuildsTheCalendar)
{
    SetToday(2026, 3, 31);
    SignIns(5, 1);
    UIActivityAward* window = Open();
    UIActivitySignIn* calendar = Calendar(*window);
    ASSERT_EQ(calendar->SlotObjects().size(), 31u);
    // Past midnight the lobby starts the new month's count.
    SetToday(2026, 4, 1);
    SignIns(0, 1);
    // The sync finds the calendar built for another month and rebuilds it before applying the
    // counts.
    Publish(GfxTopics::GeSyncSignCount);
    EXPECT_EQ(calendar->SlotArrayLength(), 30u);
    ASSERT_EQ(calendar->SlotObjects().size(), 30u);
    EXPECT_EQ(calendar->SlotOfDay(2)->ItemId(), 40102);
    EXPECT_EQ(calendar->SlotOfDay(2)->ItemNum(), 2);
    EXPECT_TRUE(calendar->SlotOfDay(1)->CanSign());
    EXPECT_FALSE(calendar->SlotOfDay(5)->HavenSigned());
    // Copies left over from March would bring the number of children to 61.
    EXPECT_EQ(At(*window, "SignInPanel/Table")->GetTransform().ChildCount(), 30) << "the old days are gone";
    EXPECT_EQ(Text(*window, "Info/MonthTitle"), "T1161 4");
    // Reopened in May, the calendar is May's.
    Close();
    SetToday(2026, 5, 2);
    // No sync is published this time: showing the window is enough to notice the new month.
    window = Open();
    EXPECT_EQ(Calendar(*window)->SlotArrayLength(), 31u);
    EXPECT_TRUE(Calendar(*window)->SlotObjects().empty()) << "May has no row";
}

TEST_F(WelfareWindowTest, ABrokenSlotTemplateLeavesNoCalendarAndNoCopiesBehind)
{
    SignIns(4, 1);
    UIActivityAward* window = Open();
    UIActivitySignIn* calendar = Calendar(*window);
    ASSERT_NE(calendar, nullptr);
    ASSERT_TRUE(calendar->HavenInit());
    // The day template loses its slot component: a rebuild (a new month)
    // stops at the first copy, which goes too.
    Engine::DestroyNow(At(*window, "SignInPanel/Slot")->GetComponent<UIActivitySignInSlot>());
    // The calendar for March is already built, so the slot template is needed again only when the
    // month changes.
    SetToday(2026, 4, 1);
    Publish(GfxTopics::GeSyncSignCount);
    EXPECT_FALSE(calendar->HavenInit());
    EXPECT_TRUE(calendar->SlotObjects().empty());
    // Both March's 31 days and the copy that failed have to be gone.
    EXPECT_EQ(At(*window, "SignInPanel/Table")->GetTransform().ChildCount(), 0);
    // Each showing tries again and adds nothing.
    for (int cycle = 0; cycle < 3; ++cycle) {
        // Switching away and back shows the sign-in panel again. As HavenInit is false, each
        // showing tries to build the calendar and must clean up after itself.
        ASSERT_TRUE(Tap("Tabs/GiftBag"));
        ASSERT_TRUE(Tap("Tabs/SignIn"));
    }
    EXPECT_EQ(At(*window, "SignInPanel/Table")->GetTransform().ChildCount(), 0);
    // Without the template at all: one line in the engine log, nothing built.
    Engine::DestroyNow(At(*window, "SignInPanel/Slot"));
    Engine::Console::Clear();
    // Called directly so that the log holds the lines of one attempt. The expected list has a
    // single entry, so the missing template is reported once and not once for each day.
    calendar->InitAwardItems();
    EXPECT_EQ(Engine::Console::Texts(Engine::ConsoleLevel::Error),
              std::vector<std::string>{UIActivitySignIn::c_MissingTemplateLine});
    EXPECT_FALSE(calendar->HavenInit());
}

// ---- the gift code

TEST_F(WelfareWindowTest, GiftCodeGoesAsTypedAndEachAnswerTips)
{
    EnterRole([](RoleInfo&) {});
    UIActivityAward* window = Open();
    ASSERT_TRUE(Tap("Tabs/GiftBag"));
    Recorder().Clear();
    // An empty input sends an empty code; the lobby decides.
    ASSERT_TRUE(Tap("GiftPanel/Exchange"));
    // Spaces on both ends and mixed case show that the code is sent unchanged, neither trimmed nor
    // converted.
    At(*window, "GiftPanel/Input")->GetComponent<Ui::UIInput>()->SetValue(" Ab-12 ");
    ASSERT_TRUE(Tap("GiftPanel/Exchange"));
    const auto sent = Recorder().Of(LogicTopics::GeExchangeGift);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]->Arg<std::string>(0), "");
    EXPECT_EQ(sent[1]->Arg<std::string>(0), " Ab-12 ");
    EXPECT_EQ(Hints(), (std::vector<std::string>{"on", "on"}));

    using R = GeneralOperationResult;
    struct Case {
        const char* Name;
        R Result;
        std::int32_t Gift;
        std::string Tip;
        std::vector<std::string> Award;
    };
    // Success always tips, but the pop-up needs the gift's row: gift 77 has none, so it gives the
    // tip alone. A result without a text of its own still raises one tip, with empty text. Every
    // case takes the overlay down.
    const Case cases[] = {
        {"exchanged", R::LC_Succeed, 55, "T1152", {"X5", "X2000"}},
        {"exchanged, a gift the table lacks", R::LC_Succeed, 77, "T1152", {}},
        {"too many", R::LC_Failure_Overflow, 55, "T1156", {}},
        {"unknown", R::LC_Failure_Unknown, 55, "T1153", {}},
        {"used", R::LC_Failure_Code_Used, 55, "T1154", {}},
        {"not valid", R::LC_Failure_Code_Error, 55, "T1155", {}},
        {"another code", R::LC_Failure_NotUnLock, 55, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Cleared for each case, so one tip and one switch are expected each time.
        Recorder().Clear();
        Publish(GfxTopics::GeExchangeGiftResult, c.Result, c.Gift);
        EXPECT_EQ(Hints(), std::vector<std::string>{"off"});
        EXPECT_EQ(Tips(), std::vector<std::string>{c.Tip});
        EXPECT_EQ(Award(), c.Award);
        HideAward();
    }
}

// ---- the weekly login rewards

TEST_F(WelfareWindowTest, ASampleWeekShowsTakenPassedTodayAndComingDays)
{
    struct Case {
        const char* Name;
        int Hero, Logins;
        std::vector<int> Taken;
        // Per slot: "taken", "passed", "today" or "coming".
        std::vector<std::string> States;
        int FirstItem;
        const char* FirstDate;
    };
    // Taken holds slot indexes from 0, and today's index is the login count less one. Slot 0's
    // date lies that many days back: with 3 logins on 10 March it is 3/8, with 7 it is 3/4. With
    // no login the index is -1, yet the first date stays 3/10. A taken slot shows as taken even
    // when it is today's, as in the second case.
    const Case cases[] = {
        {"the third day, the first taken", 1, 3, {0},
         {"taken", "passed", "today", "coming", "coming", "coming", "coming"}, 101, "3/8"},
        {"today taken already", 2, 3, {0, 2},
         {"taken", "passed", "taken", "coming", "coming", "coming", "coming"}, 40101, "3/8"},
        {"the first day", 1, 1, {}, {"today", "coming", "coming", "coming", "coming", "coming", "coming"}, 101,
         "3/10"},
        {"the seventh day", 1, 7, {1}, {"passed", "taken", "passed", "passed", "passed", "passed", "today"}, 101,
         "3/4"},
        {"no login counted", 1, 0, {}, {"coming", "coming", "coming", "coming", "coming", "coming", "coming"}, 101,
         "3/10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EnterRole([&](RoleInfo& role) {
            role.m_HeroId = c.Hero;
            role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount = c.Logins;
            role.Progress().m_WeeklyLoginRewardRecord = c.Taken;
        });
        UIActivityAward* window = Open();
        ASSERT_TRUE(Tap("Tabs/WeeklyLogin"));
        auto* panel = At(*window, "LoginAwardPanel")->GetComponent<UIActivityLoginAward>();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->TodayIndex(), c.Logins - 1);
        for (int i = 0; i < 7; ++i) {
            SCOPED_TRACE(i);
            UIActivityLoginSlot* slot = panel->Slot(i);
            ASSERT_NE(slot, nullptr);
            const bool taken = Shown(*slot, "DoSignFlag");
            const bool current = Shown(*slot, "CurrentFlag");
            const bool notTaken = Shown(*slot, "DonotSignFlag");
            const bool live = slot->GetComponent<Ui::UIButton>()->IsEnabled();
            // Three flags and the button together give the state. A mix that fits none of the four
            // stays a question mark and fails the comparison. A passed day differs from a coming
            // one only by the missing DonotSignFlag.
            std::string state = "?";
            if (taken && !current && !notTaken && !live)
                state = "taken";
            else if (!taken && !current && !notTaken && !live)
                state = "passed";
            else if (!taken && current && notTaken && live)
                state = "today";
            else if (!taken && !current && notTaken && !live)
                state = "coming";
            EXPECT_EQ(state, c.States[static_cast<std::size_t>(i)]);
        }
        EXPECT_EQ(panel->Slot(0)->ItemId(), c.FirstItem);
        EXPECT_EQ(Text(*panel->Slot(0), "lblDays"), c.FirstDate);
        // The last day tells the classes apart: hero 1 gets one piece of the first of two items,
        // hero 2 gets seven.
        EXPECT_EQ(Text(*panel->Slot(6), "Item/item_num"), c.Hero == 1 ? "X1" : "X7");
        Close();
        LobbyClient::Instance().Reset();
    }
}

TEST_F(WelfareWindowTest, TodaysWeeklySlotClaimsAndTheAnswerMarksIt)
{
    // With two logins today is slot 1, so slot 0 falls on the day before 1 March, and 2026 has no
    // 29 February.
    SetToday(2026, 3, 1);
    EnterRole([](RoleInfo& role) {
        role.Progress().m_LoginAndOnlineRewardInfo.WeeklyLoginCount = 2;
        role.Progress().m_WeeklyLoginRewardRecord = {0};
    });
    UIActivityAward* window = Open();
    ASSERT_TRUE(Tap("Tabs/WeeklyLogin"));
    auto* panel = At(*window, "LoginAwardPanel")->GetComponent<UIActivityLoginAward>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(*panel->Slot(0), "lblDays"), "2/28") << "the week began in February";
    Recorder().Clear();
    // Taken and coming days take no tap.
    ASSERT_TRUE(Tap("LoginAwardPanel/Slot0"));
    // The tap goes through, but the button of this slot is disabled, so no request may follow.
    ASSERT_TRUE(Tap("LoginAwardPanel/Slot3"));
    EXPECT_EQ(Sent(LogicTopics::GeGetWeeklyLoginReward), 0u);
    ASSERT_TRUE(Tap("LoginAwardPanel/Slot1"));
    EXPECT_EQ(Sent(LogicTopics::GeGetWeeklyLoginReward), 1u);
    EXPECT_EQ(Hints(), std::vector<std::string>{"on"});

    // Refused: tip 1164, the slot stays claimable.
    Recorder().Clear();
    // Any value other than 0 is expected to count as a refusal; 6 serves as the example, and 0
    // below means granted.
    Publish(GfxTopics::GeGetWeeklyReward, std::int32_t{6});
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1164"});
    EXPECT_EQ(Hints(), std::vector<std::string>{"off"});
    EXPECT_TRUE(panel->Slot(1)->GetComponent<Ui::UIButton>()->IsEnabled());
    EXPECT_TRUE(Award().empty());
    // Granted: no tip, the pop-up shows the reward and today's slot turns taken.
    Recorder().Clear();
    Publish(GfxTopics::GeGetWeeklyReward, std::int32_t{0});
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(Hints(), std::vector<std::string>{"off"});
    // Slot 1 is the second row, which pays hero 1 200 pieces of item 101.
    EXPECT_EQ(Award(), std::vector<std::string>{"X200"});
    EXPECT_TRUE(Shown(*panel->Slot(1), "DoSignFlag"));
    EXPECT_FALSE(Shown(*panel->Slot(1), "CurrentFlag"));
    EXPECT_FALSE(panel->Slot(1)->GetComponent<Ui::UIButton>()->IsEnabled());
}

// ---- the overlay and the window's life

TEST_F(WelfareWindowTest, TheOverlayGoesWithTheWindowOrAfterALostAnswer)
{
    SignIns(4, 1);
    Open();
    ASSERT_TRUE(Tap(Day(5)));
    Recorder().Clear();
    // The answer to the tap has not come yet, so the overlay is still up when the window closes.
    Close();
    EXPECT_EQ(Hints(), std::vector<std::string>{"off"}) << "a close undoes the overlay";

    UIActivityAward* window = Open();
    ASSERT_TRUE(Tap(Day(5)));
    EXPECT_TRUE(window->WaitingForAnswer());
    Recorder().Clear();
    // Each frame lasts half a second. The first run stops two frames short of the limit and the
    // next three frames go past it: with a limit of 10 seconds these would be 18 frames, or 9
    // seconds, and then 10.5.
    RunFrames(static_cast<int>(UIActivityAward::c_AnswerTimeout / 0.5f) - 2, 0.5f);
    EXPECT_TRUE(Hints().empty());
    RunFrames(3, 0.5f);
    EXPECT_EQ(Hints(), std::vector<std::string>{"off"}) << "the lobby never answered";
    EXPECT_FALSE(window->WaitingForAnswer());
    // Nothing more to undo at the close.
    Recorder().Clear();
    // The timeout has already taken the overlay down, so the close must not send a second
    // switch-off.
    Close();
    EXPECT_TRUE(Hints().empty());
}

TEST_F(WelfareWindowTest, TwentyOpenCloseCyclesLeaveOneReceiptPerTopicAndOneCalendar)
{
    SignIns(4, 1);
    UIActivityAward* window = Open();
    ASSERT_NE(window, nullptr);
    // One receipt for each of the four topics named below.
    const std::size_t receipts = window->ReceiptCount();
    EXPECT_EQ(receipts, 4u);
    for (int cycle = 0; cycle < 20; ++cycle) {
        Close();
        // The pointer is taken again on each cycle, because a closed window may be gone and the
        // next one a new object.
        window = Open();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(Tap("Tabs/WeeklyLogin"));
        ASSERT_TRUE(Tap("Tabs/SignIn"));
    }
    EXPECT_EQ(window->ReceiptCount(), receipts);
    // The receipts are the window's own count. Asking the channel as well shows that no earlier
    // showing left a subscription behind.
    auto& channel = GfxSystem::Instance().EventChannelForGfx();
    for (const char* topic :
         {"ge_sign_award_result", "ge_sync_sign_count", "ge_exchange_gift_result", "ge_get_weekly_reward"})
        EXPECT_EQ(channel.SubscriberCount(topic, "ui"), 1) << topic;
    // March has 31 days; a calendar built again on top of the old one would give more.
    EXPECT_EQ(At(*window, "SignInPanel/Table")->GetTransform().ChildCount(), 31);
    // The window's unsubscription drops every receipt.
    Publish(GfxTopics::GeUiUnsubscribe);
    EXPECT_EQ(window->ReceiptCount(), 0u);
    EXPECT_EQ(channel.SubscriberCount("ge_sign_award_result", "ui"), 0);
}

}
}
