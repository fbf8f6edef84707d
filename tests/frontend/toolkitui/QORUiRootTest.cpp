// The toolkit window root: its topic table, the input mode with its stored
// preference, the once-a-second tip queue, scene entry by scene kind, the
// loading screen, the prompts and dialogs, and the templates it looks into.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Common/DataTable/Scene/LoadingChangeProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Device.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/RichText.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITexture.h"
#include "ToolkitFixture.h"
#include "frontend/Interfaces/INewbieGuide.h"
#include "frontend/Interfaces/IToolkitHudHandlers.h"
#include "frontend/Interfaces/IToolkitRootHost.h"
#include "frontend/LoadingWidgets.h"
#include "frontend/hallui/UIGlobalEventManager.h"
#include "frontend/hud/DamageForAddHero.h"
#include "frontend/hud/DamageForCutHero.h"
#include "frontend/resupdate/NormLog.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/toolkitui/GameObjectManager.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIConnect.h"
#include "frontend/toolkitui/UIScreenTip.h"
#include "frontend/toolkitui/YesOrNot.h"

namespace FrontendTests {
namespace {

// Stands in for the root object: counts the restarts it is asked for, one a
// frame as the real one runs them.
class RestartCounter : public Engine::Component {
public:
    // SendMessage finds the method by this text, so it must match the sender's "RestartLocgic"
    // letter for letter.
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        methods.Add("RestartLocgic", &RestartCounter::RestartLocgic);
    }
    void RestartLocgic()
    {
        // Two messages in one frame count as one restart: the second finds the same frame number
        // and leaves before it counts or publishes. A message in a later frame counts again.
        // m_LastFrame starts at -1, so the first one gets through whatever frame it comes in.
        const int frame = Engine::Time::FrameCount();
        if (frame == m_LastFrame)
            return;
        m_LastFrame = frame;
        ++Restarts;
        LogicSystem::PublishLogicEvent(LogicTopics::GeChangeScene, std::int32_t(0));
    }
    int Restarts = 0;

private:
    int m_LastFrame = -1;
};

// The hall's data cache and the story tables as the root reaches them.
class RecordedRootHost final : public IToolkitRootHost {
public:
    // Setters only note what the root told them. The two optionals stay empty until a call comes,
    // which keeps "never called" apart from a value of false or 0.
    void InitUiDataCache() override { ++CacheInits; }
    void SetPrevSceneType(std::int32_t sceneType) override { PrevSceneType = sceneType; }
    void SetLoadingEnd(bool ended) override { LoadingEnd = ended; }
    std::int32_t CurSceneId() const override { return SceneId; }
    void InitStoryDlg() override { ++StoryInits; }
    std::string CityFps() const override { return "CityFPS:30.0"; }
    int CacheInits = 0;
    int StoryInits = 0;
    std::optional<std::int32_t> PrevSceneType;
    std::optional<bool> LoadingEnd;
    // Input for the root and not a recording: tests set it to choose the row the loading notice is
    // looked up by.
    std::int32_t SceneId = 0;
};

class RecordedGuide final : public INewbieGuide {
public:
    void SetBeginnerGuiderStarted(bool started) override { Started = started; }
    void TriggerNewbieGuide(std::int32_t type, Engine::GameObject&) override { Triggers.push_back(type); }
    void ResetLocalTriggerData() override { ++Resets; }
    void DoInitGuid(Engine::GameObject&, const std::vector<std::int32_t>& ids) override { Guides.push_back(ids); }
    std::optional<bool> Started;
    std::vector<std::int32_t> Triggers;
    int Resets = 0;
    std::vector<std::vector<std::int32_t>> Guides;
};

// The next-to-last cell lists the scene groups that load a window on entry. Its numbers are not
// the Type values of the scene table: group 0 brings LoginPrefab, 1 CityPanel and 4 ArenaPanel,
// while the scenes concerned have the types 4, 0 and 3. Connect is in all of these groups. The
// rows with -1 list no group and are not loaded by entering a scene. The three fixture windows
// share one template, so tests tell them apart by name.
constexpr const char* c_Rows = "1\tScreenTip\tUI/Common/ScreenTip\t\t\t\t\t\t\t\t-1\t\t\n"
                               "2\tAttackEffect\tUI/Battle/AttackEffect\t\t\t\t\t\t\t\t-1\t\t\n"
                               "3\tCriticalDamage\tUI/Battle/CriticalDamage\t\t\t\t\t\t\t\t-1\t\t\n"
                               "4\tDamageForAddHero\tUI/Battle/DamageForAddHero\t\t\t\t\t\t\t\t-1\t\t\n"
                               "5\tDamageForCutHero\tUI/Battle/DamageForCutHero\t\t\t\t\t\t\t\t-1\t\t\n"
                               "6\tEnergyAdd\tUI/Battle/EnergyAdd\t\t\t\t\t\t\t\t-1\t\t\n"
                               "7\tEnergyCut\tUI/Battle/EnergyCut\t\t\t\t\t\t\t\t-1\t\t\n"
                               "8\tGainMoney\tUI/Battle/GainMoney\t\t\t\t\t\t\t\t-1\t\t\n"
                               "9\tConnect\tUI/Common/Connect\t\t\t\t\t\t\t\t0\t0,1,3,4\t\n"
                               "10\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                               "11\tLoginPrefab\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t1\t0\t\n"
                               "12\tCityPanel\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t1\t1\t\n"
                               "13\tArenaPanel\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t1\t4\t\n";

constexpr int c_City = 1;
constexpr int c_Stage = 1001;
constexpr int c_Arena = 4001;
constexpr int c_Select = 9001;
// Has no row in the scene table loaded by SetUp; it stands for an unknown scene.
constexpr int c_NoRow = 777;

// Gives each test its own tables, recorders and a clean set of root statics. The root itself is
// not made here: a test calls MakeRoot when its preferences or tables are ready, because the root
// reads them while it starts.
class QORUiRootTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        Engine::ComponentRegistry::Register<RestartCounter>("RestartCounter");
        RegisterLoadingWidgets();
        // The window root and the connect window keep state in static members, which a test that
        // failed earlier could have left behind.
        QORUiRoot::ResetClassState();
        UIConnect::ClearDelegate();
        UseRows(c_Rows);
        SceneConfigProvider::Instance().Reset();
        std::istringstream scenes("Id\tName\tType\n1\tCity\t0\n1001\tStage\t1\n4001\tArena\t3\n9001\tSelect\t4\n");
        SceneConfigProvider::Instance().Load(&scenes);
        // The two text tables are moved out whole and given back in TearDown; a moved-from table
        // is in an unspecified state, so a new one is assigned before rows are loaded.
        m_SavedTexts.emplace(std::move(StrDictionaryProvider::Instance()));
        StrDictionaryProvider::Instance() = StrDictionaryProvider();
        LoadTexts(true);
        m_SavedLoading.emplace(std::move(LoadingChangeProvider::Instance()));
        LoadingChangeProvider::Instance() = LoadingChangeProvider();
        // Rows 1 and 2 give backgrounds, the others a text id for the scene with the same number.
        // Row 1001 leads to text 1101; row 3001 leads to 9999, which LoadTexts never defines, and
        // so exercises the fallback.
        std::istringstream loading("Id\tName\tPath\tNote\tStrID\n1\tbg1\tUI/Loading/loading_bg_01\t\t\n"
                                   "2\tbg2\tUI/Loading/loading_bg_02\t\t\n1001\tno\t\t\t1101\n3001\tno\t\t\t9999\n");
        LoadingChangeProvider::Instance().Load(&loading);
        Environment::Instance().ToolkitRootHost.Wire(&m_Host);
        Environment::Instance().NewbieGuide.Wire(&m_Guide);
    }

    void TearDown() override
    {
        // The delegate is static and may hold a lambda that refers to a test's local variable, so
        // it must not survive the test.
        UIConnect::ClearDelegate();
        QORUiRoot::ResetClassState();
        SceneConfigProvider::Instance().Reset();
        StrDictionaryProvider::Instance() = std::move(*m_SavedTexts);
        LoadingChangeProvider::Instance() = std::move(*m_SavedLoading);
        ToolkitFixture::TearDown();
        QORUiRoot::ResetClassState();
    }

    // The dictionary texts of the root and its hints; the loading notices
    // 650 to 679 only when asked.
    static void LoadTexts(bool notices)
    {
        // {0} is the place of the argument. Text 1203 has colour codes of its own, which lets the
        // dare tests tell the dictionary's markup from markup in a player's name.
        std::string table = "Id\tString\n4\tOK\n15\tWaiting\n16\tNo answer\n21\tTimed out\n41\tShutdown\n"
                            "458\tMatching\n1101\tStage tip\n1201\t{0} dares you\n1202\t{0} is busy\n"
                            "1203\t[ffaa00]{0}[-] is locked\n1204\t{0} cools down\n"
                            "1741\tPower +{0}\n2001\tLong {0}\n";
        if (notices)
            for (int id = 650; id <= 679; ++id)
                table += std::to_string(id) + "\tNotice " + std::to_string(id) + "\n";
        // The dictionary is replaced and not added to; otherwise LoadTexts(false) after
        // LoadTexts(true) would still find the notices.
        StrDictionaryProvider::Instance() = StrDictionaryProvider();
        std::istringstream in(table);
        StrDictionaryProvider::Instance().Load(&in);
    }

    // The root made from its template under the UI root and started.
    QORUiRoot* MakeRoot()
    {
        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/QORUiRoot");
        EXPECT_NE(original, nullptr);
        // An ASSERT cannot be used in a function that returns a value, so the failure is noted by
        // EXPECT and callers assert on the returned pointer.
        if (!original)
            return nullptr;
        Engine::GameObject* object = Engine::Instantiate(*original, &UIRoot()->GetTransform());
        // The root's start runs in this frame; before it there are no subscriptions, and the input
        // mode is not read.
        RunFrames(1);
        return object->GetComponent<QORUiRoot>();
    }

    // Restart requests look this object up by its name, so only a test that makes it can count
    // them.
    RestartCounter* MakeGameRoot()
    {
        Engine::GameObject* object = Engine::CreateGameObject("GfxGameRoot");
        return object->AddComponent<RestartCounter>();
    }

    // The texts of the screen tips shown so far, in the order their pool
    // handed them out.
    std::vector<std::string> ShownTips(QORUiRoot& root) const
    {
        // Pool order is child order. Tips that were never used have no text and are skipped;
        // whether a tip is still active is not asked, so one that is no longer active counts as
        // long as it keeps its text. A root without the panel gives an empty list.
        std::vector<std::string> texts;
        Engine::GameObject* panel = root.ScreenTipPanel();
        for (int i = 0; panel && i < panel->GetTransform().ChildCount(); ++i) {
            Engine::Transform* tip = panel->GetTransform().GetChild(i);
            Engine::Transform* label = tip->Find("Label");
            Ui::UILabel* text = label ? label->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
            if (text && !text->Text().empty())
                texts.push_back(text->Text());
        }
        return texts;
    }

    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }

    // Wired by address: a test may assign a new value to reset the recording, but the object
    // itself has to stay.
    RecordedRootHost m_Host;
    RecordedGuide m_Guide;
    std::optional<StrDictionaryProvider> m_SavedTexts;
    std::optional<LoadingChangeProvider> m_SavedLoading;
};

TEST_F(QORUiRootTest, TheTableHolds55DistinctTopicsAndEveryRowIsSubscribedAtStart)
{
    const auto table = QORUiRoot::TopicTable();
    ASSERT_EQ(table.size(), 55u);
    std::set<std::pair<std::string_view, std::string_view>> keys;
    for (const RootTopic& row : table) {
        // emplace reports false for a pair that is already in the set, so a topic may occur twice
        // only in different groups.
        EXPECT_TRUE(keys.emplace(row.Topic, row.Group).second) << row.Group << "#" << row.Topic;
        EXPECT_FALSE(row.Handler.empty()) << row.Topic;
    }
    EXPECT_EQ(table.front().Topic, "ge_hero_blood");
    EXPECT_EQ(table.back().Topic, "ge_sync_single_battle_result");

    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    // The table's topics plus the three of scene entry and loading.
    EXPECT_EQ(root->ReceiptCount(), 58u);
    for (const RootTopic& row : table) {
        EXPECT_GE(Channel().SubscriberCount(std::string(row.Topic), std::string(row.Group)), 1)
            << row.Group << "#" << row.Topic;
    }
    EXPECT_EQ(m_Host.CacheInits, 1);
    EXPECT_EQ(Windows().RootWindow(), &root->GetGameObject());

    // The root goes, its subscriptions with it.
    Engine::DestroyNow(&root->GetGameObject());
    EXPECT_EQ(Channel().SubscriberCount(GfxTopics::GeScreenTipInvoke), 0);
}

TEST_F(QORUiRootTest, AStartWithoutItsPanelsIsReportedAndLeavesTheDefaultMode)
{
    // A preference for touch is stored first, so ending in joystick mode shows that the start
    // stopped before it reached the preference.
    Engine::Preferences::SetString(QORUiRoot::INPUT_MODE, QORUiRoot::INPUT_MODE_TOUCH);
    Engine::GameObject* object = Engine::CreateGameObject("BareRoot");
    object->GetTransform().SetParent(&UIRoot()->GetTransform());
    object->AddComponent<QORUiRoot>();
    // Start has not run yet: it comes with the next frame, so the log is emptied here to hold only
    // its lines.
    ClearLog();
    RunFrames(1);
    EXPECT_EQ(LogLinesWith("lacks the child DynamicWidget or ScreenTipPanel").size(), 1u);
    EXPECT_EQ(QORUiRoot::InputMode(), InputType::Joystick);
}

TEST_F(QORUiRootTest, AHudTopicReachesTheHudSideAndTheUnwiredHudSaysSoOnce)
{
    auto& null = static_cast<NullToolkitHudHandlers&>(IToolkitHudHandlers::Null());
    // The null handlers are shared by the whole process and warn once, so an earlier test could
    // have used up the warning. The reset at the end leaves it unused for the next one.
    null.ResetWarning();
    ASSERT_NE(MakeRoot(), nullptr);
    ClearLog();
    Channel().Publish(GfxTopics::GeHitcount, std::int32_t(3));
    Channel().Publish(GfxTopics::GeShowPalm, true);
    EXPECT_TRUE(null.Warned());
    EXPECT_EQ(LogLinesWith("IToolkitHudHandlers is not wired").size(), 1u);
    null.ResetWarning();
}

TEST_F(QORUiRootTest, TheStoredPreferenceGivesTheModeAndSettingTheModeLeavesItAlone)
{
    // A case without a stored value means that the key is absent, which is different from a key
    // that holds an empty string.
    struct Case {
        std::optional<std::string> stored;
        InputType expected;
    };
    // The match is exact, so lower case falls back to joystick like the empty text does.
    const Case cases[] = {
        {std::nullopt, InputType::Joystick},
        {"INPUT_MODE_TOUCH", InputType::Touch},
        {"INPUT_MODE_JOYSTICK", InputType::Joystick},
        {"input_mode_touch", InputType::Joystick},
        {"", InputType::Joystick},
    };
    for (const Case& c : cases) {
        Engine::Preferences::DeleteAll();
        if (c.stored)
            Engine::Preferences::SetString(QORUiRoot::INPUT_MODE, *c.stored);
        Switches() = RecordedInputSwitches();
        QORUiRoot* root = MakeRoot();
        ASSERT_NE(root, nullptr);
        const bool joystick = c.expected == InputType::Joystick;
        EXPECT_EQ(QORUiRoot::InputMode(), c.expected) << c.stored.value_or("(none)");
        EXPECT_EQ(Switches().JoyStick, joystick) << c.stored.value_or("(none)");
        EXPECT_EQ(Switches().Gesture, !joystick) << c.stored.value_or("(none)");
        Engine::DestroyNow(&root->GetGameObject());
    }

    // Setting the mode (the city's toggles) leaves the preference as it was.
    Engine::Preferences::DeleteAll();
    for (InputType mode : {InputType::Touch, InputType::Joystick, InputType::Touch}) {
        QORUiRoot::SetInputMode(mode);
        EXPECT_EQ(QORUiRoot::InputMode(), mode);
        // Reads the stored preferences again, so a write by SetInputMode would show up as a key.
        Engine::Preferences::Reload();
        EXPECT_FALSE(Engine::Preferences::HasKey(QORUiRoot::INPUT_MODE));
    }
    Engine::Preferences::SetString(QORUiRoot::INPUT_MODE, QORUiRoot::INPUT_MODE_JOYSTICK);
    QORUiRoot::SetInputMode(InputType::Touch);
    EXPECT_EQ(Engine::Preferences::GetString(QORUiRoot::INPUT_MODE), "INPUT_MODE_JOYSTICK");
}

TEST_F(QORUiRootTest, GesturesFollowTheFlagOnlyInTouchModeAndTheFightWindowIsNotNeeded)
{
    ASSERT_NE(MakeRoot(), nullptr);
    QORUiRoot::SetInputMode(InputType::Joystick);
    EXPECT_EQ(Switches().JoyStick, true);
    EXPECT_EQ(Switches().Gesture, false);
    // Enabling gestures has no effect while the joystick is the chosen mode; in touch mode the
    // same topic does switch them, as the false below shows.
    Channel().Publish(GfxTopics::SetGestureEnable, true);
    EXPECT_EQ(Switches().Gesture, false);

    QORUiRoot::SetInputMode(InputType::Touch);
    EXPECT_EQ(Switches().JoyStick, false);
    EXPECT_EQ(Switches().Gesture, true);
    Channel().Publish(GfxTopics::SetGestureEnable, false);
    EXPECT_EQ(Switches().Gesture, false);
}

TEST_F(QORUiRootTest, QueuedTipsShowOnePerSecondInArrivalOrderAndASumOfExactlyOneWaits)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    // Before any scene entry the pool is empty: the queue still drains.
    Channel().Publish(GfxTopics::GeScreenTipInvoke, std::string("early"), UIScreenTipPosEnum::AlignTop,
                      ScriptRuntime::Vector3());
    // 1.5 seconds is past the one-second step, so the step runs and takes the tip off the queue
    // though there is no pool to show it. It is lost and does not appear after the city is
    // entered.
    RunFrames(3, 0.5f);
    EXPECT_TRUE(root->InvokeList().empty());
    EXPECT_TRUE(ShownTips(*root).empty());

    root->EnterInScene(c_City);
    RunFrames(1, 1.5f);  // a step: the sum starts from 0
    for (int i = 1; i <= 5; ++i)
        Channel().Publish(GfxTopics::GeScreenTipInvoke, "tip " + std::to_string(i), UIScreenTipPosEnum::AlignNone,
                          ScriptRuntime::Vector3());
    std::vector<std::size_t> shown;
    // Halves and quarters are exact in binary, so two frames of 0.5 give exactly 1.0 and show
    // nothing; 0.25 more makes 1.25 and shows one tip. Each round notes the count before and after
    // that frame: 0 and 1, then 1 and 2, up to 4 and 5. The sixth round finds the queue empty and
    // notes 5 twice.
    for (int second = 0; second < 6; ++second) {
        RunFrames(1, 0.5f);
        RunFrames(1, 0.5f);  // exactly 1.0: not yet
        shown.push_back(ShownTips(*root).size());
        RunFrames(1, 0.25f);  // past it
        shown.push_back(ShownTips(*root).size());
        RunFrames(1, 0.0f);  // the step ran: the sum starts again
    }
    EXPECT_EQ(shown, (std::vector<std::size_t>{0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 5}));
    EXPECT_EQ(ShownTips(*root), (std::vector<std::string>{"tip 1", "tip 2", "tip 3", "tip 4", "tip 5"}));
}

TEST_F(QORUiRootTest, QueuedTipsKeepTheLatestOnesBeyondTheirCaps)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* Name;
        // Queue publishes one tip made from its number. Queued returns the root's own deque by
        // reference, so it is read as it is at the moment of the check.
        std::function<void(int)> Queue;
        std::function<const std::deque<std::string>&()> Queued;
        std::size_t Cap;
        std::string Prefix;  // of each tip's text, before its number
    };
    const Case cases[] = {
        {"screen tips",
         [this](int i) {
             Channel().Publish(GfxTopics::GeScreenTipInvoke, "tip " + std::to_string(i), UIScreenTipPosEnum::AlignNone,
                               ScriptRuntime::Vector3());
         },
         [root]() -> const std::deque<std::string>& { return root->InvokeList(); }, QORUiRoot::c_MaxQueuedScreenTips,
         "tip "},
        // Outside the city they wait for it, however long the battle takes.
        {"search-power tips",
         [this](int i) { Channel().Publish(GfxTopics::GeAddResearchPowerResult, std::int32_t(1), std::int32_t(i)); },
         [root]() -> const std::deque<std::string>& { return root->InvokeSearchPowerList(); },
         QORUiRoot::c_MaxQueuedSearchPowerTips, "Power +"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A long battle's worth waits whole.
        ASSERT_GE(c.Cap, 200u);
        // With a cap of 200, 205 tips are published, numbers 0 to 204. The screen tips lose 0 to
        // 4. A research-power result of 0 queues nothing, so that queue loses only 1 to 4; both
        // begin with 5 and end with 204. No frame runs meanwhile, so nothing is taken off by the
        // one-second step.
        const int total = static_cast<int>(c.Cap) + 5;
        for (int i = 0; i < total; ++i)
            c.Queue(i);
        ASSERT_EQ(c.Queued().size(), c.Cap);
        EXPECT_EQ(c.Queued().front(), c.Prefix + "5");
        EXPECT_EQ(c.Queued().back(), c.Prefix + std::to_string(total - 1));
    }
}

TEST_F(QORUiRootTest, SceneEntryByKind)
{
    struct Case {
        const char* name;
        int sceneId;
        int sceneType;       // m_SceneType after entry
        std::size_t tips;    // the screen-tip pool
        std::size_t damage;  // the ordinary damage pool
        std::vector<std::string> windows;
        std::size_t music;
        int storyInits;
    };
    const Case cases[] = {
        {"login", c_Select, 4, 0, 0, {"Connect", "LoginPrefab"}, 1, 0},
        {"main city", c_City, 0, 10, 0, {"CityPanel", "Connect"}, 1, 1},
        // A stage loads its own windows (its result windows), the kind stays.
        {"PvE", c_Stage, -1, 10, 20, {"Connect"}, 1, 0},
        {"PvP", c_Arena, 3, 10, 20, {"ArenaPanel", "Connect"}, 1, 0},
        {"no row", c_NoRow, -1, 0, 0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Windows, pools and recordings are shared by the rounds and outlive the root, so each
        // round empties them; pools only top up, and old objects would otherwise be counted again.
        Windows().UnLoadAllWindow();
        GameObjectManager::Instance().ClearAllObjectList();
        Recorder().Clear();
        // Assigned in place, so the address given to Wire stays valid while the recording starts
        // anew.
        m_Host = RecordedRootHost();
        QORUiRoot* root = MakeRoot();
        ASSERT_NE(root, nullptr);
        // Marker values: 7 must reach the host as the previous scene type, and the list and the
        // tavern total must be emptied, also when the scene has no row.
        root->SetSubSceneType(7);
        QORUiRoot::GfxUserInfoListForUI.push_back(GfxUserInfo());
        QORUiRoot::TotalTavernExp = 12;
        Channel().Publish(GfxTopics::GeEnterScene, c.sceneId);

        EXPECT_EQ(QORUiRoot::NowSceneID, c.sceneId);
        EXPECT_TRUE(QORUiRoot::GfxUserInfoListForUI.empty());
        EXPECT_EQ(QORUiRoot::TotalTavernExp, 0);
        EXPECT_EQ(m_Host.PrevSceneType, 7);
        EXPECT_EQ(root->SceneType(), c.sceneType);
        // The music count is 0 only for the scene without a row. Entry to a known scene sets the
        // sub-type back to -1; an unknown one leaves the 7.
        EXPECT_EQ(root->SubSceneType(), c.music ? -1 : 7);
        EXPECT_EQ(GameObjectManager::Instance().Count("ScreenTip"), c.tips);
        EXPECT_EQ(GameObjectManager::Instance().Count("AttackEffect"), c.damage);
        std::vector<std::string> loaded = Windows().LoadedNames();
        std::sort(loaded.begin(), loaded.end());
        EXPECT_EQ(loaded, c.windows);
        const auto music = Recorder().Of(GfxTopics::GeInitBackgroudMusic);
        ASSERT_EQ(music.size(), c.music);
        if (!music.empty()) {
            EXPECT_EQ(music.front()->Arg<std::int32_t>(0), c.sceneId);
        }
        EXPECT_EQ(m_Host.StoryInits, c.storyInits);
        // A root left alive would answer the next round's topic too, and the music event would be
        // counted twice.
        Engine::DestroyNow(&root->GetGameObject());
    }
}

TEST_F(QORUiRootTest, ASecondBattleTopsThePoolsUpInsteadOfAddingASet)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    // Adding a set each time would give 80 attack effects after four battles; topping up stays at
    // 20.
    for (int i = 0; i < 3; ++i)
        root->EnterInScene(c_Arena);
    root->EnterInScene(c_Stage);
    EXPECT_EQ(GameObjectManager::Instance().Count("AttackEffect"), 20u);
    EXPECT_EQ(GameObjectManager::Instance().Count("CriticalDamage"), 10u);
    EXPECT_EQ(GameObjectManager::Instance().Count("ScreenTip"), 10u);
    // The main city empties them and keeps the screen tips alone.
    root->EnterInScene(c_City);
    EXPECT_EQ(GameObjectManager::Instance().Count("AttackEffect"), 0u);
    EXPECT_EQ(GameObjectManager::Instance().Count("ScreenTip"), 10u);
}

TEST_F(QORUiRootTest, ASecondLoadingStartUnloadsAgainButMakesNoSecondScreen)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    root->EnterInScene(c_City);
    ASSERT_FALSE(Windows().LoadedNames().empty());
    QORUiRoot::SetInputMode(InputType::Joystick);
    Recorder().Clear();
    Channel().Publish(GfxTopics::GeLoadingStart);
    Engine::GameObject* screen = root->Loading();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->GetTransform().Parent(), &root->GetTransform());
    EXPECT_TRUE(Windows().LoadedNames().empty());
    EXPECT_EQ(m_Host.LoadingEnd, false);
    EXPECT_EQ(Switches().JoyStick, false);
    // "Connect" was there: its hint is told to go (queued for the bridge's tick).
    GfxSystem::Tick();
    EXPECT_EQ(Recorder().Of(GfxTopics::GeUiConnectHint).size(), 1u);

    // Scene entry during loading brings windows back; the second start must unload them again
    // although its screen is already there.
    root->EnterInScene(c_City);
    Channel().Publish(GfxTopics::GeLoadingStart);
    EXPECT_EQ(root->Loading(), screen);
    EXPECT_TRUE(Windows().LoadedNames().empty());
    int screens = 0;
    for (int i = 0; i < root->GetTransform().ChildCount(); ++i)
        screens += root->GetTransform().GetChild(i)->GetGameObject().Name().starts_with("Loading2");
    EXPECT_EQ(screens, 1);

    Channel().Publish(GfxTopics::GeLoadingFinish);
    // The root lets go of the screen at once, while the object itself may stay until its
    // count-downs end. The 40 frames of 0.25 add up to 10 seconds.
    EXPECT_EQ(root->Loading(), nullptr);
    // Told once, the one screen goes by itself within its count-downs: none
    // is left behind over the new scene.
    RunFrames(40, 0.25f);
    screens = 0;
    for (int i = 0; i < root->GetTransform().ChildCount(); ++i)
        screens += root->GetTransform().GetChild(i)->GetGameObject().Name().starts_with("Loading2");
    EXPECT_EQ(screens, 0);
}

TEST_F(QORUiRootTest, TheLoadingNoticeFallsBackFromTheSceneRowToTheRandomTextsToTheBuiltInOne)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    struct Case {
        const char* name;
        int curSceneId;
        bool notices;
        std::string expected;  // empty: one of 650 to 679
    };
    const Case cases[] = {
        {"the scene's row", c_Stage, true, "Stage tip"},
        {"a row whose text is empty", 3001, true, ""},
        {"no row", c_City, true, ""},
        {"no texts at all", c_City, false, "加载场景不耗流量"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadTexts(c.notices);
        m_Host.SceneId = c.curSceneId;
        // Forty rounds collect the different notices in a set. With a fixed text the set must end
        // with that one entry; with random ones it must hold more than one, and 40 equal draws out
        // of 30 texts are practically impossible.
        std::set<std::string> seen;
        for (int round = 0; round < 40; ++round) {
            Channel().Publish(GfxTopics::GeLoadingStart);
            seen.insert(LogicSystem::GetLoadingTip());
            Channel().Publish(GfxTopics::GeLoadingFinish);
            RunFrames(1);
        }
        if (!c.expected.empty()) {
            EXPECT_EQ(seen, std::set<std::string>{c.expected});
            continue;
        }
        for (const std::string& notice : seen) {
            ASSERT_TRUE(notice.starts_with("Notice ")) << notice;
            // "Notice " has seven characters, so the number starts at index 7: "Notice 663" gives
            // 663.
            const int id = std::stoi(notice.substr(7));
            EXPECT_GE(id, 650);
            EXPECT_LE(id, 679);
        }
        EXPECT_GT(seen.size(), 1u);
    }
}

TEST_F(QORUiRootTest, Prompts)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    // No pool yet: nothing shows.
    Channel().Publish(GfxTopics::GeScreenTipAligned, std::string("lost"), UIScreenTipPosEnum::AlignCenter,
                      ScriptRuntime::Vector3());
    EXPECT_TRUE(ShownTips(*root).empty());
    root->EnterInScene(c_City);

    Channel().Publish(GfxTopics::GeHighlightPrompt, std::string("high"));
    Channel().Publish(GfxTopics::GeScreenLongTip, std::int32_t(2001), std::int32_t(5));
    Channel().Publish(GfxTopics::GeRequestExpeditionFailure, static_cast<GeneralOperationResult>(3));
    Channel().Publish(GfxTopics::GeRequestExpeditionFailure, static_cast<GeneralOperationResult>(17));
    // Four publishes leave three tips: one of the two expedition codes has nothing to show.
    EXPECT_EQ(ShownTips(*root), (std::vector<std::string>{"high", "Long 5", "Matching"}));

    // An amount of 0 is dropped before the queue; an amount of 4 is put into text 1741 and gives
    // "Power +4".
    Channel().Publish(GfxTopics::GeAddResearchPowerResult, std::int32_t(1), std::int32_t(0));
    EXPECT_TRUE(root->InvokeSearchPowerList().empty());
    Channel().Publish(GfxTopics::GeAddResearchPowerResult, std::int32_t(1), std::int32_t(4));
    EXPECT_EQ(root->InvokeSearchPowerList(), (std::deque<std::string>{"Power +4"}));

    // A yes/no prompt without a callback shows nothing; with one, a prompt.
    Channel().Publish(GfxTopics::GeShowYesornot, std::string("Sure?"), std::string("Yes"), MyAction<bool>());
    EXPECT_EQ(root->GetGameObject().GetComponentsInChildren<YesOrNot>(true).size(), 0u);
    bool answer = false;
    Channel().Publish(GfxTopics::GeShowYesornot, std::string("Sure?"), std::string("Yes"),
                      MyAction<bool>([&](bool yes) { answer = yes; }));
    const auto prompts = root->GetGameObject().GetComponentsInChildren<YesOrNot>(true);
    ASSERT_EQ(prompts.size(), 1u);
    prompts.front()->Yes();
    EXPECT_TRUE(answer);

    // Dialogs in the toolkit layout and the hall layout.
    Recorder().Clear();
    Channel().Publish(GfxTopics::GeRequestDareResult, std::string("Ann"), static_cast<GeneralOperationResult>(21));
    Channel().Publish(GfxTopics::GeRequestDareResult, std::string("Ann"), static_cast<GeneralOperationResult>(0));
    Channel().Publish(GfxTopics::GeServerShutdown);
    const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    // All three requests open a dialog. Code 21 gives text 1202 with the name filled in; code 0
    // still opens one, with an empty message; the shutdown uses text 41.
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "Ann is busy");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "OK");
    EXPECT_EQ(dialogs[1]->Arg<std::string>(0), "");
    EXPECT_EQ(dialogs[2]->Arg<std::string>(0), "Shutdown");

    Recorder().Clear();
    // The dare itself goes to the hall's dialog topic, unlike its results. Argument 3 is the
    // callback for acceptance; calling it must send the challenger's name to the logic side.
    Channel().Publish(GfxTopics::GeRequestDare, std::string("Bob"));
    const auto dares = Recorder().Of(GfxTopics::GeShowDialogHall);
    ASSERT_EQ(dares.size(), 1u);
    EXPECT_EQ(dares[0]->Arg<ConfirmType>(0), ConfirmType::Sure);
    EXPECT_EQ(dares[0]->Arg<std::string>(1), "Bob dares you");
    dares[0]->Arg<MyAction<>>(3)();
    const auto accepted = Recorder().Of(LogicTopics::GeAcceptedDare);
    ASSERT_EQ(accepted.size(), 1u);
    EXPECT_EQ(accepted[0]->Arg<std::string>(0), "Bob");

    // Any button of the exception dialog asks for the main city.
    for (std::int32_t button : {0, 1, 2}) {
        Recorder().Clear();
        Channel().Publish(GfxTopics::GeShowExceptionDialog, std::string("Oops"), std::string("A"), std::any(),
                          std::any(), false);
        const auto shown = Recorder().Of(GfxTopics::GeShowDialog);
        ASSERT_EQ(shown.size(), 1u);
        shown[0]->Arg<MyAction<std::int32_t>>(4)(button);
        EXPECT_EQ(Recorder().Of(LogicTopics::GeReturnMaincity).size(), 1u) << button;
    }
}

TEST_F(QORUiRootTest, ReturnToLoginRestartsOnceAFrameWithTheHallAskingToo)
{
    RestartCounter* game = MakeGameRoot();
    ASSERT_NE(MakeRoot(), nullptr);
    Recorder().Clear();
    // A second subscriber, as the hall's routing is.
    ScopedReceipts hall;
    hall.Add(Channel(),
             Channel().Subscribe(GfxTopics::GeReturnLogin, MyAction<>([] {
                                     Engine::GameObject::FindActive("GfxGameRoot")->SendMessage("RestartLocgic");
                                 })));
    // The root and the hall both answer this topic in the same frame, which sends the message
    // twice. The counter lets the first through, so one restart and one scene change remain.
    Channel().Publish(GfxTopics::GeReturnLogin);
    EXPECT_EQ(game->Restarts, 1);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeScene).size(), 1u);
}

TEST_F(QORUiRootTest, EnteringTheCityReportsTheFrameRateWithTheDeviceModelAfterFourSeconds)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    // Set at the root's start from the engine's device.
    EXPECT_EQ(NormLog::Instance().Info().hardwarename, Engine::Device::DeviceModel());
    for (const std::string& hardware : {std::string("Model X"), std::string()}) {
        SCOPED_TRACE(hardware);
        NormLog::Instance().Info().hardwarename = hardware;
        Recorder().Clear();
        Channel().Publish(GfxTopics::GeEnterCity);
        // 38 frames of 0.1 make 3.8 seconds, short of the four; four more make 4.2. The margins on
        // both sides keep float rounding out of the result.
        RunFrames(38, 0.1f);
        EXPECT_TRUE(Recorder().Of(LogicTopics::GeUploadFps).empty());
        RunFrames(4, 0.1f);
        const auto reports = Recorder().Of(LogicTopics::GeUploadFps);
        // An empty device name sends no report at all.
        ASSERT_EQ(reports.size(), hardware.empty() ? 0u : 1u);
        if (!reports.empty()) {
            EXPECT_EQ(reports[0]->Arg<std::string>(0), "CityFPS:30.0");
            EXPECT_EQ(reports[0]->Arg<std::string>(1), hardware);
        }
    }
    // NormLog is a singleton, so the name must not stay as the loop left it.
    NormLog::Instance().Info().hardwarename = "null";
}

TEST_F(QORUiRootTest, TheNewbieGuideTriggersAndTheStaminaSync)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    root->EnterInScene(c_City);
    // Entry leaves the guide marked as not started; it is started, with one main-city trigger,
    // within the next second.
    EXPECT_EQ(m_Guide.Started, false);
    RunFrames(10, 0.1f);
    EXPECT_EQ(m_Guide.Started, true);
    EXPECT_EQ(m_Guide.Triggers, (std::vector<std::int32_t>{c_NewbieGuideTriggerMainCity}));
    Channel().Publish(GfxTopics::GeShowNewbieguide, std::vector<std::int32_t>{3, 4});
    EXPECT_EQ(m_Guide.Guides, (std::vector<std::vector<std::int32_t>>{{3, 4}}));
    root->EnterInScene(c_Select);
    EXPECT_EQ(m_Guide.Resets, 1);

    // The lowest float stands for a time that has not been set, as 0 could be a real game time.
    EXPECT_EQ(QORUiRoot::m_RestaminaStartTime, std::numeric_limits<float>::lowest());
    Channel().Publish(GfxTopics::GeRestaminaTime);
    EXPECT_EQ(QORUiRoot::m_RestaminaStartTime, Engine::Time::GameTime());
}

TEST_F(QORUiRootTest, ANoticeOfTheLobbyRunsOnTheRootsScrollingBar)
{
    QORUiRoot* root = MakeRoot();
    ASSERT_NE(root, nullptr);
    RunFrames(1);
    Engine::Transform* label = root->GetTransform().Find("ScreenScrollTip/Label");
    ASSERT_NE(label, nullptr) << "the root has no scrolling notice bar";
    // What the lobby client publishes for a pushed notice: its text and roll count.
    Channel().Publish(GfxTopics::GeNotice, std::string("Maintenance at noon"), std::int32_t{2});
    // The text is read right after the publish, without a frame, so the bar must show the notice
    // at once. ActiveInHierarchy covers the label's parents too.
    ASSERT_NE(label->GetGameObject().GetComponent<Ui::UILabel>(), nullptr);
    EXPECT_EQ(label->GetGameObject().GetComponent<Ui::UILabel>()->Text(), "Maintenance at noon");
    EXPECT_TRUE(label->GetGameObject().ActiveInHierarchy());
}

TEST_F(QORUiRootTest, TheTemplatesHoldEveryPathTheRootAndItsWidgetsLookUp)
{
    // Compared with an empty list and not by empty(), so a failure prints the paths that are
    // missing.
    EXPECT_EQ(CheckWindowTemplate<UIConnect>("UI/Common/Connect"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIScreenTip>("UI/Common/ScreenTip"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<YesOrNot>("UI/ConfirmDlg/ConfirmDlg"), std::vector<std::string>{});
    struct Path {
        const char* templatePath;
        const char* path;
        const char* component;  // empty: any object
    };
    const Path paths[] = {
        {"UI/QORUiRoot", "", "QORUiRoot"},
        {"UI/QORUiRoot", "DynamicWidget", ""},
        {"UI/QORUiRoot", "ScreenTipPanel", ""},
        {"UI/QORUiRoot", "PanelCreateUser", ""},
        {"UI/QORUiRoot", "ScreenScrollTip", "ScreenScrollTip"},
        {"Loading/Loading2", "DarkBack/Back", "UITexture"},
        {"Loading/Loading2", "ProgressBar", "LoadingProgressBar"},
        {"Loading/Loading2", "ProgressBar/Tip", "UILabel"},
        {"UI/Common/Connect", "", "UIConnect"},
        {"UI/Common/ScreenTip", "", "UIScreenTip"},
    };
    for (const Path& p : paths) {
        Engine::GameObject* copy = LoadTemplate(p.templatePath);
        ASSERT_NE(copy, nullptr) << p.templatePath;
        // An empty path means the template's own top object; Find is only used for a path below
        // it.
        Engine::Transform* node = *p.path ? copy->GetTransform().Find(p.path) : &copy->GetTransform();
        ASSERT_NE(node, nullptr) << p.templatePath << ": " << p.path;
        if (*p.component) {
            EXPECT_NE(node->GetGameObject().GetComponent(p.component), nullptr)
                << p.templatePath << ": " << p.path << " (" << p.component << ")";
        }
        Engine::DestroyNow(copy);
    }
}

// ---- The connection and wait hint ----

class UIConnectTest : public QORUiRootTest {
protected:
    // Entering the city is what loads the Connect window, since its row lists that scene group;
    // before it there is nothing to look up. The recorder is emptied last, so tests do not see the
    // events of this set-up.
    void SetUp() override
    {
        QORUiRootTest::SetUp();
        m_Root = MakeRoot();
        ASSERT_NE(m_Root, nullptr);
        m_Game = MakeGameRoot();
        m_Root->EnterInScene(c_City);
        Engine::GameObject* window = Windows().GetWindowGoByName("Connect");
        ASSERT_NE(window, nullptr);
        m_Connect = window->GetComponent<UIConnect>();
        ASSERT_NE(m_Connect, nullptr);
        Recorder().Clear();
    }

    bool Shown() { return Windows().IsWindowVisible("Connect"); }
    std::string Message() const
    {
        // A missing label gives a text that matches no expected message, so the test fails on the
        // comparison and does not crash.
        Ui::UILabel* label = m_Connect->lblHintMsg.Resolve(*m_Connect);
        return label ? label->Text() : std::string("(no label)");
    }
    bool ConfirmShown() const
    {
        // Visible on screen needs active parents too, so a button in a hidden window counts as not
        // shown.
        Ui::UIButton* button = m_Connect->btnConfirm.Resolve(*m_Connect);
        return button && button->GetGameObject().ActiveInHierarchy();
    }
    void Click()
    {
        Ui::UIButton* button = m_Connect->btnConfirm.Resolve(*m_Connect);
        ASSERT_NE(button, nullptr);
        button->OnClick();
    }
    // Frames of 0.1 s.
    void Seconds(float seconds) { RunFrames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    QORUiRoot* m_Root = nullptr;
    RestartCounter* m_Game = nullptr;
    UIConnect* m_Connect = nullptr;
};

TEST_F(UIConnectTest, ARequestWaitWithoutAnswerEndsOnText16AndConfirmRestartsOnce)
{
    // The hall's global routing listens to the restart topic too.
    UIGlobalEventManager::Instance().InitUIGlobalEvent();
    // The first flag picks a scene change (true) or a reconnection (false), the second shows or
    // hides the hint.
    Channel().Publish(GfxTopics::GeUiConnectHint, false, true);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(m_Connect->Mode(), UIConnectEnumType::Reconnect);
    EXPECT_EQ(Message(), "Waiting");
    EXPECT_EQ(Switches().JoyStick, false);
    // The limit lies between 9.5 and 10.5 seconds. The second hint comes at 9.5; had it restarted
    // the countdown, the message would still be "Waiting" one second later.
    Seconds(9.5f);
    EXPECT_EQ(Message(), "Waiting");
    EXPECT_FALSE(ConfirmShown());
    // A second request's hint neither restarts the countdown nor changes the mode.
    Channel().Publish(GfxTopics::GeUiConnectHint, true, true);
    EXPECT_EQ(m_Connect->Mode(), UIConnectEnumType::Reconnect);
    Seconds(1.0f);
    EXPECT_EQ(Message(), "No answer");
    EXPECT_TRUE(ConfirmShown());

    Click();
    EXPECT_EQ(m_Game->Restarts, 1);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeScene).size(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeScene).front()->Arg<std::int32_t>(0), 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_Connect->Mode(), UIConnectEnumType::None);
    UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
}

TEST_F(UIConnectTest, Modes)
{
    struct Case {
        const char* name;
        // The start function opens the hint, seconds is the time that then passes, and the other
        // fields are the state expected at that moment. loginCalls counts the callback up to then,
        // before any hide.
        std::function<void(GfxEventChannel&)> start;
        float seconds;
        UIConnectEnumType mode;
        std::string message;
        bool confirm;
        int loginCalls;
    };
    // The scene change is the one case that calls the login back by itself, on running out; in the
    // others the call comes with the hide. The plain kind ignores the 3 seconds it is given and
    // still waits at 10 and at 30, while the kind None is over at 3.2.
    const Case cases[] = {
        {"a scene change that runs out", [](GfxEventChannel& c) { c.Publish(GfxTopics::GeUiConnectHint, true, true); },
         10.5f, UIConnectEnumType::ChangeScene, "Timed out", true, 1},
        {"a wait hint during a reconnection replaces it and still spins at 30 s",
         [](GfxEventChannel& c) {
             // The wait hint comes second and wins: the mode becomes Default, which no longer has
             // the reconnection's limit of about 10 seconds.
             c.Publish(GfxTopics::GeUiConnectHint, false, true);
             c.Publish(GfxTopics::GeWaitHint, true);
         },
         30.0f, UIConnectEnumType::Default, "Waiting", false, 0},
        {"a timed wait of 3 s",
         [](GfxEventChannel& c) { c.Publish(GfxTopics::GeConnectHint, UIConnectEnumType::None, true, 3.0f); }, 3.2f,
         UIConnectEnumType::None, "Timed out", true, 0},
        {"a timed wait still running",
         [](GfxEventChannel& c) { c.Publish(GfxTopics::GeConnectHint, UIConnectEnumType::None, true, 3.0f); }, 2.5f,
         UIConnectEnumType::None, "Waiting", false, 0},
        {"a timed wait of the plain kind keeps the plain limit, not its duration",
         [](GfxEventChannel& c) { c.Publish(GfxTopics::GeConnectHint, UIConnectEnumType::Default, true, 3.0f); }, 10.0f,
         UIConnectEnumType::Default, "Waiting", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Counter and delegate are new in each round, because a hide uses the delegate up: it is
        // called once and not again until it is set.
        int loginCalls = 0;
        UIConnect::UILoginConnectResultDelegate = MyAction<>([&] { ++loginCalls; });
        c.start(Channel());
        EXPECT_TRUE(Shown());
        Seconds(c.seconds);
        EXPECT_EQ(m_Connect->Mode(), c.mode);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(ConfirmShown(), c.confirm);
        EXPECT_EQ(loginCalls, c.loginCalls);
        // A hide calls the login callback once at most, then none.
        Channel().Publish(GfxTopics::GeUiConnectHint, false, false);
        Channel().Publish(GfxTopics::GeUiConnectHint, false, false);
        EXPECT_EQ(loginCalls, 1);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(m_Connect->Mode(), UIConnectEnumType::None);
        EXPECT_EQ(Switches().JoyStick, true);
    }
    EXPECT_EQ(m_Game->Restarts, 0);
}

TEST_F(UIConnectTest, ConfirmingATimedOutSceneChangeOnlyHides)
{
    Channel().Publish(GfxTopics::GeUiConnectHint, true, true);
    Seconds(10.5f);
    ASSERT_TRUE(ConfirmShown());
    // The same button restarts the game after a reconnection; after a scene change it only closes
    // the hint.
    Click();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(m_Connect->Mode(), UIConnectEnumType::None);
    EXPECT_EQ(m_Game->Restarts, 0);
}

TEST_F(UIConnectTest, AFailedRequestEndsARequestsWaitOnly)
{
    struct Case {
        const char* Name;
        std::function<void()> Begin;
        bool ShownAfter;
    };
    const Case cases[] = {
        {"a request's wait", [this] { Channel().Publish(GfxTopics::GeWaitHint, true); }, false},
        {"a reconnection", [this] { Channel().Publish(GfxTopics::GeUiConnectHint, false, true); }, true},
        {"a scene change",
         [this] { Channel().Publish(GfxTopics::GeConnectHint, UIConnectEnumType::ChangeScene, true, 5.0f); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Begin();
        ASSERT_TRUE(Shown());
        // A failed request ends the hint that GeWaitHint opened and leaves the other two kinds up.
        // The joystick follows: it is on again only where the hint has gone.
        Channel().Publish(GfxTopics::GeLobbyRequestFailed, std::int32_t(38));
        EXPECT_EQ(Shown(), c.ShownAfter);
        EXPECT_EQ(Switches().JoyStick, !c.ShownAfter);
        Channel().Publish(GfxTopics::GeUiConnectHint, false, false);
        ASSERT_FALSE(Shown());
    }
}

// A challenger's name comes from another player: in both dare dialogs its
// markup prints as typed, beside the dictionary's own codes.
TEST_F(UIConnectTest, AChallengersNameInTheDareDialogsPrintsAsTyped)
{
    // The toolkit dialog is reached through this routing; without it the publish below opens no
    // window.
    UIGlobalEventManager::Instance().InitUIGlobalEvent();
    struct Case {
        std::string Name;
        int Result;
        std::string Printed;
    };
    const Case cases[] = {
        {"[ff0000]Ann[-]", 21, "[ff0000]Ann[-] is busy"},
        {"[b][url=x]Ann", 3, "[b][url=x]Ann is locked"},
        {"[[]Ann[c]", 15, "[[]Ann[c] cools down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialog::ClearQueue();
        Channel().Publish(GfxTopics::GeRequestDareResult, c.Name, static_cast<GeneralOperationResult>(c.Result));
        Engine::GameObject* dialog = Windows().GetWindowGoByName("Dialog");
        ASSERT_NE(dialog, nullptr);
        Engine::Transform* label = dialog->GetTransform().Find("Sprite/Label");
        ASSERT_NE(label, nullptr);
        // PrintedText is what remains after markup is read. For code 3 the dictionary's own colour
        // codes vanish, while "[b][url=x]" from the name stays: the name must be made literal
        // before it is put into the text.
        EXPECT_EQ(label->GetGameObject().GetComponent<Ui::UILabel>()->PrintedText(), c.Printed);
        dialog->GetTransform().Find("Sprite/Button0")->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
        RunFrames(1);
    }
    UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();

    // The hall's dialog reads the UI layer's markup.
    for (const std::string name : {"<color=red>Bob</color>", "<b>Bob", "<noparse>Bob"}) {
        SCOPED_TRACE(name);
        Recorder().Clear();
        Channel().Publish(GfxTopics::GeRequestDare, name);
        const auto dares = Recorder().Of(GfxTopics::GeShowDialogHall);
        ASSERT_EQ(dares.size(), 1u);
        // Reading the markup away must leave the name whole, so the name has to be escaped for
        // this layer, where angle brackets and not square ones are markup.
        EXPECT_EQ(Ui::RichText::PlainText(dares[0]->Arg<std::string>(1)), name + " dares you");
        dares[0]->Arg<MyAction<>>(3)();
        const auto accepted = Recorder().Of(LogicTopics::GeAcceptedDare);
        ASSERT_EQ(accepted.size(), 1u);
        EXPECT_EQ(accepted[0]->Arg<std::string>(0), name) << "the lobby gets the name as it came";
    }
}

TEST_F(UIConnectTest, AShutdownDialogAnsweredOnButton0RestartsOnce)
{
    Dialog::ClearQueue();
    // The toolkit layout reaches the toolkit dialog through the hall's router.
    UIGlobalEventManager::Instance().InitUIGlobalEvent();
    Channel().Publish(GfxTopics::GeServerShutdown);
    Engine::GameObject* dialog = Windows().GetWindowGoByName("Dialog");
    ASSERT_NE(dialog, nullptr);
    Engine::Transform* button = dialog->GetTransform().Find("Sprite/Button0");
    ASSERT_NE(button, nullptr);
    button->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    RunFrames(1);
    // The hall's routing is subscribed while the button is pressed, so this also shows that the
    // hall adds no second restart.
    EXPECT_EQ(m_Game->Restarts, 1);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeScene).size(), 1u);
    // The routing is a singleton; left subscribed it would go on answering in later tests.
    UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
}

}
}
