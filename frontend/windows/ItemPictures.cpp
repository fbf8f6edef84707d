/*
 * Looks a picture name up among the shared resources and yields the result only if it really is a
 * texture.
 */
#include "frontend/windows/ItemPictures.h"

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Rendering/Texture.h"

namespace ItemPictures {

std::shared_ptr<Engine::Texture> TextureByPicName(const std::string& picturename)
{
    if (picturename.empty())
        return nullptr;
    return std::dynamic_pointer_cast<Engine::Texture>(ResourceSystem::GetSharedResource(picturename, true));
}

}
