#pragma once
// The in-memory side of the bundle cache: one AssetEx per row of the
// resource version table, holding that row's bundle while loaded and the
// asset taken from it, indexed by id and by short name.  Main thread.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Platform/Engine/Core/Routine.h"

class ResVersionData;
class ResCacheData;
class ResAsyncInfo;
namespace Engine {
class Asset;
class AssetBundle;
}

class AssetEx {
public:
    explicit AssetEx(const ResVersionData& row)
        : m_ResInfoRef(&row)
    { }
    // A load under way holds the entry's lifetime token, not the entry.
    AssetEx(const AssetEx&) = delete;
    AssetEx& operator=(const AssetEx&) = delete;

    void Clear();
    int GetId() const;
    const std::string& AssetName() const;
    const std::string& AssetShortName() const;
    const std::string& AssetBundleName() const;
    const std::string& Md5() const;
    std::string RemoteUrl() const;
    std::string LocateUrl() const;
    bool IsCached() const;
    const std::shared_ptr<Engine::Asset>& GetAssetRef() const { return m_AssetRef; }
    void SetAssetRef(std::shared_ptr<Engine::Asset> asset) { m_AssetRef = std::move(asset); }
    const std::shared_ptr<Engine::AssetBundle>& GetAssetbundleRef() const { return m_AssetbundleRef; }
    void ReleaseAssetBundle();
    void ReleaseAsset() { m_AssetRef.reset(); }
    void CacheAssetBundle();
    std::shared_ptr<ResAsyncInfo> CacheAssetBundleAsync();
    std::shared_ptr<Engine::Asset> ExtractAsset(bool isReleaseAsset, bool isReleaseAssetbundle);
    bool IsSceneBundle() const;

private:
    static Engine::Routine CacheAssetBundleAsyncImpl(std::weak_ptr<AssetEx* const> entry,
                                                     std::shared_ptr<ResAsyncInfo> info);

    const ResVersionData* m_ResInfoRef;
    std::shared_ptr<Engine::AssetBundle> m_AssetbundleRef;
    std::shared_ptr<Engine::Asset> m_AssetRef;
    // Gone with the entry, so that a bundle made after the table was reloaded
    // finds no entry to hold it instead of writing into a freed one.
    std::shared_ptr<AssetEx* const> m_Lifetime = std::make_shared<AssetEx* const>(this);
};

class AssetExManager {
public:
    static AssetExManager& Instance();

    bool InitAllAssetEx();
    void Cleanup();
    bool ClearAllAssetEx();
    void ClearAllAssetBundle();
    AssetEx* GetAsset(int id);
    std::vector<AssetEx*> GetAsset(const std::vector<int>& ids);
    // The ids of the entries, in their order; null entries are skipped.
    std::vector<int> GetAsset(const std::vector<AssetEx*>& entries);
    std::shared_ptr<Engine::Asset> GetAssetByNameWithoutExtention(const std::string& shortName);
    bool SearchByCacheDataList(const std::vector<const ResCacheData*>& cacheDataDict, std::vector<AssetEx*>& list);
    // Every entry gone (tests).
    void Reset();

private:
    std::vector<std::unique_ptr<AssetEx>> m_Entries;
    std::unordered_map<int, AssetEx*> m_AssetExDict;
    std::unordered_map<std::string, AssetEx*> m_AssetExShortNameDict;
};
