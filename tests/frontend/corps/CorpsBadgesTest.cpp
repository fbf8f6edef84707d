// The corps pieces the window root drives: the corps tag over players (its
// cases, where it stands, what removes it), the wine cup (the drink request,
// hiding and following), the corps battle's result window (the rooms'
// results and marks, a short list, the return) and the boss bar (its ratio,
// an empty maximum); and the templates they are made from.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../toolkitui/OverheadWidgetsFixture.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/hud/HudComponents.h"
#include "frontend/corps/CorpsIdentifier.h"
#include "frontend/corps/NewCorpsFightVictory.h"
#include "frontend/corps/Wine.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// Checks the corps widgets by publishing the topics or calling the badge and result entries that
// feed them, then reading back the objects those calls create or change. The fixture fills small
// icon and text tables, registers the components, wires the badge calls and enters a scene, on
// which all the tests rest. Tags are found through the root's table by actor, while the cup, the
// boss bar and the result window are loaded or fetched directly. Positions are compared through
// the same world-to-screen-to-UI path for the tag and the cup, and sent requests are read from the
// recorder, which is cleared before the click of interest.
constexpr const char* c_BadgeRows = "1\tScreenTip\tUI/Common/ScreenTip\t\t\t\t\t\t\t\t-1\t\t\n"
                                    "3350\tCorpsIdentifier\tUI/Corps/CorpsIdentifier\t\t\t\t\t\t\t\t-1\t\t\n"
                                    "3351\tWine\tUI/Corps/Wine\t\t\t\t\t\t\t\t-1\t\t\n"
                                    "3352\tCorpsFightVectory\tUI/Corps/CorpsFightVectory\t\t\t\t\t\t\t\t-1\t\t\n";

// The name carries colour markup on purpose: if it were read as markup, the tag would print "Rust"
// in red instead of the whole text in green.
constexpr const char* c_Rust = "[ff0000]Rust";

class CorpsBadgesTest : public OverheadWidgetsFixture {
protected:
    // The tables, component types and badge wiring are set up before the scene is entered, and so
    // before a test publishes anything or loads a template.
    void SetUp() override
    {
        OverheadWidgetsFixture::SetUp();
        RegisterCorpsComponents();
        RegisterHudComponents();
        UseRows(c_BadgeRows);
        // Rows for icons 2 and 3 alone, so that icon 9 in the tag cases is one the table lacks.
        std::istringstream icons("Id\tImageAtlasName\tImageName\n2\tCorps\tcorps_icon_2\n3\tCorps\tcorps_icon_3\n");
        CorpsIconConfigProvider::Instance().Load(&icons);
        // The texts of the four room results: value 1 prints 5209, 2 prints 5210, 3 prints 5211
        // and 0 prints 5212.
        std::istringstream texts("Id\tString\n5209\tWon\n5210\tLost\n5211\tDrawn\n5212\tIdle\n");
        StrDictionaryProvider::Instance().Load(&texts);
        Environment::Instance().PlayerBadges.Wire(&CorpsPlayerBadges::Instance());
        EnterScene(c_CityScene);
    }
    // An empty corps with icon 0 describes a player who has left, and the leaving test uses it so.
    static GfxUserInfo Member(int actor, const std::string& corps, int icon)
    {
        GfxUserInfo user = User(actor, "P" + std::to_string(actor));
        user.m_CorpsName = corps;
        user.m_CorpsIconIndex = icon;
        return user;
    }
    // Finds a visible tag: null may mean no entry, a destroyed object or one that is just hidden.
    // A test that must tell these apart keeps the tag's pointer from before and asks it directly.
    static Engine::GameObject* TagOf(int actor)
    {
        auto& table = QORUiRoot::CorpsIndentifierObjectDic;
        auto it = table.find(actor);
        Engine::GameObject* tag = it == table.end() ? nullptr : it->second.Get();
        return tag && tag->ActiveSelf() && !tag->IsDestroyed() ? tag : nullptr;
    }
    // The UI point the root's widgets stand at for a world point.
    static Engine::Vector3 UiPointOf(const Engine::Vector3& world)
    {
        // Needs a main camera, so an expected point has to be worked out before a test destroys
        // it. The depth in screen.z is replaced by 0 below, so a player's distance from the camera
        // does not shift the UI point.
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(world);
        return Ui::UICamera::MainCamera()->ScreenToWorldPoint(Engine::Vector3(screen.x, screen.y, 0.0f));
    }
    // The tolerance covers float rounding through the two camera conversions; a widget that should
    // not have moved is compared exactly instead.
    static void ExpectNear(const Engine::Vector3& actual, const Engine::Vector3& expected)
    {
        EXPECT_NEAR(actual.x, expected.x, 1e-4f);
        EXPECT_NEAR(actual.y, expected.y, 1e-4f);
        EXPECT_NEAR(actual.z, expected.z, 1e-4f);
    }
    static Engine::GameObject* At(Engine::GameObject& root, const std::string& path)
    {
        Engine::Transform* found = root.GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    // Null for a missing path as well as for a missing component, as the callers that assert on it
    // rely on.
    template <class T>
    static T* On(Engine::GameObject& root, const std::string& path)
    {
        Engine::GameObject* object = At(root, path);
        return object ? object->GetComponent<T>() : nullptr;
    }
};

// ---- the corps tag ----

struct TagCase {
    const char* Name;
    const char* Corps;
    int Icon;
    bool Tagged;
    // Null where no tag is expected; the loop moves on before it would be read.
    const char* Sprite;
};

TEST_F(CorpsBadgesTest, ATagShowsTheCorpsAsTypedOnlyForAPlayerWithACorps)
{
    // A tag needs both a name and an icon other than 0, and the last two cases each lack one of
    // them. An icon that is set but not in the table still gives a tag, with the sprite its
    // template came with.
    const TagCase cases[] = {
        {"a corps and its icon", c_Rust, 2, true, "corps_icon_2"},
        {"an icon the table lacks keeps the template's", "Oak", 9, true, "corps_icon_1"},
        {"icon 0 with a name", "Oak", 0, false, nullptr},
        {"an icon without a name", "", 3, false, nullptr},
    };
    int actor = 20;
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new actor for each case, 21 to 24, so a tag left by an earlier case cannot be taken
        // for this one's.
        ++actor;
        Character(actor, false, 1, Engine::Vector3(1.0f, 0.0f, 1.0f));
        Channel().Publish(GfxTopics::GeShowPlayerCorpsInfo, Member(actor, c.Corps, c.Icon));
        Engine::GameObject* tag = TagOf(actor);
        ASSERT_EQ(tag != nullptr, c.Tagged);
        if (!tag)
            continue;
        Ui::UILabel* name = On<Ui::UILabel>(*tag, "Name");
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->PrintedText(), c.Corps) << "outside text prints as typed";
        // The colour of the first run of text, which would be red if the markup in the first
        // case's name had been applied.
        EXPECT_EQ(name->Runs().front().Style.Color, Engine::Color(0.0f, 1.0f, 0.0f, 1.0f)) << "pure green";
        EXPECT_EQ(On<Ui::UISprite>(*tag, "Icon")->SpriteName(), c.Sprite);
    }
    // Two for the first two cases; the players without a tag add no widget to the count.
    EXPECT_EQ(Widgets("CorpsIdentifier").size(), 2u);
}

TEST_F(CorpsBadgesTest, ATagStandsAboveItsPlayerFollowsItAndStaysWithoutACamera)
{
    Engine::GameObject& hero = Character(31, false, 1, Engine::Vector3(10.0f, 0.0f, 5.0f));
    Channel().Publish(GfxTopics::GeShowPlayerCorpsInfo, Member(31, "Oak", 2));
    Engine::GameObject* tag = TagOf(31);
    ASSERT_NE(tag, nullptr);
    RunFrames(1);
    // The tag stands 0.2 to the side and 3.35 above its player: (10, 0, 5) gives (10.2, 3.35, 5).
    ExpectNear(tag->GetTransform().Position(), UiPointOf(Engine::Vector3(10.2f, 3.35f, 5.0f)));

    hero.GetTransform().SetPosition(Engine::Vector3(-4.0f, 1.0f, 2.0f));
    RunFrames(1);
    // The same offset from the new place, now with a height of its own: 1 + 3.35 = 4.35.
    ExpectNear(tag->GetTransform().Position(), UiPointOf(Engine::Vector3(-3.8f, 4.35f, 2.0f)));

    // Kept before the camera goes, since UiPointOf could not work out a point afterwards.
    const Engine::Vector3 placed = tag->GetTransform().Position();
    // Destroyed at once rather than at the end of a frame, so both frames that follow run without
    // a main camera.
    Engine::DestroyNow(&Engine::Camera::Main()->GetGameObject());
    hero.GetTransform().SetPosition(Engine::Vector3(6.0f, 0.0f, 6.0f));
    RunFrames(2);
    EXPECT_EQ(tag->GetTransform().Position(), placed) << "no main camera: the tag does not move";
}

TEST_F(CorpsBadgesTest, LeavingTheCorpsHidesTheTagAndUnsubscribingDestroysEveryTag)
{
    Engine::GameObject& hero = Character(41, false, 1, Engine::Vector3(1.0f, 0.0f, 1.0f));
    Character(42, false, 1, Engine::Vector3(2.0f, 0.0f, 1.0f));
    Channel().Publish(GfxTopics::GeShowPlayerCorpsInfo, Member(41, "Oak", 2));
    Channel().Publish(GfxTopics::GeShowPlayerCorpsInfo, Member(42, "Elm", 3));
    Engine::GameObject* tag = TagOf(41);
    ASSERT_NE(tag, nullptr);
    // Taken while the tag is visible, because TagOf no longer returns it once it is hidden.
    auto* identifier = tag->GetComponent<CorpsIdentifier>();

    // The same tag told its player has left the corps: off the screen and
    // let go of its player; a new corps shows it again.
    Channel().Publish(GfxTopics::GeShowPlayerCorpsInfo, Member(41, "", 0));
    EXPECT_EQ(TagOf(41), nullptr);
    // Hidden, not destroyed: the object stays in place for the player's next corps.
    EXPECT_FALSE(tag->IsDestroyed());
    EXPECT_EQ(identifier->PlayerObject(), nullptr);
    Channel().Publish(GfxTopics::GeShowPlayerCorpsInfo, Member(41, "Ash", 3));
    // The same object comes back, and its player, name and active state are all set again.
    EXPECT_EQ(TagOf(41), tag);
    EXPECT_EQ(identifier->PlayerObject(), &hero);
    EXPECT_EQ(On<Ui::UILabel>(*tag, "Name")->PrintedText(), "Ash");

    Channel().Publish(GfxTopics::GeUiUnsubscribe);
    // The destruction is given a frame to take effect before the widgets are counted.
    RunFrames(1);
    EXPECT_TRUE(Widgets("CorpsIdentifier").empty());
    EXPECT_EQ(TagOf(41), nullptr);
    EXPECT_EQ(TagOf(42), nullptr);
    // A later showing makes a new tag.
    Channel().Publish(GfxTopics::GeShowPlayerCorpsInfo, Member(41, "Oak", 2));
    EXPECT_NE(TagOf(41), nullptr);
    // One, not two: the new message brings back the tag of player 41, while 42's stays gone.
    EXPECT_EQ(Widgets("CorpsIdentifier").size(), 1u);
}

// ---- the wine cup ----

TEST_F(CorpsBadgesTest, TheCupDrinksWithItsPlayerHidesWhileFollowingAndGoesOnUnsubscribe)
{
    Engine::GameObject& host = Character(51, false, 1, Engine::Vector3(2.0f, 0.0f, 3.0f));
    Engine::GameObject* object = LoadTemplate("UI/Corps/Wine");
    ASSERT_NE(object, nullptr);
    RunFrames(1);
    auto* wine = object->GetComponent<Wine>();
    ASSERT_NE(wine, nullptr);

    Recorder().Clear();
    object->GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeDrinkWine).empty()) << "no guid yet: nothing is sent";

    // Through the root's badge call, hidden.
    EXPECT_TRUE(CorpsPlayerBadges::Instance().SetWineInfo(*object, 9001, host, false));
    EXPECT_FALSE(object->ActiveSelf());
    // The host moves while the cup is hidden, so a cup shown at its old place would be caught
    // below.
    host.GetTransform().SetPosition(Engine::Vector3(-1.0f, 0.5f, 2.0f));
    RunFrames(1);
    // No frame runs between this call and the position check, so the call itself has to place the
    // cup: 0.2 to the side and 4 above its host, (-1, 0.5, 2) giving (-0.8, 4.5, 2).
    wine->SetWineInfo(9001, &host, true);
    EXPECT_TRUE(object->ActiveSelf());
    // Placed in the frame it is shown.
    ExpectNear(object->GetTransform().Position(), UiPointOf(Engine::Vector3(-0.8f, 4.5f, 2.0f)));

    object->GetComponent<Ui::UIButton>()->OnClick();
    const auto sent = Recorder().Of(LogicTopics::GeDrinkWine);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries the guid given to SetWineInfo as its first argument, typed as 64 bits.
    EXPECT_EQ(sent[0]->Arg<std::uint64_t>(0), 9001u);

    // The host gone: the cup stays where it was.
    const Engine::Vector3 placed = object->GetTransform().Position();
    Engine::DestroyNow(&host);
    RunFrames(2);
    EXPECT_EQ(object->GetTransform().Position(), placed);
    // The cup outlives its host: losing the player neither moves nor destroys it, and it goes with
    // the unsubscribe below.
    EXPECT_FALSE(object->IsDestroyed());

    // A badge object of the other kind takes no wine.
    Engine::GameObject* tag = LoadTemplate("UI/Corps/CorpsIdentifier");
    ASSERT_NE(tag, nullptr);
    Engine::GameObject& other = Character(52, false, 1, Engine::Vector3(0.0f, 0.0f, 0.0f));
    // Each call looks for its own kind of component and returns false when the object lacks it, so
    // a tag refuses wine and a cup refuses a corps.
    EXPECT_FALSE(CorpsPlayerBadges::Instance().SetWineInfo(*tag, 1, other, true));
    EXPECT_FALSE(CorpsPlayerBadges::Instance().SetCorpsInfo(*object, other, "Oak", 2));

    // An ObjectRef reads as null once its object is destroyed, which a plain pointer could not
    // report.
    Engine::ObjectRef<Engine::GameObject> cup(object);
    Channel().Publish(GfxTopics::GeUiUnsubscribe);
    RunFrames(1);
    EXPECT_EQ(cup.Get(), nullptr);
}

// ---- the result window ----

struct ResultCase {
    const char* Name;
    std::int32_t MyRoom;
    std::vector<std::int32_t> Results;
    std::vector<std::string> Printed;
    // The room expected to carry the player's sprite, or -1 when none should. Rooms run from 0 to
    // 5, so -1 and 6 both fall outside and mark nothing.
    int MarkedRoom;
    // True where the list is shorter than the six rooms, which should write one log line.
    bool Logged;
};

TEST_F(CorpsBadgesTest, TheResultWindowShowsEachRoomsResultAndMarksThePlayersRoom)
{
    // The cases run in order on one window, and the last two lean on what came before. Value 4
    // leaves the "Won" that the third case printed in every room; the four results then leave
    // rooms 4 and 5 with the "Lost" and "Won" of the case above. Moving a case changes what the
    // next should print.
    const ResultCase cases[] = {
        {"results with room 2", 2, {1, 2, 3, 0, 1, 2}, {"Won", "Lost", "Drawn", "Idle", "Won", "Lost"}, 2, false},
        {"room -1 marks none", -1, {0, 0, 0, 0, 0, 0}, {"Idle", "Idle", "Idle", "Idle", "Idle", "Idle"}, -1, false},
        {"room 6 marks none", 6, {1, 1, 1, 1, 1, 1}, {"Won", "Won", "Won", "Won", "Won", "Won"}, -1, false},
        {"value 4 keeps the label", 0, {2, 4, 2, 4, 2, 4}, {"Lost", "Won", "Lost", "Won", "Lost", "Won"}, 0, false},
        {"four results keep the rest", 5, {3, 3, 3, 3}, {"Drawn", "Drawn", "Drawn", "Drawn", "Lost", "Won"}, 5, true},
    };
    // Fetched as the root fetches it: loaded hidden at the first result.
    Engine::GameObject* window = Windows().TryGetWindowGameObject(NewCorpsFightVictory::c_WindowName);
    ASSERT_NE(window, nullptr);
    for (const ResultCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Emptied for each case, so the log count below belongs to this call alone.
        ClearLog();
        CorpsWarResultEntry::Instance().SetBattleResult(*window, c.MyRoom, c.Results);
        for (int room = 0; room < NewCorpsFightVictory::c_Rooms; ++room) {
            const std::string path = "Rooms/Room" + std::to_string(room);
            EXPECT_EQ(On<Ui::UILabel>(*window, path + "/Result")->PrintedText(),
                      c.Printed[static_cast<std::size_t>(room)])
                << room;
            // Checked for all the rooms, not just the marked one, so a mark left over from the
            // case before would show.
            EXPECT_EQ(On<Ui::UISprite>(*window, path + "/Bg")->SpriteName(),
                      room == c.MarkedRoom ? NewCorpsFightVictory::c_MyRoomSprite : NewCorpsFightVictory::c_RoomSprite)
                << room;
        }
        EXPECT_EQ(LogLinesWith("room results").size(), c.Logged ? 1u : 0u);
    }
    // The colours: won green, lost red, drawn yellow, not fought white.
    CorpsWarResultEntry::Instance().SetBattleResult(*window, 2, {1, 2, 3, 0, 1, 2});
    // In room order for the results 1, 2, 3, 0, so the first four rooms cover each result value
    // once.
    const Engine::Color colours[] = {{0, 1, 0, 1}, {1, 0, 0, 1}, {1, 1, 0, 1}, {1, 1, 1, 1}};
    for (int room = 0; room < 4; ++room)
        EXPECT_EQ(On<Ui::UILabel>(*window, "Rooms/Room" + std::to_string(room) + "/Result")->Runs().front().Style.Color,
                  colours[room])
            << room;

    Windows().ShowWindowByName(NewCorpsFightVictory::c_WindowName);
    // Cleared after the window is shown, so the count of one belongs to the click on Return.
    Recorder().Clear();
    On<Ui::UIButton>(*window, "Return")->OnClick();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeReturnMaincity).size(), 1u);
}

// ---- the boss bar ----

struct BossCase {
    const char* Name;
    float Hp;
    float HpMax;
    // Health over maximum, kept within 0 and 1: 250 / 1000 is 0.25, and 1500 / 1000 stops at 1. A
    // maximum of 0 gives 0 instead of a division.
    float Value;
};

TEST_F(CorpsBadgesTest, TheBossBarFollowsItsBossHealthAndAnEmptyMaximumIsAnEmptyBar)
{
    const BossCase cases[] = {
        {"250 of 1000", 250.0f, 1000.0f, 0.25f},
        {"full", 1000.0f, 1000.0f, 1.0f},
        {"no maximum", 30.0f, 0.0f, 0.0f},
        {"above the maximum", 1500.0f, 1000.0f, 1.0f},
    };
    for (const BossCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* object = LoadTemplate("UI/Corps/CorpsBossHpBar");
        ASSERT_NE(object, nullptr);
        auto* progress = object->GetComponent<Ui::UIProgressBar>();
        // A value that no case expects, so a bar that was left alone can be told from one that was
        // updated.
        progress->SetValue(0.6f);
        RunFrames(1);
        EXPECT_FLOAT_EQ(progress->Value(), 0.6f) << "no boss: the bar keeps its value";
        // Shared with the bar, so the test can change the boss's health later through its own
        // pointer.
        auto boss = std::make_shared<SharedGameObjectInfo>();
        boss->Blood = c.Hp;
        boss->MaxBlood = c.HpMax;
        object->GetComponent<NewCorpsBattleBossHpBar>()->SetCharacterInfo(boss);
        RunFrames(1);
        EXPECT_FLOAT_EQ(progress->Value(), c.Value);
        // The bar is not told of this change: it has to read the shared health again in the next
        // frame.
        boss->Blood = 0.0f;
        RunFrames(1);
        EXPECT_FLOAT_EQ(progress->Value(), 0.0f);
        // Each case loads its own bar, and this one is removed at once so that it does not run on
        // beside the next.
        Engine::DestroyNow(object);
    }
}

// ---- the templates ----

TEST_F(CorpsBadgesTest, EveryPathTheBadgesAndTheResultWindowLookUpExists)
{
    EXPECT_TRUE(CheckWindowTemplate<CorpsIdentifier>("UI/Corps/CorpsIdentifier").empty());
    EXPECT_TRUE(CheckWindowTemplate<Wine>("UI/Corps/Wine").empty());
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsFightVictory>("UI/Corps/CorpsFightVectory").empty());
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsBattleBossHpBar>("UI/Corps/CorpsBossHpBar").empty());
    // The six rooms, which the window finds by index.
    Engine::GameObject* window = LoadTemplate("UI/Corps/CorpsFightVectory");
    ASSERT_NE(window, nullptr);
    auto* victory = window->GetComponent<NewCorpsFightVictory>();
    // The labels and backgrounds are arrays with one reference for each room, so every index is
    // resolved on its own.
    for (std::size_t room = 0; room < NewCorpsFightVictory::c_Rooms; ++room) {
        EXPECT_NE(victory->resultLabel[room].Resolve(*victory), nullptr) << room;
        EXPECT_NE(victory->roomBg[room].Resolve(*victory), nullptr) << room;
    }
    // The window's own code gets a frame to run, and must then not have logged a room that lacks
    // its result.
    RunFrames(1);
    EXPECT_TRUE(LogLinesWith("lacks its result").empty());
}

}
}
