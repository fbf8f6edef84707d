// The corps battle window: what each battle state shows, the countdown and
// its text, the sign-up, the six rooms' fill and results, the room picked,
// hearing again at each showing and letting go when hidden or closed; and
// its template.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsBattleConfigProvider.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/CorpsFightUI.h"
#include "frontend/corps/NewCorpsWarAwardRankItem.h"
#include "frontend/corps/NewCorpsWarRankItem.h"

namespace FrontendTests {
namespace {

// Plays results into the corps battle window and reads back what it shows. The tests publish
// battle infos, sign-up results and room lists on the gfx channel and then look at the window's
// children by path, while the recorder shows what the window itself sends. The side panels are
// opened from buttons on the main panel and draw on the battle info heard last. Two orders matter:
// the window must be shown before a result is published, because a hidden one ignores it, and time
// passes only through RunFrames, so countdowns and tweens stand still between those calls.
constexpr const char* c_FightRows = "28\tCorpsFight\tUI/Corps/CorpsFight\t\t\t\t\t\t\t\t-1\t\t\n";

// The helpers look the window up by name at every call and keep no pointer, so they still work
// after a test has unloaded all windows and opened a new one.
class CorpsFightTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterCorpsComponents();
        ResetAllDataTables();
        // Row 5201 reads "T5201" and so on up to 5212, so an expected text names its dictionary
        // row.
        std::string rows = "Id\tString\n";
        for (int id = 5201; id <= 5212; ++id)
            rows += std::to_string(id) + "\tT" + std::to_string(id) + "\n";
        std::istringstream texts(rows);
        StrDictionaryProvider::Instance().Load(&texts);
        // The icon index of a corps is looked up in this table: index 3 gives the sprite
        // "corps_icon_3".
        std::istringstream icons("Id\tImageAtlasName\tImageName\n2\tCorps\tcorps_icon_2\n3\tCorps\tcorps_icon_3\n");
        CorpsIconConfigProvider::Instance().Load(&icons);
        UseRows(c_FightRows);
        LobbyClient::Instance().Reset();
        auto role = std::make_unique<RoleInfo>();
        // The award panel chooses its items by this hero; the award test overwrites it for each
        // case.
        role->m_HeroId = 1;
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    CorpsFightUI* Open()
    {
        // May be called while the window is already open, which one test does just to get the
        // pointer. Returns null when the window or its component is missing.
        Engine::GameObject* object = Windows().TryGetWindowGameObject(CorpsFightUI::c_WindowName);
        Windows().ShowWindowByName(CorpsFightUI::c_WindowName);
        // Lets one frame pass, so the window has been through its first update before a test
        // publishes anything to it.
        RunFrames(1);
        return object ? object->GetComponent<CorpsFightUI>() : nullptr;
    }
    // The three numbers are the fight score, the season score and the rank, in that order.
    // Corps("Oak", 2, 11, 22, 4) therefore shows 22 as its season score and 4 as its rank.
    static CorpsBattleRankInfo Corps(const std::string& name, int icon, int fight, int season, int rank)
    {
        CorpsBattleRankInfo info;
        info.CorpsName = name;
        info.CorpsIconIndex = icon;
        info.CorpsFightScore = fight;
        info.CorpsSeasonScore = season;
        info.Rank = rank;
        return info;
    }
    // Publishes one battle info with fixed names and scores. The arguments are the state, the last
    // opponent's name, the last result's bits, the opponent, the own corps, the ranking and the
    // seconds left. The opponent comes before the own corps and both have the same type, so a swap
    // would compile.
    void Info(std::int32_t state, std::int32_t seconds)
    {
        Channel().Publish(GfxTopics::GeHandleRequestCorpsBattleInfo, state, std::string("Old"), std::int32_t(5),
                          Corps(c_Rust, 3, 70, 80, 9), Corps("Oak", 2, 11, 22, 4),
                          std::vector<CorpsBattleRankInfo>{Corps(c_Rust, 3, 70, 80, 1)}, seconds);
    }
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    Engine::GameObject* At(const std::string& path)
    {
        Engine::GameObject* window = Windows().TryGetWindowGameObject(CorpsFightUI::c_WindowName);
        Engine::Transform* found = window ? window->GetTransform().Find(path) : nullptr;
        return found ? &found->GetGameObject() : nullptr;
    }
    std::string Printed(const std::string& path)
    {
        Engine::GameObject* object = At(path);
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    // The child's own flag, which says nothing about its parents: a child of a hidden panel can
    // still count as shown.
    bool Shown(const std::string& path)
    {
        Engine::GameObject* object = At(path);
        return object && object->ActiveSelf();
    }
    // Reads whether a button can be pressed from its box collider. A missing button or collider
    // counts as disabled, so a check for "disabled" does not prove that the path exists.
    bool Enabled(const std::string& path)
    {
        Engine::GameObject* object = At(path);
        auto* collider = object ? object->GetComponent<Engine::BoxCollider>() : nullptr;
        return collider && collider->Enabled();
    }

    // A corps name that looks like a colour code, used to show that names are printed as typed and
    // do not colour the label.
    static constexpr const char* c_Rust = "[ff0000]Rust";
};

// One battle state with the view it should give. MainText and SignUpOn are read when the main
// panel is expected, and VsText, StartOn and TimerShown when the versus panel is; in the other
// case their values are not looked at.
struct StateCase {
    const char* Name;
    std::int32_t State;
    std::int32_t Seconds;
    bool Main;
    bool Versus;
    const char* MainText;
    const char* VsText;
    bool SignUpOn;
    bool StartOn;
    bool TimerShown;
};

TEST_F(CorpsFightTest, EachBattleStateShowsItsPanelTextAndButton)
{
    // States 0, 1 and 3 stay on the main panel, with the sign-up open in state 1 alone. States 4
    // and 5 go to the versus panel. With 0 seconds, state 4 has nothing to wait for, so the start
    // is open and the timer hidden, while state 5 opens the start with 100 seconds still to run.
    const StateCase cases[] = {
        {"state 0", 0, 100, true, false, "T5201", "", false, false, true},
        {"state 1 with time: no countdown on the main panel", 1, 100, true, false, "T5202", "", true, false, true},
        {"state 3", 3, 100, true, false, "T5206", "", false, false, true},
        {"state 4 with 0 s: start enabled, timer hidden", 4, 0, false, true, "", "T5204", false, true, false},
        {"state 5", 5, 100, false, true, "", "T5205", false, true, true},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh window for each state.
        Windows().UnLoadAllWindow();
        CorpsFightUI* window = Open();
        ASSERT_NE(window, nullptr);
        Info(c.State, c.Seconds);
        EXPECT_EQ(Shown("MainPanel"), c.Main);
        EXPECT_EQ(Shown("VsPanel"), c.Versus);
        if (c.Main) {
            EXPECT_EQ(Printed("MainPanel/State"), c.MainText);
            EXPECT_EQ(Enabled("MainPanel/SignUp"), c.SignUpOn);
        } else {
            EXPECT_EQ(Printed("VsPanel/State"), c.VsText);
            EXPECT_EQ(Enabled("VsPanel/Start"), c.StartOn);
            EXPECT_EQ(Shown("VsPanel/Timer"), c.TimerShown);
            EXPECT_EQ(Printed("VsPanel/Mine/Name"), "Oak");
            EXPECT_EQ(Printed("VsPanel/Enemy/Name"), c_Rust) << "the opponent's name as typed";
            EXPECT_EQ(Printed("VsPanel/Enemy/FightScore"), "70");
            // The opponent was published with icon index 3, which the icon table turns into this
            // sprite name.
            EXPECT_EQ(At("VsPanel/Enemy/Icon")->GetComponent<Ui::UISprite>()->SpriteName(), "corps_icon_3");
        }
        // Checked in the versus states too: the season score and the rank are filled in on the
        // main panel even while it is hidden.
        EXPECT_EQ(Printed("MainPanel/SeasonScore"), "22");
        EXPECT_EQ(Printed("MainPanel/RankNum"), "4");
        // The check below holds for state 4 with 0 seconds as well. The countdown still takes a
        // step below 0 before it stops, so the value drops there too.
        const float before = window->RemainTime();
        RunFrames(3);
        EXPECT_EQ(window->RemainTime() < before, c.Versus) << "the countdown runs on the versus panel";
    }
}

TEST_F(CorpsFightTest, AnUnknownStateChangesNoPanelButStillTheScores)
{
    // One value above the known states and one below them.
    for (std::int32_t state : {6, -1}) {
        SCOPED_TRACE(state);
        Windows().UnLoadAllWindow();
        Open();
        // A known state comes first, so that there is a panel, a text and an open sign-up that the
        // unknown state could wrongly change.
        Info(1, 50);
        // Written out because Info has fixed scores: the season score 99 and rank 7 differ from
        // its 22 and 4, so the checks below can tell which message was taken.
        Channel().Publish(GfxTopics::GeHandleRequestCorpsBattleInfo, state, std::string(), std::int32_t(0),
                          Corps("X", 0, 0, 0, 0), Corps("Oak", 2, 1, 99, 7), std::vector<CorpsBattleRankInfo>{},
                          std::int32_t(50));
        EXPECT_TRUE(Shown("MainPanel"));
        EXPECT_FALSE(Shown("VsPanel"));
        EXPECT_EQ(Printed("MainPanel/State"), "T5202");
        EXPECT_TRUE(Enabled("MainPanel/SignUp"));
        EXPECT_EQ(Printed("MainPanel/SeasonScore"), "99");
        EXPECT_EQ(Printed("MainPanel/RankNum"), "7");
    }
}

TEST_F(CorpsFightTest, TheCountdownTruncatesShowsHoursAndALaterResultShowsTheTimerAgain)
{
    // Fractions are cut off and not rounded: 3725.5 is 1 hour, 2 minutes and 5 seconds, and 59.2
    // stays at 59. Minutes and seconds have two digits, while the hours have as many as they need,
    // as in "1:02:05" and "10:00:00".
    EXPECT_EQ(CorpsFightUI::FormatTime(3725.5f), "1:02:05");
    EXPECT_EQ(CorpsFightUI::FormatTime(59.2f), "0:00:59");
    EXPECT_EQ(CorpsFightUI::FormatTime(0.0f), "0:00:00");
    EXPECT_EQ(CorpsFightUI::FormatTime(36000.0f), "10:00:00");

    CorpsFightUI* window = Open();
    ASSERT_NE(window, nullptr);
    // In state 4 the start button waits for the countdown, so it is still closed with 10 seconds
    // set. State 5 would open it at once.
    Info(4, 10);
    RunFrames(1);
    EXPECT_EQ(Printed("VsPanel/Timer"), "0:00:09") << "truncated after the frame's time";
    EXPECT_FALSE(Enabled("VsPanel/Start"));
    // Run out: the timer goes and the start opens in that frame.
    RunFrames(20, 0.5f);
    // Twenty frames of half a second make 10 seconds, and one frame had already passed, so the
    // time has gone below 0.
    EXPECT_FALSE(Shown("VsPanel/Timer"));
    EXPECT_TRUE(Enabled("VsPanel/Start"));
    const float stopped = window->RemainTime();
    RunFrames(3);
    // An exact comparison of floats is right here, because a stopped countdown does not touch the
    // value at all.
    EXPECT_EQ(window->RemainTime(), stopped) << "below 0 the countdown stops";

    // A later battle with time shows its timer again.
    Info(4, 65);
    // The timer was hidden when the first countdown ran out, so a new battle info has to show it
    // again and not just set the time.
    EXPECT_TRUE(Shown("VsPanel/Timer"));
    RunFrames(1);
    // Just under 65 seconds are left after one frame, which cuts down to 64, or 1 minute and 4
    // seconds.
    EXPECT_EQ(Printed("VsPanel/Timer"), "0:01:04");
}

TEST_F(CorpsFightTest, SignUpSendsOnceAndItsResultTipsOrShowsTheError)
{
    Open();
    // State 1 is the one with the sign-up open, so the click below is one that a player could
    // make.
    Info(1, 100);
    Recorder().Clear();
    At("MainPanel/SignUp")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeSignUpCorpsBattle).size(), 1u);

    // A result other than 0 is a failure. The button must stay open so that the player can try
    // again.
    Channel().Publish(GfxTopics::GeSignUpBattleResult, std::int32_t(7));
    EXPECT_TRUE(Enabled("MainPanel/SignUp")) << "a failure changes nothing";
    EXPECT_EQ(Printed("MainPanel/State"), "T5202");

    Recorder().Clear();
    Channel().Publish(GfxTopics::GeSignUpBattleResult, std::int32_t(0));
    const auto tips = Recorder().Of(GfxTopics::GeScreenTipAligned);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->Arg<std::string>(0), "T5206");
    // Success brings the window to the same text and closed button as state 3, without waiting for
    // a new battle info.
    EXPECT_EQ(Printed("MainPanel/State"), "T5206");
    EXPECT_FALSE(Enabled("MainPanel/SignUp"));
}

// A room's three numbers are how many are in it, how many it takes and its result: 0 for none, 1
// won, 2 lost and 3 drawn. The first two are printed as "5 /6", with a space before the slash.
struct RoomCase {
    const char* Name;
    CorpsBattleRoomInfo Room;
    bool Disabled;
    const char* State;
    const char* Capacity;
};

TEST_F(CorpsFightTest, TheRoomPanelShowsEachRoomsFillAndResult)
{
    // Without a result, a room is marked closed at 5 /5 but stays open at 5 /6 and at 4 /4, so
    // reaching its own limit does not close it by itself. With a result it is closed however few
    // are in it, as the lost room at 0 /5 shows.
    const RoomCase cases[] = {
        {"full, no result", {5, 5, 0}, true, "", "5 /5"}, {"5 of 6", {5, 6, 0}, false, "", "5 /6"},
        {"4 of 4", {4, 4, 0}, false, "", "4 /4"},         {"won", {1, 5, 1}, true, "T5209", "1 /5"},
        {"lost", {0, 5, 2}, true, "T5210", "0 /5"},       {"drawn", {3, 5, 3}, true, "T5211", "3 /5"},
    };
    Open();
    std::vector<CorpsBattleRoomInfo> list;
    for (const RoomCase& c : cases)
        list.push_back(c.Room);
    Recorder().Clear();
    At("MainPanel/Rooms")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestBattleRoomInfo).size(), 1u);
    Channel().Publish(GfxTopics::GeHandleRequestBattleRoomInfo, list);
    EXPECT_TRUE(Shown("RoomPanel"));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].Name);
        // The position in the published list decides the child: entry 0 fills Room0, and so on.
        const std::string room = "RoomPanel/Rooms/Room" + std::to_string(i);
        EXPECT_EQ(Shown(room + "/Disable"), cases[i].Disabled);
        EXPECT_EQ(Printed(room + "/state"), cases[i].State);
        EXPECT_EQ(Printed(room + "/Capacity"), cases[i].Capacity);
    }
    // The colour is not part of the printed text, so it is read from the style of the label's
    // first run. Room 4 is the lost one in the list above.
    EXPECT_EQ(At("RoomPanel/Rooms/Room4/state")->GetComponent<Ui::UILabel>()->Runs().front().Style.Color,
              Engine::Color(1.0f, 0.0f, 0.0f, 1.0f))
        << "lost in red";

    // Picking a room records it.
    CorpsFightUI* window = Open();
    At("RoomPanel/Rooms/Room3")->GetComponent<Ui::UIToggle>()->SetValue(true);
    // The toggle's own position becomes the index, counted from 0, so Room3 gives 3.
    EXPECT_EQ(window->RoomIndex(), 3);

    // A short list hides the rooms past it, with one line.
    ClearLog();
    // Four entries leave rooms 0 to 3 filled and rooms 4 and 5 without data.
    list.resize(4);
    Channel().Publish(GfxTopics::GeHandleRequestBattleRoomInfo, list);
    EXPECT_TRUE(Shown("RoomPanel/Rooms/Room3"));
    EXPECT_FALSE(Shown("RoomPanel/Rooms/Room4"));
    EXPECT_FALSE(Shown("RoomPanel/Rooms/Room5"));
    // Two rooms lack data, but the window logs one line for the list and not one for each room.
    EXPECT_EQ(LogLinesWith("battle rooms").size(), 1u);

    At("RoomPanel/Close")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_FALSE(Shown("RoomPanel"));
}

TEST_F(CorpsFightTest, EachShowingAsksAgainAndAHiddenWindowHearsNothing)
{
    // Cleared before the opening here, since the request sent by the opening is what gets counted.
    Recorder().Clear();
    CorpsFightUI* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestCorpsBattleInfo).size(), 1u);
    const std::size_t receipts = window->ReceiptCount();
    // As many as the results these tests publish: battle info, sign-up result and room list.
    EXPECT_EQ(receipts, 3u);

    Windows().HideWindowByName(CorpsFightUI::c_WindowName);
    // Made in the set-up and kept; their handlers skip a hidden window.
    EXPECT_EQ(window->ReceiptCount(), receipts);
    Info(5, 10);
    // The published state was 5, so the 0 shows that the handler returned before it stored
    // anything.
    EXPECT_EQ(window->BattleState(), 0) << "hidden: the result is not heard";

    // If each showing subscribed again, ten rounds would add thirty receipts to the three, and
    // every result would be handled many times over.
    for (int i = 0; i < 10; ++i) {
        Windows().ShowWindowByName(CorpsFightUI::c_WindowName);
        Windows().HideWindowByName(CorpsFightUI::c_WindowName);
    }
    // The ten showings above asked as well, so their requests are cleared before the next one is
    // counted.
    Recorder().Clear();
    Open();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestCorpsBattleInfo).size(), 1u);
    EXPECT_EQ(window->ReceiptCount(), receipts) << "the same receipts however often shown";
    Info(5, 10);
    // The same message that was ignored while hidden is taken now, through receipts that were
    // never renewed.
    EXPECT_EQ(window->BattleState(), 5);

    // Its close button hides it, and it lets the results go.
    Engine::GameObject* close = At("Close");
    ASSERT_NE(close, nullptr);
    close->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_FALSE(Windows().IsWindowVisible(CorpsFightUI::c_WindowName));
    EXPECT_EQ(window->ReceiptCount(), receipts);
}

// ---- the side panels ----

struct LastResultCase {
    const char* Name;
    // Two bits for each room, with room 0 in the lowest pair: 01 means that the own corps won it,
    // 10 the opponent and 00 neither.
    std::int32_t Bits;
    std::vector<std::string> Left;
    std::vector<std::string> Right;
    const char* LeftTotal;
    const char* RightTotal;
    // Null on both sides for a tie, when neither result picture is shown.
    const char* LeftSprite;
    const char* RightSprite;
};

TEST_F(CorpsFightTest, TheLastResultShowsEachRoomsScoresAndWhoWon)
{
    // In the first case the lowest two pairs are 01, so rooms 0 and 1 go to the left and the
    // totals are 2 and 0. In the last one the low six bits, 010101, give rooms 0 to 2 to the left,
    // and the high six, 101010, give rooms 3 to 5 to the right: 3 each, so no picture. The side
    // with more rooms gets "zdsl" and the other "shib".
    const LastResultCase cases[] = {
        {"the own corps in rooms 0 and 1",
         0b000000000101,
         {"1", "1", "0", "0", "0", "0"},
         {"0", "0", "0", "0", "0", "0"},
         "2",
         "0",
         "zdsl",
         "shib"},
        {"the opponent everywhere",
         0b101010101010,
         {"0", "0", "0", "0", "0", "0"},
         {"1", "1", "1", "1", "1", "1"},
         "0",
         "6",
         "shib",
         "zdsl"},
        {"3 and 3",
         0b101010010101,
         {"1", "1", "1", "0", "0", "0"},
         {"0", "0", "0", "1", "1", "1"},
         "3",
         "3",
         nullptr,
         nullptr},
    };
    {
        // Gives the role a corps of the same name as the own side in the published info. The
        // braces release the lock before the window is opened.
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Social().m_Corps.Guid = 7;
        LobbyClient::Instance().CurrentRole()->Social().m_Corps.Name = "Oak";
    }
    Open();
    for (const LastResultCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Published while the side panel is closed; the click afterwards must show this result and
        // not the one from the case before.
        Channel().Publish(GfxTopics::GeHandleRequestCorpsBattleInfo, std::int32_t(1), std::string(c_Rust), c.Bits,
                          Corps("X", 0, 0, 0, 0), Corps("Oak", 2, 1, 2, 3), std::vector<CorpsBattleRankInfo>{},
                          std::int32_t(10));
        At("MainPanel/LastButton")->GetComponent<Ui::UIButton>()->OnClick();
        EXPECT_TRUE(Shown("LastFightInfo"));
        EXPECT_EQ(Printed("LastFightInfo/LeftName"), "Oak");
        EXPECT_EQ(Printed("LastFightInfo/RightName"), c_Rust) << "the opponent as typed";
        for (std::size_t i = 0; i < 6; ++i) {
            EXPECT_EQ(Printed("LastFightInfo/Left/Room" + std::to_string(i)), c.Left[i]) << i;
            EXPECT_EQ(Printed("LastFightInfo/Right/Room" + std::to_string(i)), c.Right[i]) << i;
        }
        EXPECT_EQ(Printed("LastFightInfo/LeftTotal"), c.LeftTotal);
        EXPECT_EQ(Printed("LastFightInfo/RightTotal"), c.RightTotal);
        EXPECT_EQ(Shown("LastFightInfo/LeftResult"), c.LeftSprite != nullptr);
        EXPECT_EQ(Shown("LastFightInfo/RightResult"), c.RightSprite != nullptr);
        // Testing one pointer is enough, as a case sets both sprites or neither.
        if (c.LeftSprite) {
            EXPECT_EQ(At("LastFightInfo/LeftResult")->GetComponent<Ui::UISprite>()->SpriteName(), c.LeftSprite);
            EXPECT_EQ(At("LastFightInfo/RightResult")->GetComponent<Ui::UISprite>()->SpriteName(), c.RightSprite);
        }
        // This panel goes at once, with no frame run in between, unlike the ranking and award
        // panels, which close with a tween.
        At("LastFightInfo/Close")->GetComponent<Ui::UIButton>()->OnClick();
        EXPECT_FALSE(Shown("LastFightInfo"));
    }
}

TEST_F(CorpsFightTest, TheRankingOpenedTwiceShowsItsRowsOnceAndClosingDropsThem)
{
    Open();
    Channel().Publish(GfxTopics::GeHandleRequestCorpsBattleInfo, std::int32_t(1), std::string(), std::int32_t(0),
                      Corps("X", 0, 0, 0, 0), Corps("Oak", 2, 1, 2, 3),
                      std::vector<CorpsBattleRankInfo>{Corps(c_Rust, 3, 70, 80, 1), Corps("Oak", 2, 50, 60, 2)},
                      std::int32_t(10));
    // The second click comes without a close in between, so filling the table must replace the
    // rows. If it added to them there would be four and not two.
    for (int opening = 0; opening < 2; ++opening)
        At("MainPanel/RankButton")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_TRUE(Shown("RankingInfo"));
    Engine::Transform* table = At("RankingInfo/RankTable") ? &At("RankingInfo/RankTable")->GetTransform() : nullptr;
    ASSERT_NE(table, nullptr);
    // Asserted because the lambda below takes rows by index and follows the result without a
    // check.
    ASSERT_EQ(table->ChildCount(), 2);
    auto label = [&](int row, const char* path) {
        return table->GetChild(row)->Find(path)->GetGameObject().GetComponent<Ui::UILabel>()->PrintedText();
    };
    EXPECT_EQ(label(0, "Name"), c_Rust) << "as typed";
    EXPECT_EQ(label(0, "Rank"), "1");
    EXPECT_EQ(label(0, "FightScore"), "70");
    // "Score" is the season score, 80, while "FightScore" is 70; the values differ so that a
    // mix-up shows.
    EXPECT_EQ(label(0, "Score"), "80");
    EXPECT_EQ(label(1, "Name"), "Oak");

    // Lets the opening tween finish before the close button is pressed.
    RunFrames(30);
    At("RankingInfo/Close")->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_TRUE(Shown("RankingInfo")) << "closing is animated";
    RunFrames(30);
    EXPECT_FALSE(Shown("RankingInfo"));
    // The rows go once the closing is done, while the table itself stays, so the pointer taken
    // above can still be used.
    EXPECT_EQ(table->ChildCount(), 0);
    // Opened again, its opening tween does not close it.
    At("MainPanel/RankButton")->GetComponent<Ui::UIButton>()->OnClick();
    RunFrames(30);
    // The panel has now been closed once. If the closing's end handler also ran at the end of an
    // opening tween, the panel would vanish here and lose its rows.
    EXPECT_TRUE(Shown("RankingInfo"));
    EXPECT_EQ(table->ChildCount(), 2);
}

// Row0 and Row1 say for each of the three slots whether it should be shown, and Logged is how many
// lines the click should write about too many items.
struct AwardCase {
    const char* Name;
    int Hero;
    std::vector<bool> Row0;
    std::vector<bool> Row1;
    std::size_t Logged;
};

TEST_F(CorpsFightTest, TheAwardRowsShowTheHerosItemsWhenTheSlotsHoldThemAll)
{
    // For hero 1 the config names drops 9001 and 9002. Drop 9001 has two items, so the first row
    // shows slots 0 and 1. Drop 9002 has four for three slots, so the second row is left alone and
    // one line is logged; it does not show the first three. Hero 4 finds no items, which leaves
    // both rows hidden and logs nothing.
    const AwardCase cases[] = {
        {"hero 1: two items, and four for three slots leave their row as it was", 1, {true, true, false},
         {false, false, false}, 1},
        {"hero 4 has no list", 4, {false, false, false}, {false, false, false}, 0},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAllDataTables();
        std::istringstream config("Id\tSeasonRankReward\n1\t9001,9002\n");
        CorpsBattleConfigProvider::Instance().Load(&config);
        std::istringstream drops("Id\tItemCount\tWarriorItem0\tCount0\tWarriorItem1\tCount1\tWarriorItem2\tCount2\t"
                                 "WarriorItem3\tCount3\n9001\t2\t2001\t1\t2002\t3\t\t\t\t\n"
                                 "9002\t4\t2001\t1\t2002\t3\t2003\t1\t2004\t2\n");
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
        {
            auto lock = LobbyClient::Instance().LockForWrite();
            LobbyClient::Instance().CurrentRole()->m_HeroId = c.Hero;
        }
        // Unloaded so that the award rows start as the template has them. A row that is left alone
        // would otherwise keep what the case before had shown.
        Windows().UnLoadAllWindow();
        Open();
        // Cleared after the opening, so the lines counted below come from filling the award panel.
        ClearLog();
        At("MainPanel/AwardButton")->GetComponent<Ui::UIButton>()->OnClick();
        EXPECT_TRUE(Shown("AwardRankingInfo"));
        for (std::size_t slot = 0; slot < 3; ++slot) {
            const std::string award = "/Awards/Award" + std::to_string(slot);
            EXPECT_EQ(Shown("AwardRankingInfo/AwardTable/Row0" + award), c.Row0[slot]) << slot;
            EXPECT_EQ(Shown("AwardRankingInfo/AwardTable/Row1" + award), c.Row1[slot]) << slot;
        }
        EXPECT_EQ(LogLinesWith("items for 3 slots").size(), c.Logged);
        RunFrames(30);
        At("AwardRankingInfo/Close")->GetComponent<Ui::UIButton>()->OnClick();
        RunFrames(30);
        EXPECT_FALSE(Shown("AwardRankingInfo"));
    }
}

TEST_F(CorpsFightTest, EveryPathTheBattleWindowLooksUpExists)
{
    // The check of the whole window comes first; the paths kept in arrays and nested structures
    // are then resolved one by one, so that a failure names the index.
    EXPECT_TRUE(CheckWindowTemplate<CorpsFightUI>("UI/Corps/CorpsFight").empty());
    Engine::GameObject* object = LoadTemplate("UI/Corps/CorpsFight");
    ASSERT_NE(object, nullptr);
    auto* window = object->GetComponent<CorpsFightUI>();
    for (std::size_t i = 0; i < CorpsFightUI::c_Rooms; ++i) {
        // Resolve looks a path up below the object it is given and returns null when the template
        // has no such child. The window is never shown here, as the template copy is enough for
        // that.
        Engine::Transform* room = window->rooms[i].Resolve(*window);
        ASSERT_NE(room, nullptr) << i;
        // These two children are found by name below the room, and the spelling matters: "Disable"
        // has a capital letter and "state" has none.
        EXPECT_NE(room->Find("Disable"), nullptr) << i;
        EXPECT_NE(room->Find("state"), nullptr) << i;
        EXPECT_NE(window->roomCapacity[i].Resolve(*window), nullptr) << i;
    }
    for (std::size_t i = 0; i < CorpsFightUI::c_RewardSlots; ++i) {
        EXPECT_NE(window->joinRewards[i].Resolve(*window), nullptr) << i;
        EXPECT_NE(window->winRewards[i].Resolve(*window), nullptr) << i;
    }
    for (auto& button : window->Buttons)
        EXPECT_NE(button.Resolve(*window), nullptr);
    EXPECT_NE(window->RankingInfoPos.Resolve(*window), nullptr);
    EXPECT_NE(window->AwardRankingInfoPos.Resolve(*window), nullptr);
    EXPECT_NE(window->RankTable.Resolve(*window), nullptr);
    // Two steps with different roots: a row is resolved from the window, but its slots belong to
    // the item component on that row and must be resolved from there.
    for (auto& row : window->m_AwardRankItemList) {
        Engine::Transform* node = row.Resolve(*window);
        ASSERT_NE(node, nullptr);
        auto* item = node->GetGameObject().GetComponent<NewCorpsWarAwardRankItem>();
        ASSERT_NE(item, nullptr);
        for (auto& slot : item->awardItem)
            EXPECT_NE(slot.Resolve(*item), nullptr);
    }
    for (std::size_t i = 0; i < CorpsFightUI::c_Rooms; ++i) {
        EXPECT_NE(window->LastBattleLeftCorpsScoreLable[i].Resolve(*window), nullptr);
        EXPECT_NE(window->LastBattleRightCorpsScoreLabel[i].Resolve(*window), nullptr);
    }
    for (auto* label :
         {&window->lastLeftCorpsName, &window->lastRightCorpsName, &window->lastLeftTotal, &window->lastRightTotal})
        EXPECT_NE(label->Resolve(*window), nullptr);
    EXPECT_NE(window->lastLeftResult.Resolve(*window), nullptr);
    EXPECT_NE(window->lastRightResult.Resolve(*window), nullptr);
    // The ranking's rows come from a template of their own and are added to the table when it is
    // filled, so checking the window's template would not cover them.
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsWarRankItem>(NewCorpsWarRankItem::c_TemplatePath).empty());
    // Both sides use the same structure, but their paths start at the window and not at a side's
    // own panel, so each side is resolved in full.
    for (CorpsFightUI::CorpsSide* side : {&window->mine, &window->enemy}) {
        EXPECT_NE(side->Name.Resolve(*window), nullptr);
        EXPECT_NE(side->FightScore.Resolve(*window), nullptr);
        EXPECT_NE(side->SeasonScore.Resolve(*window), nullptr);
        EXPECT_NE(side->Rank.Resolve(*window), nullptr);
        EXPECT_NE(side->Icon.Resolve(*window), nullptr);
    }
}

}
}
