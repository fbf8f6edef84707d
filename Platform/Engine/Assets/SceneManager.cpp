/*
 * Finds a scene's text, has TemplateReader build it as detached object trees and then swaps those
 * trees into the world. LoadScene and SceneLoadOperation take the same two steps: ReadScene, which
 * leaves the live objects alone, and Activate, which destroys the old roots and adopts the new
 * ones. Because everything that can be refused is refused in ReadScene, a bad scene never gets as
 * far as the destruction. The folder, the active scene and the handlers sit in one function-local
 * static shared by all the methods.
 */
#include "Platform/Engine/Assets/SceneManager.h"

#include <filesystem>
#include <map>

#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Assets/TemplateReader.h"
#include "Platform/Engine/Core/AddressReader.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/World.h"
#include "Platform/Engine/Core/ZipReader.h"

namespace Engine {

namespace {

struct SceneState {
    std::string m_Folder;
    Scene m_Active;
    // Ordered by id, and ids only grow, so handlers run in the order they were added.
    std::map<int, SceneManager::SceneLoadedHandler> m_Handlers;
    int m_NextHandler = 1;
};

SceneState& State()
{
    static SceneState s_State;
    return s_State;
}

// Detached objects have to be reported to the World as destroyed before clearing the vectors frees
// them.
void DiscardTrees(std::vector<std::vector<std::unique_ptr<GameObject>>>& trees)
{
    for (auto& tree : trees)
        for (auto& object : tree)
            Detail::World::Instance().MarkDetachedDestroyed(*object);
    trees.clear();
}

// The scene's text and where it came from; false when no scene has the name.
bool FindSceneText(std::string_view name, std::string& text, std::string& source, std::string& error)
{
    // The first bundle that has the scene wins, so a bundle hides a file of the same name in the
    // scene folder.
    for (const auto& bundle : AssetBundle::LoadedBundles()) {
        std::string readError;
        if (bundle->ReadScene(name, text, readError)) {
            source = bundle->Name();
            return true;
        }
        // An empty readError means the bundle just lacks the scene and the search goes on. A
        // filled one ends it, so a damaged bundle is reported instead of being masked by a later
        // bundle or a file.
        if (!readError.empty()) {
            error = "cannot read scene " + std::string(name) + " from " + bundle->Name() + ": " + readError;
            return false;
        }
    }
    std::filesystem::path file = std::filesystem::path(SceneManager::SceneFolder()) / (std::string(name) + ".scene");
    std::error_code code;
    if (!std::filesystem::is_regular_file(file, code)) {
        error = "no scene named " + std::string(name);
        return false;
    }
    source = file.string();
    return Detail::AddressReader::ReadFile(source, text, error);
}

}

// The first call reads and returns, so activation waits for a later call. While activation is not
// allowed, each further call returns at once, with progress left at 0.9 and the trees kept
// detached in m_Trees.
void SceneLoadOperation::Step()
{
    if (!m_Read) {
        std::string error;
        if (!SceneManager::ReadScene(m_SceneName, m_Source, m_Trees, error)) {
            Console::LogError("LoadSceneAsync " + m_SceneName + ": " + error);
            Fail(error);
            return;
        }
        m_Read = true;
        SetProgress(0.9f);
        return;
    }
    if (!m_AllowActivation)
        return;
    // The scene-loaded handlers run inside this call, so they see the operation before Complete
    // marks it.
    SceneManager::Activate(m_SceneName, m_Source, std::move(m_Trees));
    m_Trees.clear();
    Complete();
}

void SceneManager::SetSceneFolder(std::string folder) { State().m_Folder = std::move(folder); }

std::string SceneManager::SceneFolder()
{
    // Worked out on each call, so without a folder of its own it follows a change of the resource
    // root: root "data/Resources" gives "data/Resources/Scenes".
    const auto& state = State();
    return state.m_Folder.empty() ? Resources::Root() + "/Scenes" : state.m_Folder;
}

const Scene& SceneManager::ActiveScene() { return State().m_Active; }

bool SceneManager::SceneExists(std::string_view name)
{
    // The name becomes part of a file path below, so it is checked before any lookup.
    if (!Detail::ZipReader::IsSafeEntryName(name))
        return false;
    for (const auto& bundle : AssetBundle::LoadedBundles())
        for (const std::string& scene : bundle->SceneNames())
            if (scene == name)
                return true;
    std::error_code code;
    return std::filesystem::is_regular_file(std::filesystem::path(SceneFolder()) / (std::string(name) + ".scene"),
                                            code);
}

bool SceneManager::ReadScene(std::string_view name, std::string& source,
                             std::vector<std::vector<std::unique_ptr<GameObject>>>& trees, std::string& error)
{
    if (!Detail::ZipReader::IsSafeEntryName(name)) {
        error = "the scene name " + std::string(name) + " is not a name inside the scene folder";
        return false;
    }
    std::string text;
    if (!FindSceneText(name, text, source, error))
        return false;
    ReadErrors errors;
    if (!TemplateReader::ReadScene(text, source, trees, errors)) {
        // Summary carries the first error and a count, so the others are logged here. With three
        // errors, the second and third are logged and the caller gets the first plus "(and 2 more
        // errors)".
        for (std::size_t i = 1; i < errors.Errors.size(); ++i)
            Console::LogError(errors.Errors[i]);
        error = errors.Summary();
        return false;
    }
    return true;
}

void SceneManager::Activate(const std::string& name, const std::string& source,
                            std::vector<std::vector<std::unique_ptr<GameObject>>> trees)
{
    auto& world = Detail::World::Instance();
    std::vector<GameObject*> roots = world.Roots();
    // Destroying one root may destroy another in the list, hence the IsDestroyed check on each.
    for (GameObject* root : roots)
        if (!root->IsDestroyed() && !root->IsKeptAcrossSceneLoads())
            world.DestroyNow(*root);
    auto& state = State();
    state.m_Active.Name = name;
    state.m_Active.Source = source;
    state.m_Active.IsLoaded = true;
    ++state.m_Active.LoadCount;
    for (auto& tree : trees)
        if (!tree.empty())
            world.AdoptTree(std::move(tree), nullptr);
    // A copy: handlers may add or remove handlers.
    auto handlers = state.m_Handlers;
    // Also a copy, so that a handler which loads another scene does not change what the remaining
    // handlers are given.
    Scene loaded = state.m_Active;
    for (auto& [id, handler] : handlers) {
        try {
            handler(loaded);
        } catch (const std::exception& e) {
            Console::LogError("Exception in a scene-loaded handler for " + name + ": " + e.what());
        }
    }
}

bool SceneManager::LoadScene(std::string_view name)
{
    std::string source;
    std::string error;
    std::vector<std::vector<std::unique_ptr<GameObject>>> trees;
    if (!ReadScene(name, source, trees, error)) {
        Console::LogError("LoadScene " + std::string(name) + ": " + error);
        DiscardTrees(trees);
        return false;
    }
    Activate(std::string(name), source, std::move(trees));
    return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name)
{
    return AsyncOperation::Launch<SceneLoadOperation>(std::string(name));
}

int SceneManager::AddSceneLoadedHandler(SceneLoadedHandler handler)
{
    auto& state = State();
    int id = state.m_NextHandler++;
    state.m_Handlers.emplace(id, std::move(handler));
    return id;
}

void SceneManager::RemoveSceneLoadedHandler(int id) { State().m_Handlers.erase(id); }

// m_NextHandler is left alone, so old ids are not handed out again. If ids 1 and 2 were given
// before, the next handler gets 3, and a late removal of 2 cannot hit it.
void SceneManager::Reset()
{
    auto& state = State();
    state.m_Folder.clear();
    state.m_Active = Scene();
    state.m_Handlers.clear();
}

}
