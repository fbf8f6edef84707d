#pragma once
// Scenes by name.  A scene is a JSON file of object trees (see
// TemplateReader), found first among the loaded asset bundles, then as
// <scene folder>/<name>.scene.  Loading one destroys every object not kept
// across scene loads, builds the scene's objects and then calls the
// scene-loaded handlers.  A scene that cannot be read leaves the current one
// as it is.
//
// The asynchronous load reads the scene in the frame after it is asked for
// (progress 0.9) and, when activation is allowed, builds it in the frame
// after that (done, progress 1).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/AsyncOperation.h"

namespace Engine {

class GameObject;

struct Scene {
    std::string Name;
    // The bundle or file it came from; empty before the first load.
    std::string Source;
    bool IsLoaded = false;
    // Loads so far, counting this one.
    int LoadCount = 0;
};

class SceneLoadOperation final : public AsyncOperation {
public:
    explicit SceneLoadOperation(std::string sceneName)
        : m_SceneName(std::move(sceneName))
    { }

    const std::string& SceneName() const { return m_SceneName; }
    bool AllowSceneActivation() const { return m_AllowActivation; }
    void SetAllowSceneActivation(bool allow) { m_AllowActivation = allow; }

protected:
    void Step() override;

private:
    std::string m_SceneName;
    bool m_AllowActivation = true;
    bool m_Read = false;
    std::string m_Source;
    std::vector<std::vector<std::unique_ptr<GameObject>>> m_Trees;
};

class SceneManager {
public:
    using SceneLoadedHandler = std::function<void(const Scene&)>;

    static void SetSceneFolder(std::string folder);
    // Defaults to the resource root + "/Scenes".
    static std::string SceneFolder();
    static const Scene& ActiveScene();
    static bool SceneExists(std::string_view name);

    static bool LoadScene(std::string_view name);
    static std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name);

    // Returns an id for RemoveSceneLoadedHandler.
    static int AddSceneLoadedHandler(SceneLoadedHandler handler);
    static void RemoveSceneLoadedHandler(int id);

    static void Reset();

    // Reads and builds a scene's objects, detached (internal to the engine).
    static bool ReadScene(std::string_view name, std::string& source,
                          std::vector<std::vector<std::unique_ptr<GameObject>>>& trees, std::string& error);
    static void Activate(const std::string& name, const std::string& source,
                         std::vector<std::vector<std::unique_ptr<GameObject>>> trees);
};

}
