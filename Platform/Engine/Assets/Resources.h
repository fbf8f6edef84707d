#pragma once
// Assets under the resource root folder, loaded by path without extension
// ("UI/LoginWindow" for <root>/UI/LoginWindow.prefab).  The kind asked for
// picks among files of the same name; an untyped load takes, in this order,
// a template, material, animation clip, audio clip, sprite atlas, texture or
// text asset.  Loaded assets are cached by file: loading again gives the same
// object until it is unloaded.  A path that is absolute or climbs out of the
// root is refused.  A missing asset gives null quietly (callers report their
// own misses); a file that cannot be read or decoded gives null and an
// error line.
//
// The root defaults to the application's data path + "/Resources".

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Asset.h"

namespace Engine {

class Resources {
public:
    static void SetRoot(std::string folder);
    static std::string Root();

    template <class T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        return std::dynamic_pointer_cast<T>(Load(path, AssetKindOf<T>::Value));
    }
    static std::shared_ptr<Asset> Load(std::string_view path);
    static std::shared_ptr<Asset> Load(std::string_view path, AssetKind kind);
    // The assets of the kind at a path: the file or files of that name, or
    // everything under the folder of that name, in path order.  Sprites
    // include the sprites of atlases.
    template <class T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view path)
    {
        std::vector<std::shared_ptr<T>> typed;
        for (auto& asset : LoadAll(path, AssetKindOf<T>::Value))
            if (auto cast = std::dynamic_pointer_cast<T>(asset))
                typed.push_back(std::move(cast));
        return typed;
    }
    static std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view path, AssetKind kind);

    // Drops and destroys every cached asset that nothing else holds (also
    // those only held by other such assets); returns how many went.
    static std::size_t UnloadUnusedAssets();
    static std::size_t CachedCount();
    // Forgets the cache without destroying what others still hold.
    static void Clear();
};

}
