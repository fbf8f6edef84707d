// The chapter map, its pages and stage nodes: which chapters are built and
// which stages open from the role's record, opening at a stage, the arrow
// slide, the head, a node's click, the chest result and the templates.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "StageFixture.h"
#include "frontend/stages/UICenterOnScene.h"
#include "frontend/stages/UICurrentChapter.h"
#include "frontend/stages/UIScene.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Builds the chapter map from small stage tables and a role's record of finished stages, then
// checks pages, arrows, nodes and head. Tests load the stages and enter the role before ShowMap(),
// because both decide which chapters are built and which one is current. The map holds one page
// per built chapter, and a page holds its nodes by slot; the helpers walk that path and turn a
// page into a short string of marks. Slides, the node's pulse and changes to the head need frames
// to run, while a button's effect on the current chapter can be read at once.
class SceneSelectTest : public StageFixture {
protected:
    // Finds the page by its chapter id and not by its place in the list. Null when that chapter
    // was not built, as for chapter 2 while chapter 1 is unfinished.
    static UIScene* Node(UISceneSelect& map, int chapter, int slot)
    {
        for (const auto& ref : map.ChapterList())
            if (UICurrentChapter* page = ref.Get(); page && page->ChapterId() == chapter)
                return page->Scene(slot);
        return nullptr;
    }
    // A node counts as locked when both signs agree: the lock sprite is active and the button is
    // disabled. A node with one sign but not the other is reported as open.
    static bool Locked(UIScene& node)
    {
        Ui::UISprite* lock = node.spLock.Resolve(node);
        const Ui::UIButton* button = node.GetGameObject().GetComponent<Ui::UIButton>();
        return lock && lock->GetGameObject().ActiveSelf() && button && !button->IsEnabled();
    }
    static bool Shown(const Ui::WidgetRef<Ui::UIButton>& ref, const UISceneSelect& map)
    {
        // Resolve is called on a non-const reference, so the const is lifted here. That is sound
        // as long as the map passed in is not itself a const object.
        Ui::UIButton* button = const_cast<Ui::WidgetRef<Ui::UIButton>&>(ref).Resolve(map);
        return button && button->GetGameObject().ActiveSelf();
    }
    // Which slots of a chapter's page are open ('o'), locked ('x') or hidden ('-').
    static std::string Opening(UISceneSelect& map, int chapter)
    {
        std::string marks;
        for (int slot = 0; slot < UICurrentChapter::c_ScenePerChapter; ++slot) {
            UIScene* node = Node(map, chapter, slot);
            // The missing or hidden node is tested first, since Locked() dereferences the node.
            // With one open stage, two locked ones and six unused slots the result is "oxx------".
            marks += !node || !node->GetGameObject().ActiveSelf() ? '-' : Locked(*node) ? 'x' : 'o';
        }
        return marks;
    }
};

// One table and record with the map they must give. Completed maps a stage id to its grade,
// Current is a chapter number counted from 1, and Left and Right tell whether each arrow is shown.
struct BuildCase {
    const char* Name;
    std::vector<StageRow> Stages;
    std::map<int, int> Completed;
    int Pages;
    int Current;
    bool Left;
    bool Right;
    std::vector<std::string> Openings;  // per chapter from 1
};

TEST_F(SceneSelectTest, ChaptersAndOpeningsFollowTheRecord)
{
    // Stage ids are the chapter times 100 plus the place in it, so this gives 100, 101, 200, 201,
    // 300 and 301.
    const std::vector<StageRow> twoEach = Chapters(3, 2);
    std::vector<StageRow> halfChapter = Chapters(1, 5);
    halfChapter.push_back({201, 2, 0});
    halfChapter.push_back({202, 2, 1});
    const BuildCase cases[] = {
        {"chapters 1 and 2 complete, one stage of 3",
         twoEach,
         {{100, 3}, {101, 2}, {200, 1}, {201, 3}, {300, 2}},
         3,
         3,
         true,
         false,
         {"oo-------", "oo-------", "oo-------"}},
        {"a new role", Chapters(1, 3), {}, 1, 1, false, false, {"oxx------"}},
        {"first stage outside the record opens, the rest lock",
         Chapters(2, 3),
         {{100, 1}},
         1,
         1,
         false,
         false,
         {"oox------"}},
        // Slots 5 to 8 empty: slot 5 takes the opening, slot 8 hands it back.
        {"the last empty slot hands the opening on",
         halfChapter,
         {{100, 1}, {101, 1}, {102, 1}, {103, 1}, {104, 1}},
         2,
         2,
         true,
         false,
         {"ooooo----", "ox-------"}},
        {"a row of another kind is no stage", {{100, 1, 0}, {101, 1, 1, 3}}, {}, 1, 1, false, false, {"o--------"}},
    };
    for (const BuildCase& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadStages(c.Stages);
        EnterRole(c.Completed);
        UISceneSelect* map = ShowMap();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->ChapterNumber(), c.Pages);
        EXPECT_EQ(map->ChapterList().size(), static_cast<std::size_t>(c.Pages));
        EXPECT_EQ(map->Grid()->ChildCount(), c.Pages);
        EXPECT_EQ(map->CurrentChapterId(), c.Current);
        EXPECT_EQ(Shown(map->leftButton, *map), c.Left);
        EXPECT_EQ(Shown(map->rightButton, *map), c.Right);
        for (std::size_t i = 0; i < c.Openings.size(); ++i)
            EXPECT_EQ(Opening(*map, static_cast<int>(i) + 1), c.Openings[i]) << "chapter " << i + 1;
        EXPECT_EQ(map->lblName.Resolve(*map)->Text(), "Chapter " + std::to_string(c.Current));
        // The map is hidden and the role dropped, so the next case builds from its own table and
        // record.
        Windows().HideWindowByName("SceneSelect");
        LobbyClient::Instance().Reset();
    }
}

TEST_F(SceneSelectTest, RebuildsReuseThePagesAndDropTheSurplus)
{
    LoadStages(Chapters(3, 1));
    // Chapters 1 and 2 have one stage each and both are recorded, so chapter 3 is reached and
    // three pages exist.
    EnterRole({{100, 1}, {200, 1}});
    UISceneSelect* map = ShowMap();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->ChapterNumber(), 3);
    Engine::GameObject* firstPage = &map->Grid()->GetChild(0)->GetGameObject();
    for (int cycle = 0; cycle < 5; ++cycle) {
        Windows().HideWindowByName("SceneSelect");
        Windows().ShowWindowByName("SceneSelect");
    }
    EXPECT_EQ(map->Grid()->ChildCount(), 3);
    // The same object as before the five rebuilds. An equal child count alone would also fit pages
    // that were destroyed and made again.
    EXPECT_EQ(&map->Grid()->GetChild(0)->GetGameObject(), firstPage);

    // No stage of the line left: every page goes and no chapter is current.
    LoadStages({});
    Windows().HideWindowByName("SceneSelect");
    Windows().ShowWindowByName("SceneSelect");
    RunFrames(1);
    EXPECT_EQ(map->ChapterNumber(), 0);
    EXPECT_EQ(map->Grid()->ChildCount(), 0);
    EXPECT_EQ(map->CurrentChapterId(), -1);
}

TEST_F(SceneSelectTest, OpeningAtAStagePulsesItsNodeOnce)
{
    LoadStages(Chapters(3, 2));
    EnterRole({{100, 3}, {101, 2}, {200, 1}, {201, 1}});
    // Both stages of chapters 1 and 2 are recorded, so the map would open at chapter 3 by itself;
    // naming stage 201 brings it to chapter 2 instead.
    UISceneSelect* map = ShowMap(201);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->CurrentChapterId(), 2);
    // The requested chapter is used up by the opening and back at 0, so it can't steer a later
    // showing.
    EXPECT_EQ(map->startChapterId, 0);
    EXPECT_EQ(map->TweenScene(), 201);
    UIScene* node = Node(*map, 2, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->IsHighlighted());
    RunFrames(30);
    EXPECT_GT(node->GetTransform().LocalScale().x, 1.0f);

    // The return clears the highlight; the next showing has none.
    map->OnReturnBtnClick();
    EXPECT_FALSE(node->IsHighlighted());
    EXPECT_EQ(map->TweenScene(), -1);
    Windows().ShowWindowByName("SceneSelect");
    // Without a requested stage the map is back at the furthest chapter.
    EXPECT_EQ(map->CurrentChapterId(), 3);
    EXPECT_FALSE(Node(*map, 2, 1)->IsHighlighted());
}

TEST_F(SceneSelectTest, TheCommonTabRebuildsWithTheHighlightButNotDuringASlide)
{
    LoadStages(Chapters(3, 2));
    EnterRole({{100, 3}, {101, 2}, {200, 1}, {201, 1}});
    UISceneSelect* map = ShowMap(201);
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->CurrentChapterId(), 2);
    map->OnCommonBtnClick();
    // The rebuild returns to the furthest chapter, yet stage 201 in chapter 2 keeps its highlight;
    // the return button is what clears it.
    EXPECT_EQ(map->CurrentChapterId(), 3);
    EXPECT_EQ(map->ChapterNumber(), 3);
    UIScene* node = Node(*map, 2, 1);
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->IsHighlighted());
    EXPECT_EQ(map->TweenScene(), 201);

    // During a slide the tab rebuilds nothing: the strip stays on its way to chapter 2.
    map->OnForeSceneBtnClick();
    ASSERT_TRUE(map->IsSliding());
    map->OnCommonBtnClick();
    // The current chapter changes as soon as the slide starts. A rebuild here would have set it
    // back to 3.
    EXPECT_EQ(map->CurrentChapterId(), 2);
    EXPECT_TRUE(map->IsSliding());
}

TEST_F(SceneSelectTest, AStageThatIsNoChapterStageOnlyLogs)
{
    // Stage 100 is a proper chapter stage, so a normal build would give one page. A page count of
    // 0 therefore shows that nothing was built.
    LoadStages({{100, 1, 0}, {4001, 0, 0, 3}, {3001, 0, 0, 1, 5}});
    EnterRole({});
    struct Case {
        int Scene;
        const char* Line;
    };
    for (const Case& c : {Case{4001, "!!!Scene type error,sceneId:4001"},
                          Case{3001, "!!!Scene type error,sceneId:3001"}, Case{777, "Can not get sceneconfig 777"}}) {
        Engine::Console::Clear();
        // Loading the window builds once; the stage asked for builds nothing more.
        UISceneSelect* loaded = Windows().TryGetWindowGameObject("SceneSelect")->GetComponent<UISceneSelect>();
        // Empties the pages left by loading, so that the count after ShowMap() tells whether the
        // request itself built some.
        loaded->InitChapters(SubSceneType::UnKnown);
        ASSERT_EQ(loaded->ChapterNumber(), 0);
        UISceneSelect* map = ShowMap(c.Scene);
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(Engine::Console::Contains(c.Line)) << c.Scene;
        EXPECT_EQ(map->ChapterNumber(), 0) << c.Scene;
        EXPECT_EQ(map->startChapterId, 0);
        Windows().HideWindowByName("SceneSelect");
    }
}

TEST_F(SceneSelectTest, TwoNextClicksSlideTwoWidthsIn36Frames)
{
    LoadStages(Chapters(3, 1));
    EnterRole({{100, 1}, {200, 1}, {300, 1}});
    // With every chapter reached the map would open at 3, so stage 100 is named to start at
    // chapter 1 and leave room for two slides.
    UISceneSelect* map = ShowMap(100);
    ASSERT_NE(map, nullptr);
    // The strip's first recentring (on the page in the middle) is done.
    RunFrames(2);
    ASSERT_EQ(map->CurrentChapterId(), 1);
    Engine::Transform* grid = map->Grid();
    const float start = grid->LocalPosition().x;
    map->OnNextSceneBtnClick();
    RunFrames(5);
    map->OnNextSceneBtnClick();
    // The second click counts from the chapter already being approached, so the map goes from 2 to
    // 3 although the strip has not arrived at 2.
    EXPECT_EQ(map->CurrentChapterId(), 3);
    EXPECT_TRUE(map->IsChapterMoving());
    Ui::UIButton* left = map->leftButton.Resolve(*map);
    EXPECT_TRUE(left->GetGameObject().ActiveSelf());
    // During the slide the left arrow is visible but can't be pressed; the right one is hidden,
    // since 3 is the last chapter.
    EXPECT_FALSE(left->IsEnabled());
    EXPECT_FALSE(Shown(map->rightButton, *map));
    EXPECT_EQ(map->lblName.Resolve(*map)->Text(), "Chapter 3");

    // A node clicked meanwhile opens nothing.
    Recorder().Clear();
    // Stage 100 is open and would introduce itself if the strip stood still, so the silence comes
    // from the slide.
    Node(*map, 1, 0)->OnClick();
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeInitSceneintroduce).empty());

    // 5 frames before the second click and 30 here make 35, and the strip is still moving. The
    // 36th ends the slide.
    RunFrames(30);
    EXPECT_TRUE(map->IsSliding());
    RunFrames(1);
    EXPECT_FALSE(map->IsSliding());
    EXPECT_FALSE(map->IsChapterMoving());
    EXPECT_TRUE(left->IsEnabled());
    // A page is 900 wide, so two steps end exactly 1800 to the left of the start, however the
    // clicks were spaced.
    EXPECT_FLOAT_EQ(grid->LocalPosition().x, start - 2 * 900.0f);
    // At the last chapter another click does nothing.
    map->OnNextSceneBtnClick();
    EXPECT_FALSE(map->IsSliding());
}

TEST_F(SceneSelectTest, StarsFollowTheRecordedGrade)
{
    LoadStages(Chapters(1, 4));
    EnterRole({{100, 0}, {101, 1}, {102, 3}});
    UISceneSelect* map = ShowMap();
    ASSERT_NE(map, nullptr);
    // The grade is the number of lit stars, filled from the left: grade 0 lights none, 1 the
    // first, 3 the whole row. A stage without a record looks like grade 0.
    const std::vector<std::string> expected[] = {
        {"da-xing-xing2", "da-xing-xing2", "da-xing-xing2"},
        {"da-xing-xing1", "da-xing-xing2", "da-xing-xing2"},
        {"da-xing-xing1", "da-xing-xing1", "da-xing-xing1"},
        // Not recorded (the open one): no star list at all.
        {"da-xing-xing2", "da-xing-xing2", "da-xing-xing2"},
    };
    for (int slot = 0; slot < 4; ++slot) {
        UIScene* node = Node(*map, 1, slot);
        ASSERT_NE(node, nullptr);
        for (int k = 0; k < UIScene::c_StarCount; ++k) {
            ASSERT_NE(node->Star(k), nullptr);
            EXPECT_EQ(node->Star(k)->GetComponent<Ui::UISprite>()->SpriteName(), expected[slot][k])
                << "slot " << slot << " star " << k;
        }
        // The node's name is its place in the chapter counted from 1, not the stage id.
        EXPECT_EQ(node->lblName.Resolve(*node)->Text(), std::to_string(slot + 1));
    }
}

TEST_F(SceneSelectTest, AClickOnAnOpenNodeIntroducesItsStage)
{
    LoadStages(Chapters(1, 3));
    // With 100 recorded, 101 is open and 102 is locked, which gives the three cases below.
    EnterRole({{100, 2}});
    ASSERT_NE(ShowMap(), nullptr);
    RunFrames(1);
    struct Case {
        const char* Node;
        bool Introduced;
    };
    for (const Case& c : {Case{"Scene0", true}, Case{"Scene1", true}, Case{"Scene2", false}}) {
        SCOPED_TRACE(c.Node);
        Recorder().Clear();
        // A case that opened the introduction leaves it visible, so it is hidden before each
        // click; otherwise the locked node would seem to open it.
        Windows().HideWindowByName("SceneIntroduce");
        UiDriver driver;
        // The driver collects steps and RunPlan() carries them out, so nothing is clicked on this
        // line. The table has one chapter, so the path matches a single page.
        driver.Click(std::string("SceneSelect(Clone)/Strip/Grid/ChapterPage(Clone)/") + c.Node);
        driver.Frames(2);
        ASSERT_TRUE(RunPlan(driver));
        EXPECT_EQ(!Recorder().Of(GfxTopics::GeInitSceneintroduce).empty(), c.Introduced);
        EXPECT_EQ(Windows().IsWindowVisible("SceneIntroduce"), c.Introduced);
    }
    Recorder().Clear();
    UiDriver driver;
    driver.Click("SceneSelect(Clone)/Strip/Grid/ChapterPage(Clone)/Scene0");
    ASSERT_TRUE(RunPlan(driver));
    const auto published = Recorder().Of(GfxTopics::GeInitSceneintroduce);
    // A single click publishes a single event, which carries the stage, its recorded grade 2 and
    // the common kind.
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0]->Arg<std::int32_t>(0), 100);
    EXPECT_EQ(published[0]->Arg<std::int32_t>(1), 2);
    EXPECT_EQ(published[0]->Arg<SubSceneType>(2), SubSceneType::TYPE_COMMON);
}

TEST_F(SceneSelectTest, TheHeadRewritesOnlyWhatChanged)
{
    LoadStages(Chapters(1, 1));
    // Stamina 0 of 0: the bar must read 0 here rather than the result of dividing by zero.
    EnterRole({}, 0, 0);
    UISceneSelect* map = ShowMap();
    ASSERT_NE(map, nullptr);
    RunFrames(1);
    Ui::UILabel* stamina = map->lblStamina.Resolve(*map);
    ASSERT_NE(stamina, nullptr);
    EXPECT_EQ(stamina->Text(), "0/0");
    EXPECT_EQ(map->staminaBar.Resolve(*map)->Value(), 0.0f);
    EXPECT_EQ(map->lblMoney.Resolve(*map)->Text(), "500");
    EXPECT_EQ(map->lblDiamond.Resolve(*map)->Text(), "30");
    EXPECT_EQ(map->lblPlayerName.Resolve(*map)->Text(), "Ann");
    EXPECT_EQ(map->lblPlayerLevel.Resolve(*map)->Text(), "12");

    // A marker written over the label. It survives until the head writes stamina again, so it
    // shows whether a change of money alone touches this label.
    stamina->SetText("untouched");
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->m_Money = 650;
    }
    RunFrames(2);
    EXPECT_EQ(map->lblMoney.Resolve(*map)->Text(), "650");
    EXPECT_EQ(stamina->Text(), "untouched");
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->m_CurStamina = 30;
        LobbyClient::Instance().CurrentRole()->m_StaminaMax = 120;
    }
    RunFrames(1);
    // The changed stamina replaces the marker, and 30 of 120 fills a quarter of the bar.
    EXPECT_EQ(stamina->Text(), "30/120");
    EXPECT_FLOAT_EQ(map->staminaBar.Resolve(*map)->Value(), 0.25f);
}

TEST_F(SceneSelectTest, AChestOpensOnlyOnItsOwnResult)
{
    LoadStages(Chapters(2, 1));
    EnterRole({{100, 3}});
    UISceneSelect* map = ShowMap();
    ASSERT_NE(map, nullptr);
    UICurrentChapter* page = map->ChapterList().at(0).Get();
    ASSERT_NE(page, nullptr);
    struct Case {
        int Result, Chapter, Box;
        bool Opens;
    };
    // Page 1 gets, in turn, another chapter's result, a box number just past the end, a negative
    // one and a failed result; none may open box 1. The matching result has to come last, because
    // a box once opened would spoil the checks after it.
    const Case cases[] = {{0, 2, 0, false},
                          {0, 1, UICurrentChapter::c_BoxCount, false},
                          {0, 1, -1, false},
                          {7, 1, 1, false},
                          {0, 1, 1, true}};
    for (const Case& c : cases) {
        page->HandleGetRewardResult(c.Result, c.Chapter, c.Box, 0);
        EXPECT_EQ(page->Box(1)->SpriteName() == UICurrentChapter::c_OpenedBox, c.Opens)
            << c.Result << " " << c.Chapter << " " << c.Box;
    }
    // Box 0 was named in the first case, but for chapter 2, so on this page it is still closed.
    EXPECT_NE(page->Box(0)->SpriteName(), UICurrentChapter::c_OpenedBox);
}

TEST_F(SceneSelectTest, CentringTellsTheMapItsChapter)
{
    LoadStages(Chapters(3, 1));
    EnterRole({{100, 1}, {200, 1}, {300, 1}});
    UISceneSelect* map = ShowMap(100);
    ASSERT_NE(map, nullptr);
    UICenterOnScene* center = map->centerOnChild.Resolve(*map);
    ASSERT_NE(center, nullptr);
    // Child 1 is the page of chapter 2. Centring on it updates the map's chapter, title and
    // arrows, with no arrow clicked and no frame run.
    center->CenterOn(map->Grid()->GetChild(1));
    EXPECT_EQ(map->CurrentChapterId(), 2);
    EXPECT_EQ(center->CenteredObject(), &map->Grid()->GetChild(1)->GetGameObject());
    EXPECT_EQ(map->lblName.Resolve(*map)->Text(), "Chapter 2");
    EXPECT_TRUE(Shown(map->leftButton, *map));
    EXPECT_TRUE(Shown(map->rightButton, *map));
}

TEST_F(SceneSelectTest, CentringOutsideAScrollViewWarnsOnceAndStops)
{
    Engine::GameObject* object = Engine::CreateGameObject("LooseStrip");
    // The parent is the UI root, so no scroll view is found above the object.
    object->GetTransform().SetParent(&UIRoot()->GetTransform());
    Engine::Console::Clear();
    auto* center = object->AddComponent<UICenterOnScene>();
    RunFrames(1);
    // The first frame already warned and switched the component off. Calling it again by hand must
    // not add a second warning.
    center->Recenter();
    EXPECT_EQ(Engine::Console::Texts(Engine::ConsoleLevel::Warning).size(), 1u);
    EXPECT_TRUE(Engine::Console::Contains("UICenterOnScene requires UIScrollView on a parent object in order to work"));
    EXPECT_FALSE(center->Enabled());
    EXPECT_EQ(center->CenteredObject(), nullptr);
}

TEST_F(SceneSelectTest, EveryPathTheCodeLooksUpExists)
{
    EXPECT_EQ(CheckWindowTemplate<UISceneSelect>("UI/Stage/SceneSelect"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UICurrentChapter>("UI/Stage/ChapterPage"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIScene>("UI/Stage/StageNode"), std::vector<std::string>{});
    // The node is checked as a template of its own above and here once more in each slot of the
    // page, since the page holds its own copies, which could lack a child that the template has.
    for (int slot = 0; slot < UICurrentChapter::c_ScenePerChapter; ++slot)
        EXPECT_EQ(CheckWindowTemplate<UIScene>("UI/Stage/ChapterPage", "Scene" + std::to_string(slot)),
                  std::vector<std::string>{})
            << slot;
}

}
}
