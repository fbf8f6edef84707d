// The UI, message and event commands against a world with recording scene
// objects: what reaches the engine, the channels and the player control.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Story/ClientGmStorySystem.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Common/Foundation/GlobalVariables.h"
#include "EngineMessageFixture.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/Shader.h"

namespace {

using namespace StoryTests;
using Texts = std::vector<std::string>;

class UiCommands : public EngineMessageFixture {
protected:
    // These switches belong to process-wide singletons. Restoring them here and not in the test
    // bodies also covers a test that an ASSERT ends early. A debug flag left on, for instance,
    // would let guarded GM events through in a later test.
    void TearDown() override
    {
        GlobalVariables::Instance().SetIsDebug(false);
        // High definition is on unless the root object is told otherwise.
        GlobalVariables::Instance().SetIsHD(true);
        PlayerControl::Instance().SetEnableMoveInput(true);
        PlayerControl::Instance().SetEnableRotateInput(true);
        EngineMessageFixture::TearDown();
    }
    // Handlers on this channel run inside the publishing call, while those on the graphics channel
    // below wait for the engine frame. A test that checks the graphics channel therefore has to
    // let a frame run first.
    LogicEventChannel& LogicChannel() { return GfxSystem::EventChannelForLogic(); }
    GfxEventChannel& GfxChannel() { return GfxSystem::Instance().EventChannelForGfx(); }
};

// One story line and the messages it should deliver, written as object:message(argument). The
// prefixes i:, f:, u: and s: give the type of a value, square brackets mark an array, and "none"
// means the message came without an argument. An empty list means that no recorder received
// anything.
struct LineCase {
    const char* Line;
    Texts Expected;
};

// The commands compare their parameter with the text "false" and take whatever differs as on. That
// covers "False", the number 0 and, for showui, a missing parameter.
TEST_F(UiCommands, RootAndWallMessagesTakeOffOnlyFromTheExactTextFalse)
{
    AddRecorder("Wall");
    const std::vector<LineCase> cases = {
        {"showui(\"false\");", {"GfxGameRoot:ShowUi(false)"}},
        {"showui(\"False\");", {"GfxGameRoot:ShowUi(true)"}},
        {"showui(0);", {"GfxGameRoot:ShowUi(true)"}},
        {"showui();", {"GfxGameRoot:ShowUi(true)"}},
        {"showdlg(12);", {"GfxGameRoot:TriggerStory(i:12)"}},
        {"showdlg();", {"GfxGameRoot:TriggerStory(i:0)"}},
        {"startcountdown(30);", {"GfxGameRoot:StartCountDown(i:30)"}},
        {"showwall(\"Wall\", \"true\");", {"Wall:OpenDoor(none)"}},
        {"showwall(\"Wall\", \"false\");", {"Wall:CloseDoor(none)"}},
        {"showwall(\"Wall\", \"False\");", {"Wall:OpenDoor(none)"}},
        {"showwall(\"Wall\", 0);", {"Wall:OpenDoor(none)"}},
        // One parameter loads neither: the door message goes to no object of that name.
        {"showwall(\"Wall\");", {}},
    };
    std::vector<std::string> lines;
    for (const LineCase& c : cases)
        lines.push_back(c.Line);
    // Line i becomes the handler of the message "c" followed by i, so the lines must be loaded in
    // the order of the cases for RunCase(i) to match cases[i].
    LoadCases(lines);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Line);
        EXPECT_EQ(RunCase(i), cases[i].Expected);
    }
}

TEST_F(UiCommands, ShowDlgLogsTheDialogId)
{
    LoadCases({"showdlg(7);"});
    LogCapture log;
    RunCase(0);
    EXPECT_EQ(log.CountContaining("showdlg 7"), 1u);
}

// The number of values after the message name decides the form. A single value is passed bare, as
// in i:3, while none gives [] and two give [i:3,s:x]. The receiving object has to expect the
// matching form.
TEST_F(UiCommands, GraphicMessagesCarryOneValueItselfAndOtherCountsAsAnArray)
{
    // Both objects share a tag but not a name, so a message by name reaches A alone and a message
    // by tag reaches A and then B.
    AddRecorder("A")->SetTag("Enemy");
    AddRecorder("B")->SetTag("Enemy");
    const std::vector<LineCase> cases = {
        {"sendgfxmessage(\"A\", \"Hit\");", {"A:Hit([])"}},
        {"sendgfxmessage(\"A\", \"Hit\", 3);", {"A:Hit(i:3)"}},
        {"sendgfxmessage(\"A\", \"Hit\", 3, \"x\");", {"A:Hit([i:3,s:x])"}},
        {"sendgfxmessage(\"A\", \"Hit\", 1.5, 0xff);", {"A:Hit([f:1.5,u:255])"}},
        {"sendgfxmessage(\"A\", \"Hit\", $0);", {"A:Hit(i:41)"}},
        {"sendgfxmessage(\"Nobody\", \"Hit\", 1);", {}},
        // Too few to load the object and message names.
        {"sendgfxmessage(\"A\");", {}},
        {"sendgfxmessagewithtag(\"Enemy\", \"Hit\", 5);", {"A:Hit(i:5)", "B:Hit(i:5)"}},
        {"sendgfxmessagewithtag(\"Nobody\", \"Hit\", 5);", {}},
    };
    std::vector<std::string> lines;
    for (const LineCase& c : cases)
        lines.push_back(c.Line);
    LoadCases(lines);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Line);
        // The 41 is handed to each case, but just the line that uses $0 reads it.
        EXPECT_EQ(RunCase(i, MakeArgs(41)), cases[i].Expected);
    }
}

TEST_F(UiCommands, SendGfxMessageByIdReachesTheObjectOfTheCharactersViewOnly)
{
    LoadCases({"sendgfxmessagebyid($0, \"Hit\", 7);", "sendgfxmessagebyid(99999, \"Hit\", 8);"});
    const int npc = AddNpc(1);
    const int actor = ActorOf(npc);
    // Drops whatever the new character's view has sent so far, so that RunCase returns the
    // command's own message.
    ClearReceived();
    // The command takes a character id, while engine objects are stored under the id of the
    // character's view. Putting the recorder under that second id shows that the command
    // translates one into the other. The id 99999 has no character and so reaches nothing.
    GfxSystem::Instance().Objects().RememberGameObject(actor, AddRecorder("NpcActor"));
    EXPECT_EQ(RunCase(0, MakeArgs(npc)), (Texts{"NpcActor:Hit(i:7)"}));
    EXPECT_EQ(RunCase(1), Texts{});
}

TEST_F(UiCommands, LogicEventsRunAtOnceAndGraphicEventsInTheNextEngineFrame)
{
    std::vector<std::string> got;
    // The parameter types of the action must match the published values. An event whose arguments
    // do not fit skips the handler.
    LogicChannel().Subscribe("evt", "grp", MyAction<int, std::string>([&got](int a, std::string b) {
                                 got.push_back("logic " + std::to_string(a) + " " + b);
                             }));
    // One argument stays a one-element array: a list argument is not spread.
    GfxChannel().Subscribe("evt", "ui", MyAction<ObjectArray>([&got](ObjectArray list) {
                               got.push_back("gfx list of " + std::to_string(list.size()));
                           }));
    LoadCases({"publishlogicevent(\"evt\", \"grp\", 1, \"a\");",
               "publishgfxevent(\"evt\", \"ui\", stringlist(\"a b\"));", "publishfilterevent(\"evt\", \"grp\", $0);"});

    // Sent by hand because RunCase also runs the engine frame, which would hide the moment between
    // the world tick and the frame that this test looks at.
    Host().SendMessage("c0", ObjectArray{});
    TickWorld(1);
    EXPECT_EQ(got, (Texts{"logic 1 a"}));

    Host().SendMessage("c1", ObjectArray{});
    TickWorld(1);
    EXPECT_EQ(got.size(), 1u) << "graphic events wait for the engine frame";
    RunGfx();
    // The list made from "a b" has two entries and arrives whole as the handler's one parameter.
    // Had it been spread, the handler would have been offered two strings and would not have
    // fitted.
    EXPECT_EQ(got.back(), "gfx list of 2");

    // An argument array handed in by a message is the event's argument array.
    RunCase(2, MakeArgs(ObjectArray{std::any(2), std::any(std::string("b"))}));
    // Here the array is spread instead: 2 and "b" become the two parameters of the logic handler.
    EXPECT_EQ(got.back(), "logic 2 b");
}

TEST_F(UiCommands, AFilterEventWhoseValueIsNoArgumentArrayGoesWithoutArguments)
{
    int typedCalls = 0;
    int bareCalls = 0;
    // The two handlers tell an event without arguments from an event that was not published. The
    // first needs an int and must be skipped, the second takes nothing and must run.
    LogicChannel().Subscribe("typed", "grp", MyAction<int>([&typedCalls](int) { ++typedCalls; }));
    LogicChannel().Subscribe("bare", "grp", MyAction<>([&bareCalls] { ++bareCalls; }));
    LoadCases({"publishfilterevent(\"typed\", \"grp\", stringlist(\"1 2\"));",
               "publishfilterevent(\"bare\", \"grp\", 5);", "publishfilterevent(\"bare\", \"grp\");"});
    LogCapture log;
    RunCase(0);
    EXPECT_EQ(typedCalls, 0);
    // The handler that does not take the array is skipped with one line.
    EXPECT_EQ(log.CountContaining("PublishSubscribe.Publish(typed,grp) handler"), 1u);
    EXPECT_EQ(log.CountContaining("argument(s), skipped"), 1u);
    RunCase(1);
    // The value 5 is dropped, not passed on. With an argument the parameterless handler would not
    // have fitted, and the count would have stayed 0.
    EXPECT_EQ(bareCalls, 1);
    // Two parameters load nothing: an event without a name.
    RunCase(2);
    EXPECT_EQ(bareCalls, 1);
}

TEST_F(UiCommands, StoriesPublishLobbyRequestsButAGmRequestOnlyInDebugMode)
{
    // Reaches says whether the handler should run. A GM event is held back when its name, the
    // group "game" and debug mode being off come together; the cases change one of these at a
    // time.
    struct Case {
        const char* Name;
        const char* Line;
        bool Debug;
        bool Reaches;
    };
    const std::vector<Case> cases = {
        {"logic event, lobby", "publishlogicevent(\"req\", \"lobby\", 1);", false, true},
        {"logic event, lobby, debugging", "publishlogicevent(\"req\", \"lobby\", 1);", true, true},
        {"logic event, other group", "publishlogicevent(\"req\", \"hall\", 1);", false, true},
        {"filter event, lobby", "publishfilterevent(\"req\", \"lobby\", $0);", false, true},
        {"logic event, GM command", "publishlogicevent(\"ge_execcommand\", \"game\", 1);", false, false},
        {"logic event, GM command, debugging", "publishlogicevent(\"ge_execcommand\", \"game\", 1);", true, true},
        {"filter event, GM script", "publishfilterevent(\"ge_execscript\", \"game\", $0);", false, false},
        {"filter event, GM script, debugging", "publishfilterevent(\"ge_execscript\", \"game\", $0);", true, true},
        // Only the GM runner's events are guarded: the same name in another group is not one.
        {"logic event, GM command name, lobby", "publishlogicevent(\"ge_execcommand\", \"lobby\", 1);", false, true},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.Line);
    int reached = 0;
    const auto count = MyAction<int>([&reached](int) { ++reached; });
    // Subscribes a handler for each name and group used above, so a count of 0 can come from the
    // guard but not from a missing subscriber.
    for (const char* group : {"lobby", "hall"})
        LogicChannel().Subscribe("req", group, count);
    for (const char* evt : {"ge_execcommand", "ge_execscript"})
        LogicChannel().Subscribe(evt, "game", count);
    LogicChannel().Subscribe("ge_execcommand", "lobby", count);
    LoadCases(lines);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Name);
        GlobalVariables::Instance().SetIsDebug(cases[i].Debug);
        reached = 0;
        LogCapture log;
        // The argument array holds a single 1, which the filter events pass on through $0 and
        // which fits the int handler. The logic events carry their own literal 1 and ignore it.
        RunCase(i, MakeArgs(ObjectArray{std::any(1)}));
        EXPECT_EQ(reached, cases[i].Reaches ? 1 : 0);
        // A refused event must leave one log line and a delivered one none, so the refusal is told
        // apart from an event that was simply lost.
        EXPECT_EQ(log.CountContaining("outside debug mode"), cases[i].Reaches ? 0u : 1u);
    }
}

TEST_F(UiCommands, AGmScriptPublishesLobbyRequestsToo)
{
    int reached = 0;
    LogicChannel().Subscribe("req", "lobby", MyAction<int>([&reached](int) { ++reached; }));
    // No scene story publishes anything here, so the one call counted below must come from the GM
    // runner.
    LoadCases({});
    ClientGmStorySystem& gm = ClientGmStorySystem::Instance();
    gm.LoadStoryText(StartHandler("publishlogicevent(\"req\", \"lobby\", 3);"));
    gm.StartStory(1);
    // The GM runner is started and ticked directly. Debug mode is off, which shows that the lobby
    // group is open to it without that switch.
    gm.Tick();
    EXPECT_EQ(reached, 1);
}

TEST_F(UiCommands, StopCountDownPublishesItsEventOnTheGraphicsChannel)
{
    Watch(GfxTopics::GeStopCountdown);
    LoadCases({"stopcountdown();"});
    // The world tick publishes the event and the separate engine frame delivers it, so RunGfx is
    // the call that returns it, as topic/group.
    Host().SendMessage("c0", ObjectArray{});
    TickWorld(1);
    EXPECT_EQ(RunGfx(), (Texts{"ge_stop_countdown/ui"}));
}

TEST_F(UiCommands, LockFrameSetsTheEnginesTimeScaleInTheNextFrame)
{
    LoadCases({"lockframe(0.25);", "lockframe();"});
    RunCase(0);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.25f);
    RunCase(1);
    // Without a parameter the value is 0, not the normal scale of 1, so a bare lockframe() stops
    // scaled time.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
}

TEST_F(UiCommands, EnableInputSwitchesBothMoveAndTurnInput)
{
    // Before is the opposite of After in each case, so a command that leaves either switch
    // untouched fails. As with showui, the exact text "false" turns input off and other values, or
    // none, turn it on.
    struct Case {
        const char* Line;
        bool Before;
        bool After;
    };
    const std::vector<Case> cases = {
        {"enableinput(\"false\");", true, false}, {"enableinput(\"False\");", false, true},
        {"enableinput(\"true\");", false, true},  {"enableinput(0);", false, true},
        {"enableinput();", false, true},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.Line);
    LoadCases(lines);
    PlayerControl& control = PlayerControl::Instance();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Line);
        // Move and rotate input are separate switches. Both are preset so that a command changing
        // just one of them is caught.
        control.SetEnableMoveInput(cases[i].Before);
        control.SetEnableRotateInput(cases[i].Before);
        RunCase(i);
        EXPECT_EQ(control.EnableMoveInput(), cases[i].After);
        EXPECT_EQ(control.EnableRotateInput(), cases[i].After);
    }
}

TEST_F(UiCommands, HighlightPromptNeedsAPlayerSelfAndIgnoresItsFirstParameter)
{
    std::vector<std::string> prompts;
    GfxChannel().Subscribe(GfxTopics::GeHighlightPrompt,
                           MyAction<std::string>([&prompts](std::string text) { prompts.push_back(text); }));
    LoadCases({"highlightprompt(1, 5, \"a\", 2);", "highlightprompt(777, 5, \"a\", 2);"});
    // The same line is run before and after the player self exists, so the empty result comes from
    // the missing player and not from the line itself.
    RunCase(0);
    EXPECT_TRUE(prompts.empty()) << "no player self yet";
    AddPlayerSelf(false);
    RunCase(0);
    RunCase(1);
    ASSERT_EQ(prompts.size(), 2u);
    // The two lines differ in their first parameter alone, 1 against 777. Equal prompts show that
    // this value has no effect on the text.
    EXPECT_EQ(prompts[0], prompts[1]);
}

// A drawn model under the character's graphics object id, with one renderer.
Engine::MeshRenderer* AddModel(int actor)
{
    Engine::GameObject* obj = Engine::CreateGameObject("Model" + std::to_string(actor));
    auto* mesh = obj->AddComponent<Engine::MeshRenderer>();
    // The model starts with exactly one shared material. RimPower depends on this, since it takes
    // a second entry to be the blocked-object material.
    mesh->SetSharedMaterial(std::make_shared<Engine::Material>("Skin", "Mobile/Diffuse"));
    // Takes the place of whatever object was remembered under this id, so a model must be added
    // after its character's view exists.
    GfxSystem::Instance().Objects().RememberGameObject(actor, obj, std::make_shared<SharedGameObjectInfo>());
    return mesh;
}

// The rim power of the blocked-object material, -1 without one.
float RimPower(const Engine::MeshRenderer& mesh)
{
    // The -1 means that no material was added. It has to differ from 0, which is a real result
    // when the command runs with too few parameters.
    return mesh.SharedMaterials().size() == 2 ? mesh.SharedMaterials()[1]->GetFloat("_RimPower") : -1.0f;
}

TEST_F(UiCommands, SetBlockedShaderGivesFriendsTheFirstSetAndOthersTheSecondInHighDefinitionOnly)
{
    Engine::Shader::Register("QOR/Blocked");
    Engine::Shader::Register("QOR/NotBlocked");
    // The six parameters form two sets of three. The second value of a set is the rim power, so
    // 2.5 on a model shows the first set was used and 1.5 the second.
    LoadCases({"setblockedshader(0xff000080, 2.5, 0.3, 0x00ff00ff, 1.5, 1.0);"});
    MechaInfo* self = AddPlayerSelf(true);
    ASSERT_NE(self, nullptr);
    // The camp decides which set a character gets. The player and the first NPC share camp 3 and
    // count as friends, while the second NPC in camp 4 takes the other set.
    self->SetCampId(3);
    const int friendNpc = AddNpc(1);
    const int enemyNpc = AddNpc(2);
    World().Characters().GetCharacterById(friendNpc)->SetCampId(3);
    World().Characters().GetCharacterById(enemyNpc)->SetCampId(4);
    ClearReceived();
    Engine::MeshRenderer* selfModel = AddModel(ActorOf(1));
    Engine::MeshRenderer* friendModel = AddModel(ActorOf(friendNpc));
    Engine::MeshRenderer* enemyModel = AddModel(ActorOf(enemyNpc));

    // The run with high definition off has to come first. Afterwards the models carry the second
    // material, and the check for -1 could no longer tell whether this run had added it.
    GlobalVariables::Instance().SetIsHD(false);
    RunCase(0);
    EXPECT_EQ(RimPower(*selfModel), -1.0f) << "not in high definition";

    GlobalVariables::Instance().SetIsHD(true);
    RunCase(0);
    EXPECT_FLOAT_EQ(RimPower(*selfModel), 2.5f);
    EXPECT_FLOAT_EQ(RimPower(*friendModel), 2.5f);
    EXPECT_FLOAT_EQ(RimPower(*enemyModel), 1.5f);
}

TEST_F(UiCommands, SetBlockedShaderWithTooFewParametersUsesZeros)
{
    Engine::Shader::Register("QOR/Blocked");
    Engine::Shader::Register("QOR/NotBlocked");
    // One parameter short of six. None of the given values is used then, so the rim power comes
    // out as 0 and not as the 2.5 in the text.
    LoadCases({"setblockedshader(0xff000080, 2.5, 0.3, 0x00ff00ff, 1.5);"});
    AddPlayerSelf(true);
    ClearReceived();
    Engine::MeshRenderer* selfModel = AddModel(ActorOf(1));
    GlobalVariables::Instance().SetIsHD(true);
    RunCase(0);
    // The material is still added although its values are zeros. This has to be an ASSERT because
    // the check on _CutValue indexes the second entry directly.
    ASSERT_EQ(selfModel->SharedMaterials().size(), 2u);
    EXPECT_EQ(RimPower(*selfModel), 0.0f);
    EXPECT_EQ(selfModel->SharedMaterials()[1]->GetFloat("_CutValue"), 0.0f);
}

// A command that held its handler back would leave the marker after it unset when RunCase returns.
// Lines with missing parameters or unknown objects are included because they too must let the
// story go on.
TEST_F(UiCommands, EveryCommandFinishesInTheTickInWhichItRuns)
{
    const std::vector<std::string> lines = {
        "updatecoefficient(1, 2, \"x\", 4);",
        "setblockedshader(0xff0000ff, 1.5, 0.5, 0x00ff00ff, 2.5, 0.25);",
        "setblockedshader(1);",
        "lockframe(1.0);",
        "enableinput(\"true\");",
        "showui(\"true\");",
        "showwall(\"W\", \"true\");",
        "showdlg(1);",
        "startcountdown(3);",
        "highlightprompt(0, 1);",
        "publishfilterevent(\"e\", \"g\", 1);",
        "publishlogicevent(\"e\", \"g\");",
        "publishgfxevent(\"e\", \"g\");",
        "sendgfxmessage(\"o\", \"m\");",
        "sendgfxmessagewithtag(\"t\", \"m\");",
        "sendgfxmessagebyid(1, \"m\");",
        "stopcountdown();",
    };
    std::vector<std::string> withMarker;
    for (std::size_t i = 0; i < lines.size(); ++i)
        withMarker.push_back(lines[i] + "@@done = " + std::to_string(i) + ";");
    LoadCases(withMarker);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        RunCase(i);
        // Stops the test if the marker was not set, because AsInt below needs an integer.
        ASSERT_TRUE(Global("@@done").IsInt());
        EXPECT_EQ(Global("@@done").AsInt(), static_cast<int>(i));
    }
}

}  // namespace
