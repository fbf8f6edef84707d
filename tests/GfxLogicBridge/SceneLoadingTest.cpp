/*
 * Runs whole scene loads and compares the recorded steps with the expected order. The fixture sets
 * up a scene table, a scene bundle and a story store; a test asks for a load through
 * GfxSystem::Instance(), and RunUntilFinished then runs frames and the logic queue until the
 * finish event is heard. Map data, stories, callbacks and events all write into one step list, so
 * their order is what is checked. Further cases cover repeated requests, missing data, published
 * loads that follow a resource job, and loose story files in the editor.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Support/FileMaker.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

// Records each text it is given. Story 1 of scene 501 exists as soon as one text has been loaded,
// whatever that text says; the expected steps hold one "stories" entry per load although the table
// names two story files that exist.
class FakeStoryStore final : public IStoryConfigStore {
public:
    explicit FakeStoryStore(std::vector<std::string>& steps)
        : m_Steps(steps)
    { }
    bool ExistStory(int storyId, int sceneId) override { return m_Loaded && storyId == 1 && sceneId == 501; }
    void LoadStoryText(const std::string& text, int sceneId) override
    {
        m_Steps.push_back("stories " + text + " " + std::to_string(sceneId));
        m_Loaded = true;
    }

private:
    std::vector<std::string>& m_Steps;
    bool m_Loaded = false;
};

// Each test starts from the scene table alone: the map data a scene's load
// cached (from the bundle or, in the editor, from loose files) goes with it.
void LoadSceneTable()
{
    SceneConfigProvider::Instance().Reset();
    // Tab-separated, header first. The logic file of 501 leads to the directory Dir501, where
    // SetUp puts the bundle. Scene 502 names a directory without a bundle and has no story files.
    std::istringstream table("Id\tName\tSceneLogicFile\tStoryDslFile\n"
                             "501\tBattle\tScenes/Dir501/SceneLogic_501.txt\tStory/Story_501,Story/Story_501b,NoSlash\n"
                             "502\tBattle\tMissingDir\t\n");
    SceneConfigProvider::Instance().Load(&table);
}

class SceneLoadingTest : public BridgeFixture {
protected:
    void SetUp() override
    {
        // The base comes first, because m_Root is used below.
        BridgeFixture::SetUp();
        LoadSceneTable();
        Engine::ApplicationPaths paths;
        paths.DataPath = m_Root.string();
        Engine::Application::SetPaths(paths);
        // A player platform makes the load read the bundle. The editor test switches this for
        // loose files.
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);
        // The unit table has two rows, which is where "map units 2" comes from.
        ASSERT_TRUE(EngineTests::MakeZip(m_Root / "StreamingAssets/data/scene/Dir501/scene.ab",
                                         {{"Unit.txt", "Id\tLinkId\n1\t10\n2\t20\n"},
                                          {"SceneLogic.txt", "Id\n"},
                                          {"Story_501.txt", "story one"},
                                          {"Story_501b.txt", "story two"}}));
        Gfx().Loading().SetLoadingBarScene("empty");
        InstallLogic();
        Gfx().EventChannelForGfx().Subscribe(GfxTopics::GeLoadingFinish,
                                             MyAction<>([this] { m_Steps.push_back("ge_loading_finish"); }));
        Gfx().EventChannelForGfx().Subscribe(GfxTopics::GeLoadingStart,
                                             MyAction<>([this] { m_Steps.push_back("ge_loading_start"); }));
        // Wired by address: a test that wires a local store has to wire this one again before the
        // local one goes out of scope.
        Environment::Instance().StoryStore.Wire(&m_Stories);
    }

    void TearDown() override
    {
        BridgeFixture::TearDown();
        // The provider is a singleton, so the table would otherwise stay for later tests.
        SceneConfigProvider::Instance().Reset();
    }

    // Frames, with the logic thread's queue drained after each, until the
    // windows hear that loading finished.
    void RunUntilFinished()
    {
        // The bound turns a load that hangs into a failure instead of an endless loop.
        for (int i = 0; i < 40; ++i) {
            Frame();
            RunLogic();
            // Looks only at the last step. A test that loads more than once must clear m_Steps
            // first, or the old finish event would end the wait after one frame.
            if (!m_Steps.empty() && m_Steps.back() == "ge_loading_finish")
                return;
        }
        // Leaves only this helper; the test itself goes on to its own checks.
        FAIL() << "the load did not finish";
    }

    std::vector<std::string> m_Steps;
    // Declared after m_Steps, because it keeps a reference to that list.
    FakeStoryStore m_Stories{m_Steps};
};

TEST_F(SceneLoadingTest, MapDataThenStoriesThenTheCallbackThenTheFinishEvent)
{
    SceneLoader::LoadEndedCallback += LoadEnded([this](const MapDataProvider* data) {
        // The provider may come as null, which is recorded as its own step.
        m_Steps.push_back(data ? "map units " + std::to_string(data->GetUnitMgr().GetData().Count()) : "map none");
    });
    Gfx().Loading().SetOnAfterLoadScene(AfterLoadSceneDelegation(
        [this](std::string name, int id) { m_Steps.push_back("after " + name + " " + std::to_string(id)); }));
    GfxSystem::Instance().Loading().LoadScene("Battle", 1, 501, nullptr,
                                              MyAction<>([this] { m_Steps.push_back("callback"); }));
    RunUntilFinished();

    // The request's own callback runs after the stories are loaded and before the windows hear the
    // finish event.
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"ge_loading_start", "map units 2", "stories story one 501",
                                                 "after Battle 501", "callback", "ge_loading_finish"}));
    EXPECT_EQ(Engine::SceneManager::ActiveScene().Name, "Battle");
    EXPECT_FALSE(Gfx().Loading().IsLoading());
    EXPECT_EQ(Gfx().Loading().GetLoadingProgress(), 1.0f);
    // The loader unloads unused assets over its last frames, then goes.
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_TRUE(SceneLoader::EndLoaded);
    EXPECT_FALSE(SceneLoader::Exists());
    // The callback list is emptied by the load, so a subscription holds for one load only.
    EXPECT_TRUE(SceneLoader::LoadEndedCallback.IsEmpty());
}

// The built-in way does not move the progress between the start and the
// end of a load; only other code sets values in between.
TEST_F(SceneLoadingTest, TheBuiltInWayKeepsTheProgressAtZeroUntilTheEnd)
{
    // A value other than zero beforehand, so that the zeros below prove the start of the load
    // resets it.
    Gfx().Loading().UpdateLoadingProgress(0.6f);
    GfxSystem::Instance().Loading().LoadScene("Battle", 1, 501, nullptr, MyAction<>());
    int loadingFrames = 0;
    // The request is carried out in a later frame, so IsLoading may still be false at first. The
    // loop ends only after loading has been seen and is over.
    for (int i = 0; i < 40 && (loadingFrames == 0 || Gfx().Loading().IsLoading()); ++i) {
        Frame();
        RunLogic();
        if (Gfx().Loading().IsLoading()) {
            ++loadingFrames;
            EXPECT_EQ(Gfx().Loading().GetLoadingProgress(), 0.0f) << "frame " << i;
        }
    }
    // Makes sure the zero progress was checked on more than one frame.
    EXPECT_GT(loadingFrames, 1);
    EXPECT_FALSE(Gfx().Loading().IsLoading());
    EXPECT_EQ(Gfx().Loading().GetLoadingProgress(), 1.0f);
}

TEST_F(SceneLoadingTest, ASecondRequestKeepsBothCallbacksAndLoadsTheSecondTarget)
{
    // Not a frame passes between the two requests. Both announce a start, but the stories and the
    // target are those of 501 alone, and both callbacks run in the order they were asked for.
    GfxSystem::Instance().Loading().LoadScene("empty", 1, 502, nullptr,
                                              MyAction<>([this] { m_Steps.push_back("first"); }));
    GfxSystem::Instance().Loading().LoadScene("Battle", 1, 501, nullptr,
                                              MyAction<>([this] { m_Steps.push_back("second"); }));
    RunUntilFinished();
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"ge_loading_start", "ge_loading_start", "stories story one 501",
                                                 "first", "second", "ge_loading_finish"}));
    EXPECT_EQ(Gfx().Loading().TargetSceneId(), 501);
}

TEST_F(SceneLoadingTest, AMissingBundleStillCompletesWithoutStories)
{
    SceneLoader::LoadEndedCallback += LoadEnded([this](const MapDataProvider*) { m_Steps.push_back("map"); });
    GfxSystem::Instance().Loading().LoadScene("Battle", 1, 502, nullptr,
                                              MyAction<>([this] { m_Steps.push_back("callback"); }));
    RunUntilFinished();
    // The map callback still comes, while the "stories" step is absent.
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"ge_loading_start", "map", "callback", "ge_loading_finish"}));
}

TEST_F(SceneLoadingTest, AnUnknownSceneEndsTheLoadEarly)
{
    SceneLoader::LoadEndedCallback += LoadEnded([this](const MapDataProvider*) { m_Steps.push_back("map"); });
    // The table knows 501, but the engine has no scene of this name. The steps have no "map" and
    // no "stories", yet the callback and the finish event come, so whoever waits for the load is
    // released.
    GfxSystem::Instance().Loading().LoadScene("NoSuchScene", 1, 501, nullptr,
                                              MyAction<>([this] { m_Steps.push_back("callback"); }));
    RunUntilFinished();
    EXPECT_EQ(m_Steps, (std::vector<std::string>{"ge_loading_start", "callback", "ge_loading_finish"}));
}

TEST_F(SceneLoadingTest, PublishedLoadsFollowTheResourceJobAndAskBeforeARestart)
{
    GlobalVariables::Instance().SetIsPublish(true);
    // The handler below captures this variable by reference, so a job assigned later is what the
    // next request for one receives.
    auto job = std::make_shared<ResAsyncInfo>();
    int asked = 0;
    ResUpdateHandler::HandleCacheResByConfig = EventCacheResByConfig([&](int level) {
        ++asked;
        EXPECT_EQ(level, 501);
        return job;
    });
    // Keeps the reply delegate outside the handler, so the test can choose when to answer.
    MyAction<bool> answer;
    Gfx().EventChannelForGfx().Subscribe(
        GfxTopics::GeShowYesornot, MyAction<std::string, std::string, MyAction<bool>>(
                                       [&answer](std::string, std::string, MyAction<bool> reply) { answer = reply; }));
    GfxSystem::Instance().Loading().LoadScene("Battle", 1, 501, nullptr,
                                              MyAction<>([this] { m_Steps.push_back("callback"); }));
    for (int i = 0; i < 4; ++i)
        Frame();
    ASSERT_EQ(asked, 1);
    job->Progress = 0.4f;
    Frame();
    // The progress shown is not that of the job itself: 0.4 of the job appears as 0.7 of the load.
    EXPECT_FLOAT_EQ(Gfx().Loading().GetLoadingProgress(), 0.7f);

    // An error in the job brings up the question and pauses the load until it is answered.
    job->IsError = true;
    Frame();
    ASSERT_FALSE(answer.IsEmpty());
    EXPECT_TRUE(Gfx().Loading().IsLoadScenePaused());
    // Answering no does not end the load; it is still loading a frame later.
    answer(false);
    Frame();
    EXPECT_TRUE(Gfx().Loading().IsLoading());

    // Replaced before answering yes, since the old job still has its error set. The restart asks
    // for a job a second time and gets this one.
    job = std::make_shared<ResAsyncInfo>();
    answer(true);
    for (int i = 0; i < 4; ++i)
        Frame();
    EXPECT_EQ(asked, 2);
    job->IsDone = true;
    RunUntilFinished();
    // The second start event comes from the restart. The callback outlives it and runs once.
    EXPECT_EQ(m_Steps,
              (std::vector<std::string>{"ge_loading_start", "ge_loading_start", "callback", "ge_loading_finish"}));
}

// In the editor the stories are the loose files under the data root; a story
// file that cannot be read, or a story 1 that did not come of the files, is a
// problem the run reports, and the load still completes.
TEST_F(SceneLoadingTest, InTheEditorTheStoriesAreTheLooseFilesUnderTheDataRoot)
{
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxEditor);
    HomePath::SetCurHomePath(m_Root.string());
    FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile([](std::string path) {
        std::ifstream in(path, std::ios::binary);
        // An empty optional marks a file that cannot be opened, which differs from a file that
        // opens and holds nothing.
        return in ? std::optional<std::vector<std::uint8_t>>(
                        std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()))
                  : std::nullopt;
    }));
    struct Case {
        const char* name;
        const char* firstFile;  // the text of Story/Story_501; none: no file
        std::vector<std::string> steps;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"the first file holds story 1",
         "story loose",
         {"ge_loading_start", "stories story loose 501", "callback", "ge_loading_finish"},
         {}},
        {"no first file: the second one is read",
         nullptr,
         {"ge_loading_start", "stories story two 501", "callback", "ge_loading_finish"},
         {"the story file " + (m_Root / "Story/Story_501").string() + " of scene 501 cannot be read"}},
    };
    std::filesystem::create_directories(m_Root / "Story");
    WriteText(m_Root / "Story/Story_501b", "story two");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one root, so the file written for the first would otherwise still be
        // there for the second. Removing a file that does not exist is no error.
        std::filesystem::remove(m_Root / "Story/Story_501");
        if (c.firstFile != nullptr)
            WriteText(m_Root / "Story/Story_501", c.firstFile);
        // A new store for each case: one that already holds a text would report story 1 as present
        // from the start.
        FakeStoryStore stories(m_Steps);
        Environment::Instance().StoryStore.Wire(&stories);
        // RunUntilFinished would otherwise stop at the finish event of the case before.
        m_Steps.clear();
        SceneLoader::ClearStoryProblems();
        GfxSystem::Instance().Loading().LoadScene("Battle", 1, 501, nullptr,
                                                  MyAction<>([this] { m_Steps.push_back("callback"); }));
        RunUntilFinished();
        EXPECT_EQ(m_Steps, c.steps);
        EXPECT_EQ(SceneLoader::StoryProblems(), c.problems);
        // Gives the loader the frames it needs to unload and go, so the next load starts without
        // it.
        for (int i = 0; i < 4; ++i)
            Frame();
    }
    // A store that never holds story 1: the scene's stories did not load.
    class NeverLoaded final : public IStoryConfigStore {
    public:
        bool ExistStory(int, int) override { return false; }
        void LoadStoryText(const std::string&, int) override { }
    } never;
    Environment::Instance().StoryStore.Wire(&never);
    m_Steps.clear();
    SceneLoader::ClearStoryProblems();
    // The last case removed this file. With it readable again, the one problem reported comes from
    // the store and not from the files.
    WriteText(m_Root / "Story/Story_501", "story loose");
    GfxSystem::Instance().Loading().LoadScene("Battle", 1, 501, nullptr,
                                              MyAction<>([this] { m_Steps.push_back("callback"); }));
    RunUntilFinished();
    EXPECT_EQ(SceneLoader::StoryProblems(),
              std::vector<std::string>{"story 1 of scene 501 did not load from its story files"});
    for (int i = 0; i < 4; ++i)
        Frame();
    // What was set here is static and outlives the test, and the store wired last is a local
    // object, so each is put back before returning.
    SceneLoader::ClearStoryProblems();
    FileReaderProxy::RegisterReadFileHandler({});
    HomePath::SetCurHomePath("");
    Environment::Instance().StoryStore.Wire(&m_Stories);
}

TEST(SceneLoaderAddressTest, BundleDirectoryAndAddress)
{
    // The directory is the last one before the file name: "a/b/c.txt" gives "b". Text without a
    // slash is taken as the directory itself, which is how scene 502 gets MissingDir.
    EXPECT_EQ(SceneLoader::SceneBundleDirectory("a/b/c.txt"), "b");
    EXPECT_EQ(SceneLoader::SceneBundleDirectory("plain"), "plain");
    // On Android the data lies inside the application package, so the address is a jar URL into it
    // and not a plain file path.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    EXPECT_EQ(SceneLoader::SceneBundleAddress("D"),
              "jar:file://" + Engine::Application::DataPath() + "!/assets/data/scene/D/scene.ab");
    // The platform holds for the whole process, and there is no fixture here to restore it.
    Engine::Application::Reset();
}

}
