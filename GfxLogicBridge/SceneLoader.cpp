/*
 * Loads a scene with its map data and stories in one coroutine run by a component that removes
 * itself at the end. Spawn stores the request and OnStart starts LoadSceneStory, which empties the
 * resource pools, loads the scene, passes the map data to LoadEndedCallback and then loads the
 * stories. In the editor these come from loose files, elsewhere from the scene's asset bundle.
 * Finish ends the runs that fail early; a full run calls the completion and releases the loader
 * itself.
 */
#include "GfxLogicBridge/SceneLoader.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/SceneManager.h"
#include "Platform/Engine/Assets/TextAsset.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

namespace {
// Empty parts are kept: "a//b" gives "a", "" and "b". An empty text gives no parts at all.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    // getline reports no part after a final separator, so it is added here: "a/b/" gives three
    // parts, the last one empty.
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

void LogLoaderError(const char* where, const std::exception& e)
{
    // The finished line is passed as an argument to "{0}", so braces in an exception's text are
    // not read as placeholders.
    Boundary::LogCaughtTo([](const std::string& line) { GfxSystem::Instance().CallGfxErrorLog("{0}", MakeArgs(line)); },
                          e, "SceneLoader.{0} throw exception:{1}\n{2}", std::string(where));
}
}

SceneLoader& SceneLoader::Instance()
{
    if (!_instance) {
        Engine::GameObject* obj = Engine::CreateGameObject("SceneLoader");
        // The loader must outlive the scene change that its own routine brings about.
        Engine::KeepAcrossSceneLoads(*obj);
        _instance = obj->AddComponent<SceneLoader>();
    }
    return *_instance;
}

// Drops LoadEndedCallback even when no loader exists, so a callback has to be set again for a
// later load.
void SceneLoader::Release()
{
    LoadEndedCallback = {};
    if (_instance) {
        SceneLoader* loader = _instance;
        // Cleared before the destruction, so that a call to Instance from here on makes a new
        // loader instead of returning the dying one.
        _instance = nullptr;
        Engine::Destroy(&loader->GetGameObject());
    }
}

void SceneLoader::OnDestroy()
{
    // The test protects a newer loader: when an old component is destroyed late, the pointer may
    // already name its successor.
    if (_instance == this)
        _instance = nullptr;
}

void SceneLoader::Spawn(int sceneId, const std::string& targetScene, MyAction<> onLevelLoaded)
{
    EndLoaded = false;
    _SceneId = sceneId;
    _TargetScene = targetScene;
    // A loader whose routine runs already keeps the callback it was given, so
    // that no request's completion is lost.
    if (!_OnLevelLoaded.IsEmpty())
        _OnLevelLoaded += onLevelLoaded;
    else
        _OnLevelLoaded = std::move(onLevelLoaded);
}

void SceneLoader::OnStart() { StartRoutine(LoadSceneStory()); }

// Takes the second-last part of the path: "Maps/Town/logic.txt" gives "Town". A text without a
// slash is returned whole.
std::string SceneLoader::SceneBundleDirectory(const std::string& sceneLogicFile)
{
    std::vector<std::string> parts = Split(sceneLogicFile, '/');
    if (parts.size() >= 2)
        return parts[parts.size() - 2];
    return sceneLogicFile;
}

// On Android the data lies inside the application package, so the address names the package first
// and the entry within it after the "!". Platforms not listed, the editor among them, use the
// StreamingAssets folder under the data path.
std::string SceneLoader::SceneBundleAddress(const std::string& directory)
{
    const std::string file = "/scene" + std::string(Engine::AssetBundle::FileExtension);
    const std::string dataPath = Engine::Application::DataPath();
    switch (Engine::Application::Platform()) {
    case Engine::RuntimePlatform::Android:
        return "jar:file://" + dataPath + "!/assets/data/scene/" + directory + file;
    case Engine::RuntimePlatform::IPhonePlayer:
        return "file://" + dataPath + "/Raw/data/scene/" + directory + file;
    case Engine::RuntimePlatform::WindowsPlayer:
        return "file://" + Engine::Application::StreamingAssetsPath() + "/data/scene/" + directory + file;
    default:
        return "file://" + dataPath + "/StreamingAssets/data/scene/" + directory + file;
    }
}

void SceneLoader::LoadLooseStoryFile(IStoryConfigStore& stories, const std::string& entry)
{
    // The entry is checked before it is resolved and opened, so a path leading out of the data
    // root is reported without being read.
    if (!SceneConfigProvider::IsFileUnderDataRoot(entry)) {
        ReportStoryProblem(StringFormat("the story file '{0}' of scene {1} is outside the data root", entry, _SceneId));
        return;
    }
    const std::string path = HomePath::GetAbsolutePath(entry);
    const std::optional<std::vector<std::uint8_t>> bytes = FileReaderProxy::ReadFileAsArray(path);
    if (!bytes) {
        ReportStoryProblem(StringFormat("the story file {0} of scene {1} cannot be read", path, _SceneId));
        return;
    }
    // A parse error is only logged here, so the remaining entries still get their turn;
    // CheckStoriesLoaded reports it if story 1 is missing in the end.
    try {
        stories.LoadStoryText(std::string(bytes->begin(), bytes->end()), _SceneId);
    } catch (const std::exception& e) {
        LogLoaderError("LoadStoryText", e);
    }
}

void SceneLoader::CheckStoriesLoaded(IStoryConfigStore& stories, const std::vector<std::string>& storyFiles)
{
    // A scene with story files starts its story 1; without it nothing of the stories runs.
    const bool named = std::any_of(storyFiles.begin(), storyFiles.end(),
                                   [](const std::string& entry) { return Split(entry, '/').size() >= 2; });
    // Only entries with a folder part count, the same test the loading loops use: "Town/story.dsl"
    // does, a bare "story.dsl" does not.
    if (named && !stories.ExistStory(1, _SceneId))
        ReportStoryProblem(StringFormat("story 1 of scene {0} did not load from its story files", _SceneId));
}

void SceneLoader::ReportStoryProblem(const std::string& text)
{
    LogSystem::Error("SceneLoader: {0}", text);
    s_StoryProblems.push_back(text);
}

// The data is null when loading the configuration threw, and the callback is still called with it,
// so a subscriber must accept null. Its own exceptions are logged so that the routine can go on.
void SceneLoader::DeliverMapData(const MapDataProvider* data)
{
    if (LoadEndedCallback.IsEmpty())
        return;
    try {
        LoadEndedCallback(data);
    } catch (const std::exception& e) {
        LogLoaderError("LoadEndedCallback", e);
    }
}

void SceneLoader::Finish()
{
    // The completion is taken first: Release destroys this component.
    MyAction<> done = std::exchange(_OnLevelLoaded, {});
    if (!done.IsEmpty()) {
        try {
            done();
        } catch (const std::exception& e) {
            LogLoaderError("OnLevelLoaded", e);
        }
    }
    // Raised after failed loads too: it says that loading has ended, not that it succeeded. It is
    // set before Release, which destroys this component.
    EndLoaded = true;
    Release();
}

Engine::Routine SceneLoader::LoadSceneStory()
{
    // Done before the scene changes, so the new scene starts with empty pools and none of the old
    // scene's objects is handed out in it.
    ResourceManager::Instance().CleanupResourcePool();
    auto sceneLoad = Engine::SceneManager::LoadSceneAsync(_TargetScene);
    if (sceneLoad)
        co_await sceneLoad;
    const Data_SceneConfig* row = SceneConfigProvider::Instance().GetSceneConfigById(_SceneId);
    // The request itself may be null, so it is tested before its state. An unknown scene id ends
    // here as well, after the scene load.
    if (!sceneLoad || !sceneLoad->IsDone() || sceneLoad->HasError() || !row) {
        Finish();
        co_return;
    }
    const std::string directory = SceneBundleDirectory(row->m_SceneLogicFile);
    // Copied, because the list is used across many suspensions of this routine.
    const std::vector<std::string> storyFiles = row->m_StoryDslFile;

    if (Engine::Application::IsEditor()) {
        const MapDataProvider* data = nullptr;
        try {
            data = SceneConfigProvider::Instance().LoadSceneConfig(_SceneId, "");
        } catch (const std::exception& e) {
            LogLoaderError("LoadSceneConfig", e);
        }
        DeliverMapData(data);
        // The stories are loose files under the data root too, as every other
        // scene file: skipping them would run every scene of a developer's
        // data folder without its stories.
        IStoryConfigStore& stories = Environment::Instance().StoryStore.Get();
        for (const std::string& entry : storyFiles) {
            // Loading stops at the first file that brings in story 1. With two entries, the second
            // is read only if the first did not provide it.
            if (Split(entry, '/').size() >= 2 && !stories.ExistStory(1, _SceneId))
                LoadLooseStoryFile(stories, entry);
            // One frame passes for each entry, skipped ones included, which spreads the parsing
            // over several frames.
            co_await Engine::Wait::EndOfFrame{};
        }
        CheckStoriesLoaded(stories, storyFiles);
    } else {
        auto bundleLoad = Engine::AssetBundleRequest::LoadFromAddressAsync(SceneBundleAddress(directory));
        co_await bundleLoad;
        // Without a bundle the scene still gets map data, loaded with null for every stream, but
        // no stories.
        if (bundleLoad->HasError() || !bundleLoad->Bundle()) {
            const MapDataProvider* data = nullptr;
            try {
                data = SceneConfigProvider::Instance().LoadSceneConfig(_SceneId, nullptr, nullptr, nullptr, nullptr);
            } catch (const std::exception& e) {
                LogLoaderError("LoadSceneConfig", e);
            }
            DeliverMapData(data);
            Finish();
            co_return;
        }
        std::shared_ptr<Engine::AssetBundle> bundle = bundleLoad->Bundle();
        // An asset absent from the bundle gives a null stream, which is passed on as such. A
        // stream holds its own copy of the text and so does not depend on the bundle afterwards.
        auto streamOf = [&bundle](const char* name) -> std::unique_ptr<std::istringstream> {
            auto text = bundle->LoadAsset<Engine::TextAsset>(name);
            if (!text)
                return nullptr;
            return std::make_unique<std::istringstream>(text->Text());
        };
        auto unit = streamOf("Unit");
        auto logic = streamOf("SceneLogic");
        auto path = streamOf("AiPathPoint");
        const MapDataProvider* data = nullptr;
        // The provider gets raw pointers; unit, logic and path own the streams and stay alive past
        // the call.
        try {
            data =
                SceneConfigProvider::Instance().LoadSceneConfig(_SceneId, nullptr, unit.get(), logic.get(), path.get());
        } catch (const std::exception& e) {
            LogLoaderError("LoadSceneConfig", e);
        }
        DeliverMapData(data);
        IStoryConfigStore& stories = Environment::Instance().StoryStore.Get();
        for (const std::string& entry : storyFiles) {
            std::vector<std::string> parts = Split(entry, '/');
            if (parts.size() >= 2) {
                // The asset is looked up by the last part of the entry, so "Maps/Town/story" asks
                // for "story". The try covers a single entry, so a faulty file does not stop the
                // next.
                try {
                    if (!stories.ExistStory(1, _SceneId)) {
                        if (auto text = bundle->LoadAsset<Engine::TextAsset>(parts.back()))
                            stories.LoadStoryText(text->Text(), _SceneId);
                    }
                } catch (const std::exception& e) {
                    LogLoaderError("LoadStoryText", e);
                }
            }
            co_await Engine::Wait::EndOfFrame{};
        }
        // Has to follow the story loop, which still takes texts from the bundle; true also unloads
        // the assets loaded from it.
        bundle->Unload(true);
        CheckStoriesLoaded(stories, storyFiles);
    }
    // The completion runs before the clean-up frames below, so EndLoaded is still false while it
    // executes. Exchanging it out first means it cannot run twice.
    if (!_OnLevelLoaded.IsEmpty()) {
        MyAction<> done = std::exchange(_OnLevelLoaded, {});
        try {
            done();
        } catch (const std::exception& e) {
            LogLoaderError("OnLevelLoaded", e);
        }
    }
    co_await Engine::Wait::EndOfFrame{};
    Engine::Resources::UnloadUnusedAssets();
    co_await Engine::Wait::EndOfFrame{};
    co_await Engine::Wait::EndOfFrame{};
    EndLoaded = true;
    // Must stay the last step, as it destroys the object this routine runs on; no member may be
    // touched after it.
    Release();
}
