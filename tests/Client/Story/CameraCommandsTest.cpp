// The camera commands against a world with a recording root object: the
// message each form sends to the camera, and when it sends none.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "EngineMessageFixture.h"

namespace {

using namespace StoryTests;
using Texts = std::vector<std::string>;

// Runs camera commands as cases and compares the messages that reach the recording root object.
// RunCase returns the messages as texts, so an empty list means that the command sent nothing.
// Where a test has added characters or a view, it calls ClearReceived before the next case, which
// keeps messages of the setup out of the comparison. Log lines are checked beside the messages,
// since they show which target a command chose.
class CameraCommands : public EngineMessageFixture { };

// Puts the receiver in front as the recorder writes it: "CameraYaw(floats 0 0)" becomes
// "GfxGameRoot:CameraYaw(floats 0 0)".
std::string Root(const std::string& message) { return "GfxGameRoot:" + message; }

TEST_F(CameraCommands, EachFormSendsItsMessageWithTheValuesItLoaded)
{
    struct Case {
        const char* Line;
        Texts Expected;
        const char* Logged;  // a fragment of the Info line, or null for none
    };
    // For the look-at commands the number of parameters picks the target: three or more give a
    // point, one or two a unit id, none the player self. A unit without an NPC sends nothing. The
    // yaw, height, distance and enable commands send even when their count does not fit, with
    // unloaded values as zero, none or false: camerayaw(45) sends 0 and 0, not 45. Only the exact
    // text "true" enables a camera.
    const std::vector<Case> cases = {
        {"cameralookat(1.5, 2, 3);", {Root("CameraLookat(floats 1.5 2 3)")}, "CameraLookat:1.5 2 3"},
        {"cameralookat(1, 2, 3, 4);", {Root("CameraLookat(floats 1 2 3)")}, "CameraLookat:1 2 3"},
        // One or two parameters: a unit id, the second ignored.
        {"cameralookat(2);", {Root("CameraLookat(floats 5 0 6)")}, "CameraLookat:2(5 0 6)"},
        {"cameralookat(2, 9);", {Root("CameraLookat(floats 5 0 6)")}, "CameraLookat:2(5 0 6)"},
        {"cameralookat();", {Root("CameraLookat(floats 3 0 4)")}, "CameraLookat:playerself(3 0 4)"},
        {"cameralookat(77);", {}, nullptr},
        {"cameralookatimmediately(1, 2, 3);",
         {Root("CameraLookatImmediately(floats 1 2 3)")},
         "CameraLookatImmediately:1 2 3"},
        {"cameralookatimmediately(2);",
         {Root("CameraLookatImmediately(floats 5 0 6)")},
         "CameraLookatImmediately:2(5 0 6)"},
        {"cameralookatimmediately();",
         {Root("CameraLookatImmediately(floats 3 0 4)")},
         "CameraLookatImmediately:playerself(3 0 4)"},
        {"camerafollow(77);", {}, nullptr},
        // Smoothing times travel as whole milliseconds in float.
        {"camerayaw(45, 1500);", {Root("CameraYaw(floats 45 1500)")}, nullptr},
        {"camerayaw(45);", {Root("CameraYaw(floats 0 0)")}, nullptr},
        {"cameraheight(10, 200, 1.5);", {Root("CameraHeight(floats 10 200 1.5)")}, nullptr},
        {"cameraheight(10, 200, 1.5, 3);", {Root("CameraHeight(floats 10 200 0)")}, nullptr},
        {"cameraheight(10, 200);", {Root("CameraHeight(floats 10 200 0)")}, nullptr},
        {"cameraheight(10);", {Root("CameraHeight(floats 0 0 0)")}, nullptr},
        {"cameradistance(8, 300);", {Root("CameraDistance(floats 8 300)")}, nullptr},
        {"cameradistance(8);", {Root("CameraDistance(floats 0 0)")}, nullptr},
        {"cameraenable(\"Cam\", \"true\");", {Root("CameraEnable([s:Cam,true])")}, nullptr},
        {"cameraenable(\"Cam\", \"True\");", {Root("CameraEnable([s:Cam,false])")}, nullptr},
        {"cameraenable(\"Cam\", 1);", {Root("CameraEnable([s:Cam,false])")}, nullptr},
        {"cameraenable(\"Cam\");", {Root("CameraEnable([none,false])")}, nullptr},
    };
    std::vector<std::string> lines;
    for (const Case& c : cases)
        lines.push_back(c.Line);
    LoadCases(lines);
    // Two NPCs of unit 2: the camera takes the one added first.
    AddNpc(2);
    const int second = AddNpc(2);
    // Moves the second NPC away from the 5 0 6 that the table expects, so that picking the wrong
    // one of the two changes the message.
    World().Characters().GetCharacterById(second)->GetMovementStateInfo().SetPosition(9, 0, 9);
    AddPlayerSelf(false);
    ClearReceived();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].Line);
        // A new capture for each case, because two lines of the table log the same
        // "CameraLookat:2(5 0 6)" and a shared capture would count it twice.
        LogCapture log;
        EXPECT_EQ(RunCase(i), cases[i].Expected);
        if (cases[i].Logged != nullptr)
            EXPECT_EQ(log.CountContaining(cases[i].Logged), 1u);
        else
            EXPECT_EQ(log.CountContaining("Camera"), 0u);
    }
}

TEST_F(CameraCommands, FollowSendsTheGraphicsObjectIdOfTheFirstNpcsViewOrThePlayers)
{
    LoadCases({"camerafollow(2);", "camerafollowimmediately(2);", "camerafollow();", "camerafollowimmediately();"});
    const int first = AddNpc(2);
    AddNpc(2);
    // The id is given out when the view is made, so the expected text is built from the view
    // instead of a fixed number.
    const std::string npcActor = std::to_string(ActorOf(first));
    // No view of the player self yet: nothing to follow.
    AddPlayerSelf(false);
    ClearReceived();
    // The player self exists as a character here, but following needs the graphics object of a
    // view, so the command stays silent.
    EXPECT_EQ(RunCase(2), Texts{});
    EntityManager::Instance().CreatePlayerSelfView(1);
    const std::string selfActor = std::to_string(ActorOf(1));
    ClearReceived();

    LogCapture log;
    EXPECT_EQ(RunCase(0), (Texts{Root("CameraFollow(i:" + npcActor + ")")}));
    EXPECT_EQ(log.CountContaining("CameraFollow:" + npcActor), 1u);
    EXPECT_EQ(RunCase(1), (Texts{Root("CameraFollowImmediately(i:" + npcActor + ")")}));
    // The fragment with its colon keeps the two commands apart: "CameraFollow:" does not occur in
    // "CameraFollowImmediately:", although one capture spans all these runs.
    EXPECT_EQ(log.CountContaining("CameraFollowImmediately:" + npcActor), 1u);
    EXPECT_EQ(RunCase(2), (Texts{Root("CameraFollow(i:" + selfActor + ")")}));
    EXPECT_EQ(RunCase(3), (Texts{Root("CameraFollowImmediately(i:" + selfActor + ")")}));
}

TEST_F(CameraCommands, WithoutAPlayerSelfTheParameterlessFormsDoNothing)
{
    LoadCases({"cameralookat();", "cameralookatimmediately();", "camerafollow();"});
    // Without a player self there is no fallback to the origin: a message with zeros would fail
    // here just like a wrong target.
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RunCase(i), Texts{});
    }
}

TEST_F(CameraCommands, LookAtReadsThePositionWhenItRunsAndNamesNpcsOnly)
{
    LoadCases({"cameralookat($0);", "@@x = 1; cameralookat(@@x, 2, 3); @@after = 1;"});
    const int npc = AddNpc(1);
    // Set after the cases were loaded, so the expected -2 1 0.5 can only come from reading the
    // position when the command runs.
    World().Characters().GetCharacterById(npc)->GetMovementStateInfo().SetPosition(-2, 1, 0.5f);
    ClearReceived();
    EXPECT_EQ(RunCase(0, MakeArgs(1)), (Texts{Root("CameraLookat(floats -2 1 0.5)")}));
    // The player self has no unit of an NPC: a unit id names NPCs only.
    AddPlayerSelf(false);
    ClearReceived();
    EXPECT_EQ(RunCase(0, MakeArgs(0)), Texts{});
    // Variables bind before the command runs; the command finishes in its tick.
    EXPECT_EQ(RunCase(1), (Texts{Root("CameraLookat(floats 1 2 3)")}));
    EXPECT_TRUE(Global("@@after").IsInt());
}

}  // namespace
