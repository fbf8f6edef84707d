// The corps map, the base window and its applications tab: the templates;
// the map's locks from the corps level table (scan from 1 to the first
// missing level, the lowest opening level named), its buildings and the
// store's mall tab, its guide trigger while a corps guide step is open; the base window's corps view (levels, experience bar,
// escaped corps texts), its edit buttons by title, the three ways of
// leaving and the lobby's answers; the applications' rights, results and
// check boxes.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../maincity/GuideTestSupport.h"
#include "Common/DataTable/Corps/CorpsIconConfigProvider.h"
#include "Common/DataTable/Corps/CorpsLevelConfigProvider.h"
#include "Common/DataTable/Corps/CorpsMemberConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "CorpsWindowsSupport.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/Interfaces/IMallPanel.h"
#include "frontend/corps/NewCorpsApplyManager.h"
#include "frontend/corps/NewCorpsBaseManager.h"
#include "frontend/corps/NewCorpsChangeDialogManager.h"
#include "frontend/corps/NewCorpsDialogManager.h"
#include "frontend/corps/NewCorpsMapManager.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"

namespace FrontendTests {
namespace {

// Window table rows in the provider's tab-separated layout: id, window name, template path, then
// the remaining columns. The first four windows use real corps templates. The other six share one
// plain fixture window, because the tests only ask whether a building's click made them visible.
// The guide test appends two more rows to this text, so the last line must keep its line break.
constexpr const char* c_HubRows = "3305\tNewCorpsMapUI\tUI/Corps/NewCorpsMapUI\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "3306\tNewCorpsBaseUI\tUI/Corps/NewCorpsBaseUI\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "3301\tNewCorpsDialog\tUI/Corps/NewCorpsDialog\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "3302\tNewCorpsChangeDialog\tUI/Corps/NewCorpsChangeDialog\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "9001\tMall\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "9002\tTavern\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "9003\tCorpsFight\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "9004\tNewCorpsTrainingUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "9005\tNewCorpsMagicUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n"
                                  "9006\tNewCorpsAltarUI\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n";

// The corps id that EnterCorps puts in the role's record. The tests expect to find it again in the
// quit, dissolve, agree and auto-accept requests.
constexpr std::uint64_t c_HubCorps = 70;

// Records the mall type of every InitPanel call, so a test can compare the whole list and notice
// an extra call as well as a wrong type. Returning true reports the panel as opened.
class RecordedMallPanel final : public IMallPanel {
public:
    bool InitPanel(Engine::GameObject&, std::int32_t mallType) override
    {
        Types.push_back(mallType);
        return true;
    }
    std::vector<std::int32_t> Types;
};

// Shared setup for the hub windows: small tables with deliberate gaps, plus a role who leads a
// level 1 corps of three. A test changes the role through EnterCorps, then shows the window again
// or pushes an answer, since the windows take up the new state at those moments.
class CorpsHubWindowsTest : public CorpsWindowsFixture {
protected:
    void SetUp() override
    {
        CorpsWindowsFixture::SetUp();
        // Error texts sit at 4100 plus the result code: result 3 reads 4103, 104 reads 4204 and
        // 110 reads 4210. Row 17292 holds a backslash and an n as two characters, which the leave
        // question must show as a real line break. Row 1729 is the word the player types to
        // confirm a dissolution.
        LoadTable(StrDictionaryProvider::Instance(),
                  "Id\tString\n17293\tOpens at {0}\n1721\tLead\n1722\tVice\n1723\tRank\n1728\tDissolve?\n"
                  "1729\tKEY\n17291\tHand over first\n17292\tLeave\\nthe corps?\n4\tYes\n9\tNo\n1727\tIn another\n"
                  "4204\tE104\n4210\tE110\n4103\tE103\n");
        // Levels 1 to 5 and 7: the scan stops at the missing 6.
        LoadTable(CorpsLevelConfigProvider::Instance(), "Id\tLevel\tLevelupCost\tCapacity\tViceChiefNum\tMagic\tAltar\t"
                                                        "Train\tShop\n"
                                                        "1\t1\t100\t20\t1\t0\t0\t0\t0\n"
                                                        "2\t2\t200\t25\t1\t0\t0\t1\t0\n"
                                                        "3\t3\t200\t30\t1\t1\t1\t2\t0\n"
                                                        "4\t4\t400\t35\t1\t2\t1\t2\t0\n"
                                                        "5\t5\t0\t40\t1\t2\t1\t2\t0\n"
                                                        "7\t7\t900\t50\t1\t3\t3\t3\t1\n");
        // Only icons 1 and 2 exist, so a corps with icon 9 exercises the path without an icon row.
        LoadTable(CorpsIconConfigProvider::Instance(), "Id\tImageAtlasName\tImageName\n1\tA\ticon_one\n2\tA\ticon_two\n");
        // The leader may do everything; the vice leader edit only the
        // notice and agree to applicants; the member nothing.
        LoadTable(CorpsMemberConfigProvider::Instance(),
                  "Id\tTitle\tAppointLeader\tAppointViceLeader\tAppointMember\tAgreeClaimer\tKickout\tNotice\t"
                  "Declaration\tInvite\n"
                  "1\tLeader\t1\t1\t1\t1\t1\t1\t1\t1\n"
                  "2\tVice\t0\t0\t0\t1\t0\t1\t0\t0\n"
                  "3\tMember\t0\t0\t0\t0\t0\t0\t0\t0\n");
        UseRows(c_HubRows);
        // The starting state for each test: level 1, title 1 (leader), three members. A test that
        // does not call EnterCorps itself relies on it.
        EnterCorps(1, 1, 3);
    }
    void TearDown() override
    {
        // A wired mall panel is a local of the test body and is already destroyed when this runs.
        // Unwiring drops the pointer before the base teardown, or a later test could reach a dead
        // object.
        Environment::Instance().MallPanel.Unwire();
        CorpsWindowsFixture::TearDown();
    }
    // Writes the corps straight into the role's record. The building levels 4, 5, 6 and 8 differ
    // from one another and do not follow the level argument, so a label bound to the wrong
    // building shows up. The name carries colour markup to prove that it is printed literally.
    // Fields not set here, such as the notice, keep their earlier values.
    static void EnterCorps(int level, int title, int members)
    {
        EditRole([&](RoleInfo& role) {
            role.m_Reputation = 77;
            CorpsInfo& corps = role.Social().m_Corps;
            corps.Guid = c_HubCorps;
            corps.Name = "[ff0000]X";
            corps.Level = level;
            corps.MagicLevel = 4;
            corps.AltarLevel = 5;
            corps.TrainLevel = 6;
            corps.ShopLevel = 8;
            corps.MyTitle = title;
            corps.MemberCount = members;
            corps.IconIndex = 1;
        });
    }
    // Copies the corps out while ReadRole's callback runs. The caller can then alter the copy and
    // push it as a lobby answer without editing the role's record.
    static CorpsInfo RoleCorps()
    {
        CorpsInfo corps;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { corps = role.Social().m_Corps; });
        return corps;
    }
    // Folds a building's lock label, tint and clickability into one string, so one comparison
    // covers all three. A locked magic tower reads "Opens at 3 grey noclick" and an open one "open
    // white click". The path must exist in the template, as the lookups are dereferenced directly.
    static std::string LockOf(Engine::GameObject& map, const char* building)
    {
        const std::string path = std::string("Buildings/") + building;
        // The red channel alone decides: below 0.75 counts as grey, which leaves room for the
        // exact shade of the tint.
        const bool grey = At(map, path)->GetComponent<Ui::UISprite>()->GetColor().r < 0.75F;
        const bool enabled = At(map, path)->GetComponent<Engine::BoxCollider>()->Enabled();
        const std::string lock = Shown(map, path + "/Lock") ? Printed(map, path + "/Lock") : "open";
        return lock + (grey ? " grey" : " white") + (enabled ? " click" : " noclick");
    }
};

// An empty list means that no path was reported for the window. The applications tab has no
// template of its own: it is checked inside the base window's template, starting from its Apply
// node. The row is a separate template, so its children are looked up by hand.
TEST_F(CorpsHubWindowsTest, TemplatesHoldEveryPathTheWindowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<NewCorpsMapManager>("UI/Corps/NewCorpsMapUI"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<NewCorpsBaseManager>("UI/Corps/NewCorpsBaseUI"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<NewCorpsApplyManager>("UI/Corps/NewCorpsBaseUI", "Apply"),
              std::vector<std::string>());
    Engine::GameObject* row = LoadTemplate(NewCorpsApplyManager::c_RowTemplate);
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->GetComponent<NewCorpsApplyListManager>(), nullptr);
    for (const char* child : {"nameLabel", "levelLabel", "professionLabel", "fightLabel", "vipLabel", "agreeButton",
                              "disagreeButton"})
        EXPECT_NE(At(*row, child), nullptr) << child;
}

// Walks one open map through several corps levels. The cases depend on their order: level 6 comes
// straight after 7 to show that the locks are kept when the row is missing, and level 2 comes last
// to show that open buildings lock again.
TEST_F(CorpsHubWindowsTest, MapLocksFollowTheRowOfTheCorpsLevel)
{
    // The expected texts are in LockOf's format. At level 2 only the training column is above 0,
    // so training is open while magic and altar still name level 3. For the store the scan over 1
    // to 5 finds nothing, which gives level 0 in the text.
    struct Case {
        int Level;
        const char* Magic;
        const char* Altar;
        const char* Training;
        const char* Store;
    };
    // Magic and altar open first at 3 (rows 3 and 4 both give the altar,
    // the lowest is named); the store's row 7 lies beyond the missing 6.
    const Case cases[] = {
        {1, "Opens at 3 grey noclick", "Opens at 3 grey noclick", "Opens at 2 grey noclick",
         "Opens at 0 grey noclick"},
        {3, "open white click", "open white click", "open white click", "Opens at 0 grey noclick"},
        {7, "open white click", "open white click", "open white click", "open white click"},
        // No row for 6: the locks keep what the last refresh gave them.
        {6, "open white click", "open white click", "open white click", "open white click"},
        {2, "Opens at 3 grey noclick", "Opens at 3 grey noclick", "open white click", "Opens at 0 grey noclick"},
    };
    NewCorpsMapManager* map = Open<NewCorpsMapManager>(NewCorpsMapManager::c_WindowName);
    ASSERT_NE(map, nullptr);
    Engine::GameObject& root = map->GetGameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        EnterCorps(c.Level, 1, 3);
        // The map reads the corps level when it is shown, so changing the record alone would leave
        // the old locks on screen.
        Windows().HideWindowByName(NewCorpsMapManager::c_WindowName);
        Windows().ShowWindowByName(NewCorpsMapManager::c_WindowName);
        EXPECT_EQ(LockOf(root, "Magic"), c.Magic);
        EXPECT_EQ(LockOf(root, "Altar"), c.Altar);
        EXPECT_EQ(LockOf(root, "Training"), c.Training);
        EXPECT_EQ(LockOf(root, "Store"), c.Store);
        // The labels show the record's own building levels, whatever the lock.
        EXPECT_EQ(Printed(root, "Buildings/Base/Level"), std::to_string(c.Level));
        EXPECT_EQ(Printed(root, "Buildings/Magic/Level"), "4");
        EXPECT_EQ(Printed(root, "Buildings/Store/Level"), "8");
    }
    // The column is chosen by a member pointer. Training is 0 in row 1 and 1 in row 2, so the scan
    // answers 2 although rows 3 to 5 have values too.
    EXPECT_EQ(NewCorpsMapManager::OpeningLevel(&CorpsLevelConfig::m_TrainLevel), 2);
}

// The corps is still at level 1 here, so magic, altar, training and store are locked. This test
// covers where each building leads, not whether its lock lets the player through.
TEST_F(CorpsHubWindowsTest, MapBuildingsOpenTheirWindowsAndTheStoreTheMallTab)
{
    RecordedMallPanel mall;
    // Must be wired before the store is clicked. The environment keeps the address of this local,
    // and TearDown removes it.
    Environment::Instance().MallPanel.Wire(&mall);
    NewCorpsMapManager* map = Open<NewCorpsMapManager>(NewCorpsMapManager::c_WindowName);
    ASSERT_NE(map, nullptr);
    Engine::GameObject& root = map->GetGameObject();
    const std::pair<const char*, const char*> buildings[] = {
        {"Base", "NewCorpsBaseUI"}, {"Tavern", "Tavern"},           {"CorpsFight", "CorpsFight"},
        {"Magic", "NewCorpsMagicUI"}, {"Altar", "NewCorpsAltarUI"}, {"Training", "NewCorpsTrainingUI"},
        {"Store", "Mall"},
    };
    for (const auto& [building, window] : buildings) {
        // Loaded hidden, as the scene loads them.
        Windows().TryGetWindowGameObject(window);
        Click(root, std::string("Buildings/") + building);
        EXPECT_TRUE(Windows().IsWindowVisible(window)) << building;
    }
    // Comparing the whole list also proves that none of the other six buildings initialised the
    // mall, and that the store did so once.
    EXPECT_EQ(mall.Types, std::vector<std::int32_t>{NewCorpsMapManager::c_MallType});
    Click(root, "Return");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMapManager::c_WindowName));
}

TEST_F(CorpsHubWindowsTest, AnUnfinishedCorpsGuideStepTriggersTheCorpsMapGuide)
{
    // The guide needs its dialog and hand windows in the table. The shared rows do not have them,
    // so the table is set again before the map opens.
    UseRows(std::string(c_HubRows) + "1\tGuideDialog\tUI/Guide/GuideDialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                                     "2\tGuideHand\tUI/Guide/GuideHand\t\t\t\t\t\t\t\t-1\t\t\n");
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    // The guide manager is a singleton and outlives the test. A destructor resets it even when a
    // fatal assertion returns early, so no running guide leaks into the next test.
    struct ResetGuides {
        ~ResetGuides() { UIBeginnerGuideManager::Instance().Reset(); }
    } resetGuides;
    // Two guides of the corps map's trigger: step 64 on the base, a later
    // step 68 on the tavern, which only a trigger can show.
    NewbieGuideProvider rows;
    LoadGuideRows(rows, {{.Id = 64, .Trigger = NewCorpsMapManager::c_GuideTrigger, .Path = "Buildings/Base"},
                         {.Id = 68, .Trigger = NewCorpsMapManager::c_GuideTrigger, .Path = "Buildings/Tavern"}});
    struct Case {
        const char* Name;
        std::vector<int> Unfinished;
        int Guide;
        const char* Target;
    };
    // Guide 68 lies outside the steps 61 to 67 whose flags decide the trigger, and its own flag is
    // never set. In the second case 64 is done and 67 is open, so the trigger fires and passes on
    // to 68. In the third, 68 is still undone but nothing fires it, and the id stays INT_MAX, the
    // value for no current guide.
    const Case cases[] = {
        {"step 64 open", {64}, 64, "Base"},
        {"step 67 open, 64 done: the trigger's next guide", {67}, 68, "Tavern"},
        {"all seven done: no trigger", {}, INT_MAX, ""},
    };
    NewCorpsMapManager* map = Open<NewCorpsMapManager>(NewCorpsMapManager::c_WindowName);
    ASSERT_NE(map, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts without a current guide; otherwise the one shown by the previous case
        // could satisfy or block this one.
        guides.Reset();
        guides.InitNewbieGuideData(rows);
        EditRole([&](RoleInfo& role) {
            role.m_Level = 30;
            // One bit per step, lowest bit first: step 61 is bit 5 of byte 7 and step 64 is bit 0
            // of byte 8. The 32 bytes hold steps 0 to 255. Every step from 61 to 67 not listed as
            // unfinished gets its bit set.
            std::vector<std::uint8_t> flags(32, 0);
            for (int step = 61; step <= 67; ++step)
                if (std::find(c.Unfinished.begin(), c.Unfinished.end(), step) == c.Unfinished.end())
                    flags[static_cast<std::size_t>(step / 8)] |= static_cast<std::uint8_t>(1 << (step % 8));
            role.Progress().m_NewbieFlag = std::move(flags);
        });
        // The map was opened before the role's flags were written, so it has to be shown again for
        // the trigger to look at them.
        Windows().HideWindowByName(NewCorpsMapManager::c_WindowName);
        Windows().ShowWindowByName(NewCorpsMapManager::c_WindowName);
        EXPECT_EQ(guides.CurrentGuideId(), c.Guide);
        Engine::Transform* target = guides.CurrentTarget();
        EXPECT_EQ(target ? target->GetGameObject().Name() : std::string(), c.Target);
    }
}

// Follows the base window from its query, through the loading view, to the filled corps view. The
// pushed corps differs from the role's record in level, title and texts, so the labels have to
// reflect the answer.
TEST_F(CorpsHubWindowsTest, BaseShowsTheCorpsOnceTheAnswerArrives)
{
    // Cleared before opening, so that the count of one query below covers this opening alone.
    Recorder().Clear();
    NewCorpsBaseManager* base = Open<NewCorpsBaseManager>(NewCorpsBaseManager::c_WindowName);
    ASSERT_NE(base, nullptr);
    Engine::GameObject& root = base->GetGameObject();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsBasementInfo).size(), 1u);
    EXPECT_FALSE(Shown(root, "Base/Info"));
    EXPECT_TRUE(Shown(root, "Base/Loading"));

    struct Case {
        int Level;
        int Experience;
        int Icon;
        float Bar;
        const char* BarText;
        bool Info;
    };
    // The case without an icon row must come first: its empty bar and text are the untouched
    // state, which later cases overwrite. At level 3 the next level costs 200, so 50 gives 0.25.
    // At level 5 the cost is 0 and no ratio can be formed, so any experience above 0 fills the
    // bar.
    const Case cases[] = {
        // Without an icon row the loading view stays.
        {3, 60, 9, 0.0F, "", false},
        {3, 50, 1, 0.25F, "50/200", true},
        // The top level costs 0: empty for 0, full otherwise.
        {5, 0, 2, 0.0F, "0/0", true},
        {5, 10, 2, 1.0F, "10/0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Experience);
        // Starts from the role's corps so that the building levels 4 and 6 are still there for the
        // magic and training labels.
        CorpsInfo corps = RoleCorps();
        corps.Level = c.Level;
        corps.Experience = c.Experience;
        corps.IconIndex = c.Icon;
        // The leader, notice and declaration carry colour tags, closing tag included. The expected
        // labels repeat them character for character, so player text cannot colour the window.
        corps.LeaderName = "[00ff00]Bo";
        corps.Notice = "[ff0000]N";
        corps.Declaration = "D[-]";
        corps.MyContribution = 12;
        corps.MyTitle = 2;
        Push(GfxTopics::GeSyncCorpsBasementInfo, corps);
        EXPECT_EQ(Shown(root, "Base/Info"), c.Info);
        EXPECT_EQ(Shown(root, "Base/Loading"), !c.Info);
        EXPECT_FLOAT_EQ(At(root, "Base/Info/ExpBar")->GetComponent<Ui::UIProgressBar>()->Value(), c.Bar);
        EXPECT_EQ(Printed(root, "Base/Info/ExpBar/Label"), c.BarText);
        if (!c.Info)
            continue;
        const std::string level = std::to_string(c.Level) + "级";
        for (const char* label : {"LevelBig", "Level", "BaseLevel"})
            EXPECT_EQ(Printed(root, std::string("Base/Info/") + label), level) << label;
        EXPECT_EQ(Printed(root, "Base/Info/MagicLevel"), "4级");
        EXPECT_EQ(Printed(root, "Base/Info/TrainingLevel"), "6级");
        EXPECT_EQ(Printed(root, "Base/Info/Name"), "[ff0000]X");
        EXPECT_EQ(Printed(root, "Base/Info/Leader"), "[00ff00]Bo");
        EXPECT_EQ(Printed(root, "Base/Info/Manifesto"), "[ff0000]N");
        EXPECT_EQ(Printed(root, "Base/Info/Declaration"), "D[-]");
        EXPECT_EQ(Printed(root, "Base/Info/Profession"), "Vice");
        // Reputation belongs to the role, not to the corps: the value comes from EnterCorps and is
        // not part of the pushed record.
        EXPECT_EQ(Printed(root, "Base/Info/Reputation"), "77");
        EXPECT_EQ(At(root, "Base/Info/Icon")->GetComponent<Ui::UISprite>()->SpriteName(),
                  c.Icon == 1 ? "icon_one" : "icon_two");
    }
    // Every showing asks again.
    Windows().HideWindowByName(NewCorpsBaseManager::c_WindowName);
    Windows().ShowWindowByName(NewCorpsBaseManager::c_WindowName);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsBasementInfo).size(), 2u);
}

TEST_F(CorpsHubWindowsTest, BaseEditButtonsFollowTheTitleAndTheEditorGetsTheTexts)
{
    struct Case {
        int Title;
        bool Declaration;
        bool Notice;
    };
    // Follows the Notice and Declaration columns of the member table: title 1 has both, title 2
    // only the notice, title 3 neither. Title 9 has no row at all and is treated as having no
    // rights.
    const Case cases[] = {{1, true, true}, {2, false, true}, {3, false, false}, {9, false, false}};
    NewCorpsBaseManager* base = Open<NewCorpsBaseManager>(NewCorpsBaseManager::c_WindowName);
    ASSERT_NE(base, nullptr);
    Engine::GameObject& root = base->GetGameObject();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        EnterCorps(3, c.Title, 3);
        CorpsInfo corps = RoleCorps();
        corps.Notice = "old notice";
        Push(GfxTopics::GeSyncCorpsBasementInfo, corps);
        EXPECT_EQ(Shown(root, "Base/Info/ChangeDeclaration"), c.Declaration);
        EXPECT_EQ(Shown(root, "Base/Info/ChangeManifesto"), c.Notice);
    }
    // The editor opens on the notice; a good answer shows the new texts as
    // typed, a failed one tells why and keeps them.
    EnterCorps(3, 1, 3);
    // The loop ended on title 9, which shows no edit buttons. The role is made leader again and
    // the corps pushed once more before the notice button is used.
    CorpsInfo corps = RoleCorps();
    corps.Notice = "old notice";
    Push(GfxTopics::GeSyncCorpsBasementInfo, corps);
    Click(root, "Base/Info/ChangeManifesto");
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsChangeDialogManager::c_WindowName));
    Engine::GameObject* editor = Windows().GetWindowGoByName(NewCorpsChangeDialogManager::c_WindowName);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(Printed(*editor, "Title"), NewCorpsChangeDialogManager::c_NoticeTitle);
    Recorder().Clear();
    // The arguments are result, corps id, notice and declaration. Result 3 reads text 4103, and
    // the "x" and "y" that came with it must not reach the labels.
    Push(GfxTopics::GeUpdateCorpsNoticeAndDeclarationResult, 3, c_HubCorps, std::string("x"), std::string("y"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"E103"});
    EXPECT_EQ(Printed(root, "Base/Info/Manifesto"), "old notice");
    // No new corps record is pushed after this, so the labels must be updated from the texts
    // inside the result itself.
    Push(GfxTopics::GeUpdateCorpsNoticeAndDeclarationResult, 0, c_HubCorps, std::string("[00ff00]Muster at 8"),
         std::string("Decl"));
    EXPECT_EQ(Printed(root, "Base/Info/Manifesto"), "[00ff00]Muster at 8");
    EXPECT_EQ(Printed(root, "Base/Info/Declaration"), "Decl");
}

TEST_F(CorpsHubWindowsTest, LeavingTakesOneOfThreeWaysAndWaitsForTheLobby)
{
    struct Case {
        int Title;
        int Members;
        bool KeyDialog;
        const char* Tip;
        bool Question;
    };
    // A leader who is alone may dissolve and gets the key dialog. A leader with members left is
    // told to hand over first. Titles 2 and 3 get a yes or no question.
    const Case cases[] = {
        {1, 1, true, nullptr, false},
        {1, 3, false, "Hand over first", false},
        {2, 3, false, nullptr, true},
        {3, 3, false, nullptr, true},
    };
    // The map has to be open under the base window, since the checks further down need both to
    // stay on a failure and both to close on a success.
    ASSERT_NE(Open<NewCorpsMapManager>(NewCorpsMapManager::c_WindowName), nullptr);
    NewCorpsBaseManager* base = Open<NewCorpsBaseManager>(NewCorpsBaseManager::c_WindowName);
    ASSERT_NE(base, nullptr);
    Engine::GameObject& root = base->GetGameObject();
    for (const Case& c : cases) {
        // Title and member count share one number in the trace: 13 is a leader with three members,
        // 23 a vice leader with three.
        SCOPED_TRACE(c.Title * 10 + c.Members);
        EnterCorps(3, c.Title, c.Members);
        Push(GfxTopics::GeSyncCorpsBasementInfo, RoleCorps());
        // The first case leaves the key dialog open. Without hiding it, the visibility check of
        // the next cases would see the old one.
        Windows().HideWindowByName(NewCorpsDialogManager::c_WindowName);
        Recorder().Clear();
        Click(root, "Base/Info/Quit");
        EXPECT_EQ(Windows().IsWindowVisible(NewCorpsDialogManager::c_WindowName), c.KeyDialog);
        EXPECT_EQ(Tips(), c.Tip ? std::vector<std::string>{c.Tip} : std::vector<std::string>());
        const auto questions = Recorder().Of(GfxTopics::GeShowDialog);
        ASSERT_EQ(questions.size(), c.Question ? 1u : 0u);
        // The click alone must send nothing; the request may go only after the question has been
        // answered.
        EXPECT_TRUE(Recorder().Of(LogicTopics::GeQuitCorps).empty());
        if (!c.Question)
            continue;
        EXPECT_EQ(questions[0]->Arg<std::string>(0), "Leave\nthe corps?");
        EXPECT_EQ(questions[0]->Arg<std::string>(2), "Yes");
        EXPECT_EQ(questions[0]->Arg<std::string>(3), "No");
        // The question's fifth argument is the callback that takes the number of the pressed
        // button. Calling it directly answers the question without a dialog window.
        const auto answer = questions[0]->Arg<MyAction<std::int32_t>>(4);
        // Button 2: nothing is sent and both windows stay.
        answer(2);
        EXPECT_TRUE(Recorder().Of(LogicTopics::GeQuitCorps).empty());
        // Button 1: the request goes; the windows wait for the answer.
        answer(1);
        ASSERT_EQ(Recorder().Of(LogicTopics::GeQuitCorps).size(), 1u);
        EXPECT_EQ(Recorder().Of(LogicTopics::GeQuitCorps)[0]->Arg<std::uint64_t>(0), c_HubCorps);
        EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsBaseManager::c_WindowName));
        // A refused quit shows text 4204 and leaves both windows open, as the role is still in the
        // corps.
        Push(GfxTopics::GeQuitCorpsResult, 104);
        EXPECT_EQ(Tips(), std::vector<std::string>{"E104"});
        EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsBaseManager::c_WindowName));
        EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsMapManager::c_WindowName));
    }
    // A dissolution confirmed with the key sends it; its success closes both.
    EnterCorps(3, 1, 1);
    Push(GfxTopics::GeSyncCorpsBasementInfo, RoleCorps());
    Recorder().Clear();
    Click(root, "Base/Info/Quit");
    Engine::GameObject* dialog = Windows().GetWindowGoByName(NewCorpsDialogManager::c_WindowName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(Printed(*dialog, "Content"), "Dissolve?");
    // Must match text row 1729 for the confirmation to send the request.
    Type(*dialog, "Input", "KEY");
    Click(*dialog, "Confirm");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeDissolveCorps).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeDissolveCorps)[0]->Arg<std::uint64_t>(0), c_HubCorps);
    Push(GfxTopics::GeDissloveCorpsResult, 110);
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsBaseManager::c_WindowName));
    // The failure before it left the base window open, so it is this success that closes the base
    // window and the map.
    Push(GfxTopics::GeDissloveCorpsResult, 0);
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsBaseManager::c_WindowName));
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMapManager::c_WindowName));
    // A quit's success closes them too.
    Windows().ShowWindowByName(NewCorpsMapManager::c_WindowName);
    Windows().ShowWindowByName(NewCorpsBaseManager::c_WindowName);
    Push(GfxTopics::GeQuitCorpsResult, 0);
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsBaseManager::c_WindowName));
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMapManager::c_WindowName));
}

// Adds the way to the applications tab and a builder for its answers. The tab lives inside the
// base window, so its manager is reached through that window and not opened by name.
class CorpsApplyTest : public CorpsHubWindowsTest {
protected:
    // The base window on its applications tab.
    NewCorpsApplyManager* OpenApplications(Engine::GameObject*& root)
    {
        NewCorpsBaseManager* base = Open<NewCorpsBaseManager>(NewCorpsBaseManager::c_WindowName);
        if (!base)
            return nullptr;
        root = &base->GetGameObject();
        Click(*root, "Tabs/Apply");
        return At(*root, "Apply")->GetComponent<NewCorpsApplyManager>();
    }
    // Derives each applicant from its id: 6 becomes "P6" at level 16. Id 5 gets a name with colour
    // markup instead, to prove that the row prints it literally. The rows follow the order of the
    // ids given.
    static CorpsInfo WithApplicants(std::vector<std::uint64_t> guids)
    {
        CorpsInfo corps = RoleCorps();
        for (std::uint64_t guid : guids) {
            CorpsClaimerInfo claimer;
            claimer.Guid = guid;
            claimer.Nickname = guid == 5 ? "[ff0000]X" : "P" + std::to_string(guid);
            claimer.Level = static_cast<int>(guid) + 10;
            claimer.Vip = 2;
            corps.Confirms.push_back(claimer);
        }
        return corps;
    }
};

TEST_F(CorpsApplyTest, RightsOfTheTitleShowTheBoxesAndTheRowButtons)
{
    struct Case {
        int Title;
        bool Boxes;
        bool RowButtons;
    };
    // The vice leader's AgreeClaimer right brings the two row buttons, but not the check boxes or
    // the refuse-all button. The member sees the applicants without any button.
    const Case cases[] = {{1, true, true}, {2, false, true}, {3, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Title);
        EnterCorps(3, c.Title, 3);
        Engine::GameObject* root = nullptr;
        NewCorpsApplyManager* apply = OpenApplications(root);
        ASSERT_NE(apply, nullptr);
        Push(GfxTopics::GeSyncCorpsClaimerInfo, WithApplicants({5}), false);
        EXPECT_EQ(Shown(*root, "Apply/AutoCheckBox"), c.Boxes);
        EXPECT_EQ(Shown(*root, "Apply/HandCheckBox"), c.Boxes);
        EXPECT_EQ(Shown(*root, "Apply/DisagreeAll"), c.Boxes);
        ASSERT_EQ(apply->Rows().size(), 1u);
        Engine::GameObject& row = apply->Rows()[0]->GetGameObject();
        EXPECT_EQ(Printed(row, "nameLabel"), "[ff0000]X");
        EXPECT_EQ(Printed(row, "levelLabel"), "15");
        EXPECT_EQ(Printed(row, "vipLabel"), "2");
        EXPECT_EQ(Shown(row, "agreeButton"), c.RowButtons);
        EXPECT_EQ(Shown(row, "disagreeButton"), c.RowButtons);
        // Hiding the base window drops the rows, so the next title starts empty and its single row
        // is built under its own rights.
        Windows().HideWindowByName(NewCorpsBaseManager::c_WindowName);
        EXPECT_TRUE(apply->Rows().empty());
    }
}

TEST_F(CorpsApplyTest, ResultsRemoveRowsOrTellWhy)
{
    Engine::GameObject* root = nullptr;
    Recorder().Clear();
    NewCorpsApplyManager* apply = OpenApplications(root);
    ASSERT_NE(apply, nullptr);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeQueryCorpsClaimerInfo).size(), 1u);
    // Two answers give one set of rows.
    Push(GfxTopics::GeSyncCorpsClaimerInfo, WithApplicants({5, 6, 7}), false);
    Push(GfxTopics::GeSyncCorpsClaimerInfo, WithApplicants({5, 6, 7}), false);
    ASSERT_EQ(apply->Rows().size(), 3u);
    EXPECT_FALSE(Shown(*root, "Apply/NoneApply"));

    Recorder().Clear();
    // The rows keep the order 5, 6, 7, so these clicks concern applicants 6 and 7. They only send
    // requests: the first result case still counts three rows.
    Click(apply->Rows()[1]->GetGameObject(), "agreeButton");
    Click(apply->Rows()[2]->GetGameObject(), "disagreeButton");
    ASSERT_EQ(Recorder().Of(LogicTopics::GeAgreeCorpsClaimer).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAgreeCorpsClaimer)[0]->Arg<std::uint64_t>(0), 6u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeAgreeCorpsClaimer)[0]->Arg<std::uint64_t>(1), c_HubCorps);
    ASSERT_EQ(Recorder().Of(LogicTopics::GeRefuseCorpsClaimer).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRefuseCorpsClaimer)[0]->Arg<std::uint64_t>(0), 7u);

    struct Case {
        bool Agree;
        std::int32_t Result;
        std::uint64_t Guid;
        const char* Tip;
        std::size_t Rows;
    };
    // The cases build on each other, and the row count carries over. Result 110 has its own text
    // for an agreement, "In another", while a refusal reads the general text 4210. A failure keeps
    // the row. Successes for 6 and 7 remove one row each, and a success for the unknown id 99
    // changes nothing.
    const Case cases[] = {
        {true, 110, 6, "In another", 3}, {true, 3, 6, "E103", 3}, {false, 110, 7, "E110", 3},
        {true, 0, 6, nullptr, 2},        {false, 0, 7, nullptr, 1}, {true, 0, 99, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Result);
        Recorder().Clear();
        if (c.Agree)
            Push(GfxTopics::GeAgreeCorpsClaimerResult, c.Result, c.Guid);
        else
            Push(GfxTopics::GeRefuseCorpsClaimerResult, c.Result, c.Guid);
        EXPECT_EQ(Tips(), c.Tip ? std::vector<std::string>{c.Tip} : std::vector<std::string>());
        EXPECT_EQ(apply->Rows().size(), c.Rows);
        EXPECT_FALSE(Shown(*root, "Apply/NoneApply"));
    }
    // The last row gone, the no-applications view stays hidden.
    Push(GfxTopics::GeAgreeCorpsClaimerResult, 0, std::uint64_t{5});
    EXPECT_TRUE(apply->Rows().empty());
    EXPECT_FALSE(Shown(*root, "Apply/NoneApply"));

    // Refuse-all: a failure keeps the rows, a success removes them.
    Push(GfxTopics::GeSyncCorpsClaimerInfo, WithApplicants({8, 9}), false);
    Recorder().Clear();
    Click(*root, "Apply/DisagreeAll");
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRefuseCorpsAllClaimer).size(), 1u);
    Push(GfxTopics::GeRefuseCorpsAllClaimerResult, 103);
    EXPECT_EQ(apply->Rows().size(), 2u);
    Push(GfxTopics::GeRefuseCorpsAllClaimerResult, 0);
    EXPECT_TRUE(apply->Rows().empty());
    EXPECT_FALSE(Shown(*root, "Apply/NoneApply"));
    // An empty answer shows the no-applications view.
    Push(GfxTopics::GeSyncCorpsClaimerInfo, WithApplicants({}), true);
    EXPECT_TRUE(Shown(*root, "Apply/NoneApply"));
}

// The two boxes work as a pair, and the same change can come from the player or from an answer.
// Only the player's switch may send a request; if answers did too, each one would be echoed back
// to the lobby.
TEST_F(CorpsApplyTest, ASwitchedBoxSendsItsChoiceOnceAndAnswersSendNothing)
{
    Engine::GameObject* root = nullptr;
    NewCorpsApplyManager* apply = OpenApplications(root);
    ASSERT_NE(apply, nullptr);
    Recorder().Clear();
    Ui::UIToggle* automatic = At(*root, "Apply/AutoCheckBox")->GetComponent<Ui::UIToggle>();
    Ui::UIToggle* manual = At(*root, "Apply/HandCheckBox")->GetComponent<Ui::UIToggle>();
    // Before the first answer a switched box sends nothing.
    manual->SetValue(true);
    automatic->SetValue(true);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeCorpsAutoAcceptClaimer).empty());
    // The last argument is the auto-accept flag: true selects the automatic box, false the manual
    // one.
    Push(GfxTopics::GeSyncCorpsClaimerInfo, WithApplicants({5}), true);
    EXPECT_TRUE(automatic->Value());
    // A second answer with the other flag switches the box and sends nothing.
    Push(GfxTopics::GeSyncCorpsClaimerInfo, WithApplicants({5}), false);
    EXPECT_TRUE(manual->Value());
    // Returns to automatic, so that switching to manual by hand below is a real change of value.
    Push(GfxTopics::GeSyncCorpsClaimerInfo, WithApplicants({5}), true);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeCorpsAutoAcceptClaimer).empty());
    // Automatic to manual by hand: one request, with false.
    manual->SetValue(true);
    EXPECT_FALSE(automatic->Value());
    ASSERT_EQ(Recorder().Of(LogicTopics::GeCorpsAutoAcceptClaimer).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeCorpsAutoAcceptClaimer)[0]->Arg<std::uint64_t>(0), c_HubCorps);
    EXPECT_FALSE(Recorder().Of(LogicTopics::GeCorpsAutoAcceptClaimer)[0]->Arg<bool>(1));
    automatic->SetValue(true);
    // The recorder is not cleared in between, so the count rises from 1 to 2 and index 1 holds the
    // request for this switch.
    ASSERT_EQ(Recorder().Of(LogicTopics::GeCorpsAutoAcceptClaimer).size(), 2u);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeCorpsAutoAcceptClaimer)[1]->Arg<bool>(1));
}

}
}
