#pragma once
// The shared texture a picture name stands for: the item cells' icons and
// the bag's pictures load them the same way.  Main thread only.

#include <memory>
#include <string>

namespace Engine {
class Texture;
}

namespace ItemPictures {

// Null for an empty name or one that names no texture.
std::shared_ptr<Engine::Texture> TextureByPicName(const std::string& picturename);

}
