/*
 * Prefixes short names with their folder, so that "LoginWindow" becomes "Window/LoginWindow", and
 * sends the loads through LoadUIResources to the shared cache.
 */
#include "frontend/hallui/UILoadManager.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"

UILoadManager& UILoadManager::Instance()
{
    static UILoadManager s_Instance;
    return s_Instance;
}

std::shared_ptr<Engine::ObjectTemplate> UILoadManager::LoadWindow(std::string_view name) const
{
    // The cast also gives null when the path holds an asset that is not an object template, so
    // callers have to test the result.
    return std::dynamic_pointer_cast<Engine::ObjectTemplate>(
        LoadUIResources(std::string(uiPath_Window) + std::string(name), false));
}

std::shared_ptr<Engine::Asset> UILoadManager::LoadSprite(std::string_view path) const
{
    return LoadUIResources(std::string(uiPath_Sprite) + std::string(path), false);
}

std::shared_ptr<Engine::Asset> UILoadManager::LoadMaterial(std::string_view name) const
{
    return LoadUIResources(std::string(uiPath_Material) + std::string(name), false);
}

std::shared_ptr<Engine::Asset> UILoadManager::LoadUIResources(const std::string& path, bool isUseAssetbundle) const
{
    return ResourceSystem::GetSharedResource(path, isUseAssetbundle);
}
