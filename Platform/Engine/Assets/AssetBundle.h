#pragma once
// Asset bundles: zip archives of named assets (and scenes).  A bundle stays
// loaded until it is unloaded; scenes in loaded bundles can be loaded by
// name.  Assets are found by entry path, by entry path without extension,
// or by file name with or without extension, ignoring case; the kind asked
// for decides among entries of the same name.  Loading an asset twice gives
// the same object.
//
// Unload(false) closes the bundle and leaves the assets taken from it alive;
// Unload(true) also destroys them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Core/Asset.h"
#include "Platform/Engine/Core/AsyncOperation.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {

namespace Detail {
class ZipReader;
}

class AssetBundle final : public Object {
public:
    // The file extension bundles are built with.
    static constexpr std::string_view FileExtension = ".ab";
    // Bundles may come from outside: an asset larger than MaxAssetSize (and
    // a text asset larger than Detail::MaxTextAssetSize) is refused, and the
    // assets and scenes read from one bundle, each entry counted once, may
    // not inflate to more than MaxInflatedTotal.  The client's own bundles
    // stay far below (its table bundle is well under a megabyte).
    static constexpr std::uint64_t MaxAssetSize = 128ull * 1024 * 1024;
    static constexpr std::uint64_t MaxInflatedTotal = 256ull * 1024 * 1024;

    ~AssetBundle() override;

    // Null, with the reason in `error` (and an error line), on failure.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& path, std::string* error = nullptr);
    static std::shared_ptr<AssetBundle> LoadFromMemory(std::string bytes, std::string name,
                                                       std::string* error = nullptr);
    // A path, a "file://" address or a "jar:file://package!/entry" address.
    static std::shared_ptr<AssetBundle> LoadFromAddress(const std::string& address, std::string* error = nullptr);

    const std::string& Name() const { return m_Name; }
    bool IsLoaded() const { return m_Reader != nullptr; }
    bool Contains(std::string_view name) const;
    // Entry paths of the assets, in the archive's order.
    std::vector<std::string> AssetNames() const;
    // Names of the scenes it holds (entry file names without ".scene").
    std::vector<std::string> SceneNames() const;

    // Null when there is none of that name, or when its entry cannot be read
    // or decoded; `error` (when given) then says why, and stays empty for a
    // name the bundle does not hold.
    template <class T>
    std::shared_ptr<T> LoadAsset(std::string_view name, std::string* error = nullptr)
    {
        return std::dynamic_pointer_cast<T>(LoadAsset(name, AssetKindOf<T>::Value, error));
    }
    // Of the kind its file is; null when there is none of that name.
    std::shared_ptr<Asset> LoadAsset(std::string_view name);
    std::shared_ptr<Asset> LoadAsset(std::string_view name, AssetKind kind, std::string* error = nullptr);
    // Every asset of the kind, in the archive's order; entries that fail to
    // load are reported and left out.
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAllAssets()
    {
        std::vector<std::shared_ptr<T>> typed;
        for (auto& asset : LoadAllAssets(AssetKindOf<T>::Value))
            if (auto cast = std::dynamic_pointer_cast<T>(asset))
                typed.push_back(std::move(cast));
        return typed;
    }
    std::vector<std::shared_ptr<Asset>> LoadAllAssets(AssetKind kind);

    void Unload(bool unloadLoadedObjects);

    // The text of a scene the bundle holds.
    bool ReadScene(std::string_view sceneName, std::string& text, std::string& error) const;

    static std::vector<std::shared_ptr<AssetBundle>> LoadedBundles();
    static void UnloadAll(bool unloadLoadedObjects);

private:
    AssetBundle(std::string name, std::unique_ptr<Detail::ZipReader> reader);
    static std::shared_ptr<AssetBundle> Open(std::unique_ptr<Detail::ZipReader> reader, std::string name);
    const std::string* FindEntry(std::string_view name, AssetKind kind, bool anyKind) const;
    std::shared_ptr<Asset> LoadEntry(const std::string& entry, AssetKind kind, std::string* failure = nullptr);
    void IndexEntries();

    std::string m_Name;
    std::unique_ptr<Detail::ZipReader> m_Reader;
    // Every lower-case form an asset answers to (path, path without
    // extension, file name, file name without extension), to the positions
    // of the entries answering, in the archive's order.
    std::unordered_map<std::string, std::vector<std::size_t>> m_ByName;
    std::vector<std::string> m_Extensions;
    std::map<std::string, std::shared_ptr<Asset>> m_Loaded;
};

// Loads a bundle over the coming frame; done with Bundle() set, or with an
// error text.
class AssetBundleRequest final : public AsyncOperation {
public:
    enum class Source : std::uint8_t { File, Memory, Address };
    AssetBundleRequest(Source source, std::string pathOrName, std::string bytes = {});

    const std::shared_ptr<AssetBundle>& Bundle() const { return m_Bundle; }

    static std::shared_ptr<AssetBundleRequest> LoadFromFileAsync(const std::string& path);
    static std::shared_ptr<AssetBundleRequest> LoadFromMemoryAsync(std::string bytes, std::string name);
    static std::shared_ptr<AssetBundleRequest> LoadFromAddressAsync(const std::string& address);

protected:
    void Step() override;

private:
    Source m_Source;
    std::string m_PathOrName;
    std::string m_Bytes;
    std::shared_ptr<AssetBundle> m_Bundle;
};

}
