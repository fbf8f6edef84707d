// The toolkit window root's flows driven by injected input only: the
// connection hint that runs out and is confirmed by a click, the input mode
// toggled by the keyboard test input's key and kept across a reload of the
// engine's preferences, and the shutdown dialog answered by a click.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "../Support/WindowDriver.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Preferences.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UIButton.h"
#include "ToolkitFixture.h"
#include "frontend/Interfaces/INewbieGuide.h"
#include "frontend/Interfaces/IToolkitRootHost.h"
#include "frontend/LoadingWidgets.h"
#include "frontend/hallui/UIGlobalEventManager.h"
#include "frontend/input/binding/SkillInputSink.h"
#include "frontend/input/binding/TestSkillInput.h"
#include "frontend/toolkitui/Dialog.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIConnect.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Stands in for the root object: counts the restarts it is asked for, one a
// frame as the real one runs them.
class FlowRestartCounter : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods)
    {
        // Calls by name reach the method only under this exact string, so the odd spelling has to
        // stay the same here as in whatever sends it.
        methods.Add("RestartLocgic", &FlowRestartCounter::RestartLocgic);
    }
    void RestartLocgic()
    {
        const int frame = Engine::Time::FrameCount();
        // Three calls in one frame count as one restart and publish one event; a call in the next
        // frame counts again. The start value -1 lets the very first call through.
        if (frame == m_LastFrame)
            return;
        m_LastFrame = frame;
        ++Restarts;
        // The argument is typed as std::int32_t because the connection test reads it back with
        // Arg<std::int32_t>(0).
        LogicSystem::PublishLogicEvent(LogicTopics::GeChangeScene, std::int32_t(0));
    }
    int Restarts = 0;

private:
    int m_LastFrame = -1;
};

// Answers the toolkit root with fixed values and ignores what it is told, so no real game state
// takes part in these flows.
class FlowRootHost final : public IToolkitRootHost {
public:
    void InitUiDataCache() override { }
    void SetPrevSceneType(std::int32_t) override { }
    void SetLoadingEnd(bool) override { }
    std::int32_t CurSceneId() const override { return 0; }
    void InitStoryDlg() override { }
    std::string CityFps() const override { return "CityFPS:30.0"; }
};

class FlowGuide final : public INewbieGuide {
public:
    void SetBeginnerGuiderStarted(bool) override { }
    void TriggerNewbieGuide(std::int32_t, Engine::GameObject&) override { }
    void ResetLocalTriggerData() override { }
    void DoInitGuid(Engine::GameObject&, const std::vector<std::int32_t>&) override { }
};

// Only the control mode matters here.
class ModeSkills final : public SkillInputSink {
public:
    void PushSkill(Engine::GameObject*, SkillCategory, const Engine::Vector3&) override { }
    void BreakSkill(Engine::GameObject*, SkillCategory) override { }
    void StartAttack(Engine::GameObject*, const Engine::Vector3&) override { }
    void StopAttack(Engine::GameObject*) override { }
    void PushEquipSkill(Engine::GameObject*, int) override { }
    void BreakEquipSkill(Engine::GameObject*, int) override { }
    // Keeps each change in call order, true for touch and false for joystick, so a test can check
    // both how many there were and their sequence.
    void ChangeSkillControlMode(Engine::GameObject*, bool touch) override { Modes.push_back(touch); }
    std::vector<bool> Modes;
};

// Cells are parted by tabs and a run of tabs stands for empty cells, so adding or dropping one tab
// shifts all later cells of that row.
constexpr const char* c_Rows = "1\tScreenTip\tUI/Common/ScreenTip\t\t\t\t\t\t\t\t-1\t\t\n"
                               "9\tConnect\tUI/Common/Connect\t\t\t\t\t\t\t\t0\t0,1,3,4\t\n"
                               "10\tDialog\tUI/Common/Dialog\t\t\t\t\t\ttrue\t\t-1\t\t\n"
                               "12\tCityPanel\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t1\t1\t\n";
// Has to match the Id of the one scene row that SetUp loads, since SetUp enters this scene.
constexpr int c_City = 1;

// Builds the full path from the topmost ancestor down by putting each parent's name in front:
// Button0 under Sprite under Dialog gives a path ending in "Dialog/Sprite/Button0". Siblings with
// equal names get equal paths.
std::string PathOf(const Engine::GameObject& object)
{
    std::string path = object.Name();
    for (const Engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent())
        path = up->GetGameObject().Name() + "/" + path;
    return path;
}

class RootInputFlowTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // The dialog stands at depth -1000 in front of the windows: the camera
        // stands well behind it (an orthographic view, the screen points stay).
        // A window the manager places lies in the camera's own plane, so the
        // view starts a little behind it, as a toolkit camera's does.
        UICameraObject()->GetTransform().SetLocalPosition({0.0f, 0.0f, -5000.0f});
        UICameraObject()->GetComponent<Engine::Camera>()->SetNearClipPlane(-10.0f);
        // By the depths above, the dialog lies 4000 units ahead of the camera (-1000 against
        // -5000), well inside this range.
        UICameraObject()->GetComponent<Engine::Camera>()->SetFarClipPlane(10000.0f);
        Engine::ComponentRegistry::Register<FlowRestartCounter>("FlowRestartCounter");
        RegisterLoadingWidgets();
        // Class state, the connect delegate and the dialog queue are static and outlive a test, so
        // they are cleared both here and in TearDown.
        QORUiRoot::ResetClassState();
        UIConnect::ClearDelegate();
        Dialog::ClearQueue();
        UseRows(c_Rows);
        SceneConfigProvider::Instance().Reset();
        std::istringstream scenes("Id\tName\tType\n1\tCity\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        // The shared dictionary is moved aside for TearDown to put back. A moved-from object has
        // no specified content, hence the fresh provider assigned next.
        m_SavedTexts.emplace(std::move(StrDictionaryProvider::Instance()));
        StrDictionaryProvider::Instance() = StrDictionaryProvider();
        std::istringstream texts("Id\tString\n4\tOK\n15\tWaiting\n16\tNo answer\n21\tTimed out\n41\tShutdown\n");
        StrDictionaryProvider::Instance().Load(&texts);
        Environment::Instance().ToolkitRootHost.Wire(&m_Host);
        Environment::Instance().NewbieGuide.Wire(&m_Guide);
        // The hall's global routing listens to the restart topics too.
        UIGlobalEventManager::Instance().InitUIGlobalEvent();

        auto original = Engine::Resources::Load<Engine::ObjectTemplate>("UI/QORUiRoot");
        // A fatal failure here skips the test body, but gtest still runs TearDown, which
        // dereferences m_SavedTexts; the texts are therefore saved before this point.
        ASSERT_NE(original, nullptr);
        m_Root = Engine::Instantiate(*original, &UIRoot()->GetTransform())->GetComponent<QORUiRoot>();
        ASSERT_NE(m_Root, nullptr);
        RunFrames(1);
        m_Game = Engine::CreateGameObject("GfxGameRoot")->AddComponent<FlowRestartCounter>();
        m_Root->EnterInScene(c_City);
        RunFrames(1);
        // Drops the events of start-up and scene entry, so that SceneChanges() counts only what
        // the test itself causes.
        Recorder().Clear();
    }
    void TearDown() override
    {
        UIGlobalEventManager::Instance().UnSubscribeUIGlobalEvent();
        GlobalVariables::Instance().SetIsDebug(false);
        // The sink is a local of the test body and is already gone when TearDown runs, so the
        // global pointer must not keep its address.
        SkillInputSink::SetCurrent(nullptr);
        UIConnect::ClearDelegate();
        Dialog::ClearQueue();
        QORUiRoot::ResetClassState();
        SceneConfigProvider::Instance().Reset();
        StrDictionaryProvider::Instance() = std::move(*m_SavedTexts);
        ToolkitFixture::TearDown();
        // Repeated because the base teardown runs after the first reset, and anything it changes
        // in the class state would carry over into the next test.
        QORUiRoot::ResetClassState();
    }
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    std::size_t SceneChanges() { return Recorder().Of(LogicTopics::GeChangeScene).size(); }

    FlowRootHost m_Host;
    FlowGuide m_Guide;
    // Empty until SetUp has moved the shared dictionary into it.
    std::optional<StrDictionaryProvider> m_SavedTexts;
    QORUiRoot* m_Root = nullptr;
    FlowRestartCounter* m_Game = nullptr;
    UiDriver m_Driver;
};

TEST_F(RootInputFlowTest, AConnectionHintThatRunsOutIsConfirmedByAClickAndRestartsOnce)
{
    Channel().Publish(GfxTopics::GeUiConnectHint, false, true);
    ASSERT_TRUE(Windows().IsWindowVisible("Connect"));
    UIConnect* connect = Windows().GetWindowGoByName("Connect")->GetComponent<UIConnect>();
    ASSERT_NE(connect, nullptr);
    // The button is resolved through the window's own field, so the click follows the template
    // wherever it places the control.
    Ui::UIButton* confirm = connect->btnConfirm.Resolve(*connect);
    ASSERT_NE(confirm, nullptr);
    // The wait has to outlast the hint's time limit, so that the click meets the run-out state and
    // not the waiting one.
    m_Driver.Wait(10.5);
    m_Driver.Click(PathOf(confirm->GetGameObject()));
    m_Driver.Frames(1);
    // The steps above are only queued; they are played here. At 0.1 s a frame, the wait of 10.5 s
    // takes about 105 frames.
    ASSERT_TRUE(RunPlan(m_Driver, 2000, 0.1f));
    EXPECT_EQ(m_Game->Restarts, 1);
    ASSERT_EQ(SceneChanges(), 1u);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeChangeScene).front()->Arg<std::int32_t>(0), 0);
    EXPECT_FALSE(Windows().IsWindowVisible("Connect"));
}

TEST_F(RootInputFlowTest, TheChangeInputKeyTogglesTheModeAndAReloadKeepsIt)
{
    ModeSkills skills;
    // Set before any key press, so that the sink hears every toggle of the loop.
    SkillInputSink::SetCurrent(&skills);
    GlobalVariables::Instance().SetIsDebug(true);
    Engine::GameObject* player = Engine::CreateGameObject("Player");
    auto info = std::make_shared<SharedGameObjectInfo>();
    info->m_ActorId = 1;
    // The same actor id, 1, ties the object, its shared info and the player mark together; the
    // object is remembered before the id is marked as the player's own.
    GfxSystem::Instance().Objects().RememberGameObject(1, player, info);
    GfxSystem::Instance().Objects().MarkPlayerSelf(1);
    GfxSystem::Tick();
    auto* keys = player->AddComponent<TestSkillInput>();
    // Fixes the starting mode, so the first press must give Touch. This call must leave no entry
    // in skills.Modes, as the check after the loop expects three entries for three presses.
    QORUiRoot::SetInputMode(InputType::Joystick);

    // Three presses go from Joystick to Touch, back, and to Touch again, which covers both
    // directions and a repeat.
    for (InputType expected : {InputType::Touch, InputType::Joystick, InputType::Touch}) {
        m_Driver.Key(keys->m_ChangeInput);
        m_Driver.Frames(1);
        ASSERT_TRUE(RunPlan(m_Driver));
        EXPECT_EQ(QORUiRoot::InputMode(), expected);
        // Read back as the next start reads it.
        Engine::Preferences::Reload();
        // Checks the raw stored string, then the mode parsed from it, then the live mode, so a
        // failure shows which of the three went wrong.
        EXPECT_EQ(Engine::Preferences::GetString(QORUiRoot::INPUT_MODE),
                  expected == InputType::Touch ? "INPUT_MODE_TOUCH" : "INPUT_MODE_JOYSTICK");
        EXPECT_EQ(QORUiRoot::StoredInputMode(), expected);
        EXPECT_EQ(QORUiRoot::InputMode(), expected) << "the reload keeps the mode";
    }
    EXPECT_EQ(skills.Modes, (std::vector<bool>{true, false, true}));

    // Outside debug mode the key does nothing.
    GlobalVariables::Instance().SetIsDebug(false);
    m_Driver.Key(keys->m_ChangeInput);
    m_Driver.Frames(1);
    ASSERT_TRUE(RunPlan(m_Driver));
    // The loop ended on Touch, so a press that still worked would show Joystick here and a fourth
    // entry in Modes.
    EXPECT_EQ(QORUiRoot::InputMode(), InputType::Touch);
    EXPECT_EQ(skills.Modes.size(), 3u);
}

TEST_F(RootInputFlowTest, AShutdownDialogAnsweredByAClickOnButton0RestartsOnce)
{
    Channel().Publish(GfxTopics::GeServerShutdown);
    // Gives the dialog a frame to come up before it is looked up by its window name.
    RunFrames(1);
    Engine::GameObject* dialog = Windows().GetWindowGoByName("Dialog");
    ASSERT_NE(dialog, nullptr);
    // The path is relative to the dialog; PathOf then turns the button found into the full path
    // that the driver clicks.
    Engine::Transform* button = dialog->GetTransform().Find("Sprite/Button0");
    ASSERT_NE(button, nullptr);
    m_Driver.Click(PathOf(button->GetGameObject()));
    m_Driver.Frames(2);
    ASSERT_TRUE(RunPlan(m_Driver));
    // One click must give one restart, although the hall's global routing is subscribed as well.
    EXPECT_EQ(m_Game->Restarts, 1);
    EXPECT_EQ(SceneChanges(), 1u);
}

}
}
