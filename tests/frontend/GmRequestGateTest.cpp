// Outside debug mode no story starts a GM command or script, by any path: a
// scene story's event, a running GM script's event, an event on the logic
// channel, or an engine message to the root object. In debug mode the same
// path runs the request, so each case walks a path that is really there.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../Client/Story/StoryFixture.h"
#include "../Common/Support/DataRoot.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Platform/Engine/Engine.h"
#include "frontend/GameLogic.h"

namespace {

using namespace StoryTests;

class GmRequestGate : public StoryFixture {
protected:
    void SetUp() override
    {
        StoryFixture::SetUp();
        Engine::Reset();
        GameLogic::CreateRoot();
        GfxSystem::SetLogicInvoker(&m_Logic);
        World().Init();
        m_Root = std::filesystem::temp_directory_path() / ("gm_gate_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_Root / "Public" / "Gm");
        std::ofstream(m_Root / "Public" / "Gm" / "ok.dsl") << "script(1){onmessage(\"start\"){@@ran = 1;};};";
        GlobalVariables::Instance().SetIsDevice(true);
    }
    void TearDown() override
    {
        GlobalVariables::Instance().SetIsDevice(false);
        GlobalVariables::Instance().SetIsDebug(false);
        GfxSystem::SetLogicInvoker(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(m_Root, ignored);
        StoryFixture::TearDown();
        Engine::Reset();
    }
    // Rounds of a world tick, the graphics side's queue and the logic thread's queue.
    void Run(int rounds)
    {
        for (int i = 0; i < rounds; ++i) {
            TickWorld(1);
            RunGfx();
            m_Logic.HandleActions(100);
        }
    }
    static bool GmRequestRan()
    {
        auto& globals = ClientGmStorySystem::Instance().GlobalVariables();
        auto it = globals.find("@@ran");
        return it != globals.end() && it->second.IsInt() && it->second.AsInt() == 1;
    }

    ClientAsyncActionProcessor m_Logic;
    std::filesystem::path m_Root;
};

TEST_F(GmRequestGate, NoStoryStartsAGmCommandOrScriptOutsideDebugMode)
{
    DataRoot root(m_Root.string());
    struct Request {
        const char* Event;
        const char* RootMethod;
        const char* Text;
    };
    const std::vector<Request> requests = {
        {"ge_execcommand", "OnExecCommand", "@@ran = 1"},
        {"ge_execscript", "OnExecScript", "ok.dsl"},
    };
    struct Path {
        const char* Name;
        // False where the debug run is left out (below).
        bool RunsInDebug;
        std::function<void(const Request&)> Start;
    };
    auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
    const std::vector<Path> paths = {
        {"scene story, logic event", true,
         [&](const Request& r) {
             ASSERT_TRUE(StartScene(
                 StartHandler("publishlogicevent(" + quoted(r.Event) + ", \"game\", " + quoted(r.Text) + ");")));
         }},
        {"scene story, filter event", true,
         [&](const Request& r) {
             ASSERT_TRUE(StartScene("story(1){onmessage(\"go\"){publishfilterevent(" + quoted(r.Event) +
                                    ", \"game\", $0);};};"));
             Host().SendMessage("go", MakeArgs(ObjectArray{std::any(std::string(r.Text))}));
         }},
        // A GM script whose request replaces the GM runner's stories while
        // it runs: only the refusal is walked here.
        {"GM script, logic event", false,
         [&](const Request& r) {
             ASSERT_TRUE(StartScene(StartHandler("")));
             ClientGmStorySystem::Instance().LoadStoryText(
                 StartHandler("publishlogicevent(" + quoted(r.Event) + ", \"game\", " + quoted(r.Text) + ");"));
             ClientGmStorySystem::Instance().StartStory(1);
         }},
        {"the logic channel", true,
         [&](const Request& r) {
             ASSERT_TRUE(StartScene(StartHandler("")));
             GfxSystem::EventChannelForLogic().Publish(r.Event, "game", MakeArgs(std::string(r.Text)));
         }},
        {"scene story, engine message to the root", true,
         [&](const Request& r) {
             ASSERT_TRUE(StartScene(StartHandler("sendgfxmessage(\"GfxGameRoot\", " + quoted(r.RootMethod) + ", " +
                                                 quoted(r.Text) + ");")));
         }},
    };
    for (bool debug : {false, true}) {
        for (const Request& request : requests) {
            for (const Path& path : paths) {
                if (debug && !path.RunsInDebug)
                    continue;
                SCOPED_TRACE(std::string(request.Event) + ", " + path.Name + (debug ? ", debugging" : ""));
                ClearStories();
                GlobalVariables::Instance().SetIsDebug(debug);
                path.Start(request);
                Run(4);
                EXPECT_EQ(GmRequestRan(), debug);
            }
        }
    }
}

}  // namespace
