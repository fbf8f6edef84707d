/*
 * Keeps the loaded bundles and assets for the rows of the version table and finds them by id or
 * short name. InitAllAssetEx builds one entry per id; m_Entries owns them, and both dictionaries
 * point into it. An entry loads only what the cache holds: ExtractAsset gets the bundle through
 * CacheAssetBundle, takes the asset from it and can release either afterwards, while
 * CacheAssetBundleAsync only brings the bundle in. InitAllAssetEx and Reset destroy the entries,
 * so AssetEx pointers from GetAsset are valid only until then.
 */
#include "frontend/resupdate/AssetExManager.h"

#include <algorithm>
#include <filesystem>
#include <unordered_set>

#include "Common/Foundation/ClientException.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Assets/AssetBundle.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"
#include "frontend/resupdate/ResCacheProvider.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResUpdateTool.h"
#include "frontend/resupdate/ResVersionProvider.h"

namespace {
constexpr const char* c_SceneExtension = ".scene";
}

void AssetEx::Clear()
{
    ReleaseAssetBundle();
    ReleaseAsset();
}

// The accessors read through m_ResInfoRef, so the row of the version table must outlive its entry.
int AssetEx::GetId() const { return m_ResInfoRef->m_Id; }
const std::string& AssetEx::AssetName() const { return m_ResInfoRef->m_AssetName; }
const std::string& AssetEx::AssetShortName() const { return m_ResInfoRef->m_AssetShortName; }
const std::string& AssetEx::AssetBundleName() const { return m_ResInfoRef->m_AssetBundleName; }
const std::string& AssetEx::Md5() const { return m_ResInfoRef->m_MD5; }
std::string AssetEx::RemoteUrl() const { return ResLoadHelper::GetResServerURLAbs() + AssetBundleName(); }

std::string AssetEx::LocateUrl() const
{
    return IsCached() ? ResLoadHelper::GetCachedURLAbs() + AssetBundleName() : std::string();
}

bool AssetEx::IsCached() const
{
    // A name from downloaded data that leaves the cache folder is never looked for.
    return ResFileStore::IsSafeRelativeName(AssetBundleName()) &&
           ResLoadHelper::IsResABCached(AssetBundleName(), Md5());
}

bool AssetEx::IsSceneBundle() const { return AssetName().ends_with(c_SceneExtension); }

// The asset lives apart in m_AssetRef and is not dropped here, which lets ExtractAsset give up the
// bundle and still return what it took from it.
void AssetEx::ReleaseAssetBundle()
{
    if (m_AssetbundleRef)
        m_AssetbundleRef->Unload(false);
    m_AssetbundleRef.reset();
}

// A bundle that is not cached is left alone without a log. Load failures are logged and not passed
// on, so callers have to look at m_AssetbundleRef to learn the outcome.
void AssetEx::CacheAssetBundle()
{
    if (!IsCached())
        return;
    std::string url = LocateUrl();
    try {
        m_AssetbundleRef = Engine::AssetBundle::LoadFromFile(url);
        if (!m_AssetbundleRef)
            ResLoadHelper::ErrLog("CacheAssetBundle failed. url:" + url);
    } catch (const std::exception& e) {
        Engine::Console::LogError("LoadAssetFromAssetBundle failed url:" + url + " ex:" + e.what());
    }
}

std::shared_ptr<ResAsyncInfo> AssetEx::CacheAssetBundleAsync()
{
    return ResUpdateSteps::Start("CacheAssetBundleAsync", [this](std::shared_ptr<ResAsyncInfo> info) {
        return CacheAssetBundleAsyncImpl(m_Lifetime, std::move(info));
    });
}

Engine::Routine AssetEx::CacheAssetBundleAsyncImpl(std::weak_ptr<AssetEx* const> entry,
                                                   std::shared_ptr<ResAsyncInfo> info)
{
    // The task starts within CacheAssetBundleAsync, while the entry is alive.
    AssetEx* self = *entry.lock();
    if (!self->m_AssetbundleRef && self->IsCached()) {
        // Scene bundles are read into memory and built by an awaited request; every other kind
        // loads from its file within this step.
        if (self->IsSceneBundle()) {
            std::string url = self->LocateUrl();
            std::string bytes;
            std::string error;
            // A file that cannot be read fails the record too: left neither done
            // nor failed, it would pass for a load that succeeded with the caller,
            // which reads IsError once the task has ended.
            if (!ResFileStore::ReadAll(url, bytes, error) || bytes.empty()) {
                ResLoadHelper::ErrLog("CacheAssetBundleAsyncImpl bytes null url:" + url);
                info->IsError = true;
                co_return;
            }
            auto request = Engine::AssetBundleRequest::LoadFromMemoryAsync(std::move(bytes),
                                                                           std::filesystem::path(url).filename());
            // InitAllAssetEx or Reset can destroy the entry during this wait, so self must not be
            // used after it. The variables entry, url and info belong to the coroutine and stay
            // valid.
            co_await request;
            try {
                std::shared_ptr<AssetEx* const> holder = entry.lock();
                if (!holder)
                    throw ClientException("the entry was released while its bundle was made");
                (*holder)->m_AssetbundleRef = request->Bundle();
            } catch (const std::exception& e) {
                // Nobody holds the bundle now: it is not left loaded.
                if (request->Bundle())
                    request->Bundle()->Unload(false);
                ResLoadHelper::ErrLog("CacheAssetBundleAsyncImpl failed url:" + url + " ex:" + e.what());
                info->IsError = true;
            }
        } else {
            self->CacheAssetBundle();
        }
    }
    info->IsDone = true;
    info->Progress = 1.0f;
}

// An asset already held is returned without touching the cache. Called with false and true, as the
// short-name lookup does, the first call loads and keeps the asset and releases the bundle, and
// later calls return the kept one.
std::shared_ptr<Engine::Asset> AssetEx::ExtractAsset(bool isReleaseAsset, bool isReleaseAssetbundle)
{
    std::shared_ptr<Engine::Asset> result = m_AssetRef;
    try {
        if (!result && IsCached()) {
            CacheAssetBundle();
            if (m_AssetbundleRef) {
                m_AssetRef = m_AssetbundleRef->LoadAsset(AssetName());
                result = m_AssetRef;
                if (!result)
                    ResLoadHelper::ErrLog("AssetEx Load Exception: " + AssetBundleName() + " holds no loadable " +
                                          AssetName());
            }
        }
    } catch (const std::bad_alloc& e) {
        // bad_alloc has to be caught before std::exception, its base class, or this unloading of
        // unused assets would never run.
        ResLoadHelper::ErrLog(e.what());
        Engine::Resources::UnloadUnusedAssets();
        result = nullptr;
    } catch (const std::exception& e) {
        ResLoadHelper::ErrLog(std::string("AssetEx Load Exception: ") + e.what());
        result = nullptr;
    }
    // Both releases run after a failure too. The local result holds its own reference, so dropping
    // m_AssetRef does not take the asset from the caller.
    if (isReleaseAsset)
        ReleaseAsset();
    if (isReleaseAssetbundle)
        ReleaseAssetBundle();
    return result;
}

AssetExManager& AssetExManager::Instance()
{
    static AssetExManager s_Instance;
    return s_Instance;
}

bool AssetExManager::InitAllAssetEx()
{
    ClearAllAssetEx();
    m_AssetExDict.clear();
    m_AssetExShortNameDict.clear();
    m_Entries.clear();
    for (const auto& row : ResVersionProvider::Instance().GetData()) {
        // The first row with an id wins and later ones are skipped. The emplace below does the
        // same for short names: a second row with a name already present can be found by its id
        // only.
        if (m_AssetExDict.contains(row->m_Id))
            continue;
        m_Entries.push_back(std::make_unique<AssetEx>(*row));
        AssetEx* entry = m_Entries.back().get();
        m_AssetExDict.emplace(row->m_Id, entry);
        if (!row->m_AssetShortName.empty())
            m_AssetExShortNameDict.emplace(row->m_AssetShortName, entry);
    }
    return true;
}

// Entries and dictionaries stay, so lookups go on working and a later ExtractAsset loads again
// from the cache.
void AssetExManager::Cleanup()
{
    ClearAllAssetEx();
    ClearAllAssetBundle();
}

bool AssetExManager::ClearAllAssetEx()
{
    for (auto& entry : m_Entries)
        entry->Clear();
    return true;
}

void AssetExManager::ClearAllAssetBundle()
{
    for (auto& entry : m_Entries)
        entry->ReleaseAssetBundle();
}

void AssetExManager::Reset()
{
    ClearAllAssetEx();
    m_AssetExDict.clear();
    m_AssetExShortNameDict.clear();
    m_Entries.clear();
}

AssetEx* AssetExManager::GetAsset(int id)
{
    auto found = m_AssetExDict.find(id);
    return found == m_AssetExDict.end() ? nullptr : found->second;
}

// Unknown ids are dropped, so the result can be shorter than ids and positions need not match;
// repeated ids give repeated entries.
std::vector<AssetEx*> AssetExManager::GetAsset(const std::vector<int>& ids)
{
    std::vector<AssetEx*> found;
    for (int id : ids)
        if (AssetEx* entry = GetAsset(id))
            found.push_back(entry);
    return found;
}

std::vector<int> AssetExManager::GetAsset(const std::vector<AssetEx*>& entries)
{
    std::vector<int> ids;
    for (const AssetEx* entry : entries)
        if (entry)
            ids.push_back(entry->GetId());
    return ids;
}

std::shared_ptr<Engine::Asset> AssetExManager::GetAssetByNameWithoutExtention(const std::string& shortName)
{
    if (shortName.empty())
        return nullptr;
    // Cuts at the first dot: "hero.v2.prefab" looks up "hero". With no dot, find gives npos and
    // substr keeps the whole name.
    std::string name = shortName.substr(0, shortName.find('.'));
    auto found = m_AssetExShortNameDict.find(name);
    if (found == m_AssetExShortNameDict.end())
        return nullptr;
    return found->second->ExtractAsset(false, true);
}

// Appends to list without clearing it. Rows with assets 3, 5 and 5, 7 add the entries 3, 5, 7:
// each id counts once, in order of first appearance, and one without an entry is left out. The
// rows must not be null.
bool AssetExManager::SearchByCacheDataList(const std::vector<const ResCacheData*>& cacheDataDict,
                                           std::vector<AssetEx*>& list)
{
    std::vector<int> ids;
    std::unordered_set<int> seen;
    for (const ResCacheData* row : cacheDataDict)
        for (int id : row->m_Assets)
            if (seen.insert(id).second)
                ids.push_back(id);
    for (AssetEx* entry : GetAsset(ids))
        list.push_back(entry);
    return true;
}
