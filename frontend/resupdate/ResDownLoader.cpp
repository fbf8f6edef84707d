/*
 * Brings cached bundles up to date. The task behind StartDownload asks for the ids to upgrade,
 * keeps a limited window of single-bundle tasks filled and polls them once a frame. Each of those
 * tasks fetches one bundle, compares its MD5 with its table row and only then stores it. The two
 * sides talk through ResAsyncInfo: a task raises IsError or IsDone, and Target carries the id back
 * so the loop can find the row's size. Failure codes go to the shared s_UpdateError.
 */
#include "frontend/resupdate/ResDownLoader.h"

#include <chrono>
#include <limits>
#include <vector>

#include "Common/Foundation/AsciiCase.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Http/HttpDownload.h"
#include "frontend/resupdate/ResFileStore.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"
#include "frontend/resupdate/ResUpdateTool.h"
#include "frontend/resupdate/ResVersionLoader.h"
#include "frontend/resupdate/ResVersionProvider.h"

using C = ResUpdateControler;

namespace {
// The fallback when dictionary entry 22 is empty. {0} and {1} are megabytes done and in total, {2}
// is the speed, so a dictionary text has to use the same order.
constexpr const char* c_TipFormat = "正在下载资源，已下载{0}M/{1}M，下载速度{2}";
constexpr const char* c_SceneExtension = ".scene";
}

std::shared_ptr<ResAsyncInfo> ResDownLoader::StartDownload()
{
    return ResUpdateSteps::Start("StartDownload", &ResDownLoader::StartDownloadAsync);
}

// An unknown id yields an info that already carries IsError, not a null pointer, so the polling
// loop handles it like any failed download.
std::shared_ptr<ResAsyncInfo> ResDownLoader::DownLoadResById(int abId)
{
    const ResVersionData* row = ResVersionProvider::Instance().GetDataById(abId);
    if (!row) {
        ResLoadHelper::ErrLog("DownLoadResById: the resource version table has no row " + std::to_string(abId));
        auto info = std::make_shared<ResAsyncInfo>();
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::ResDownloader_Asset_Error;
        return info;
    }
    return DownLoadRes(*row);
}

std::shared_ptr<ResAsyncInfo> ResDownLoader::DownLoadRes(const ResVersionData& row)
{
    // The task keeps its own copy of the row: a download still on its way
    // when its run has failed outlives a reload of the table.
    return ResUpdateSteps::Start(
        "DownLoadRes", [row](std::shared_ptr<ResAsyncInfo> info) { return DownLoadResAsync(std::move(info), row); });
}

// The row is a value parameter because a coroutine's frame holds its own copy of such parameters.
// A reference would depend on the lambda's capture outliving every suspension.
Engine::Routine ResDownLoader::DownLoadResAsync(std::shared_ptr<ResAsyncInfo> info, ResVersionData row)
{
    if (!ResUpdateSteps::NetworkReachable()) {
        ResLoadHelper::ErrLog("DownLoadResAsync network not reachable:");
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::Network_Error;
        co_return;
    }
    // The bundle name becomes part of a path in the cache folder, so it is checked before any
    // request is made.
    if (!ResFileStore::IsSafeRelativeName(row.m_AssetBundleName)) {
        ResLoadHelper::ErrLog("DownLoadRes ex:the bundle name \"" + row.m_AssetBundleName +
                              "\" is rooted or leaves the cache folder; it is not downloaded");
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::ResDownloader_Save_Error;
        co_return;
    }
    std::string url = ResLoadHelper::GetDynamicUrl(ResLoadHelper::GetResABURL(&row));
    info->Tip = row.m_AssetBundleName;
    Http::ScopedDownload download(Http::HttpDownload::Start(url));
    co_await download.Get();
    if (download->HasError()) {
        ResLoadHelper::ErrLog("DownLoadRes error data:" + row.m_AssetBundleName + " Url:" + url);
        ResLoadHelper::ErrLog(download->Error());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::ResDownloader_WWW_Error;
        co_return;
    }
    try {
        const std::string& bytes = download->Bytes();
        std::string md5 = ResUpdateTool::Md5Hex(bytes);
        // Hex digits may be written in either case, so the comparison ignores it. The throw lands
        // in the catch below and skips SaveCacheAB.
        if (!AsciiCase::Equals(md5, row.m_MD5))
            throw std::runtime_error(StringFormat("the MD5 of {0} is {1}, the resource version table says {2}; "
                                                  "the bundle is not stored and the cached copy is kept",
                                                  row.m_AssetBundleName, md5, row.m_MD5));
        // Bundles whose asset name ends in ".scene" are saved with unzip false, others with true.
        // The match is case-sensitive.
        bool unzip = !row.m_AssetName.ends_with(c_SceneExtension);
        if (!ResUpdateTool::SaveCacheAB(std::string_view(bytes), row.m_AssetBundleName, row.m_MD5, unzip))
            throw std::runtime_error(
                StringFormat("DownLoadRes save ab failed. url:{0} abName:{1}", url, row.m_AssetBundleName));
    } catch (const std::exception& e) {
        ResLoadHelper::ErrLog(std::string("DownLoadRes ex:") + e.what());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::ResDownloader_Save_Error;
    }
    // Also reached after the catch, so a failed save ends with both IsError and IsDone set, while
    // the early exits above leave IsDone false. Whoever polls must test IsError first.
    info->IsDone = true;
    info->Progress = 1.0f;
}

Engine::Routine ResDownLoader::StartDownloadAsync(std::shared_ptr<ResAsyncInfo> info)
{
    std::vector<int> toUpgradeRes;
    ResUpdateTool::SearchUpgradeRes(toUpgradeRes);
    // With nothing to upgrade the run is done at once, and the bundle counters keep the values of
    // the run before.
    if (toUpgradeRes.empty()) {
        info->IsDone = true;
        info->Progress = 1.0f;
        co_return;
    }
    s_BundlesDone = 0;
    s_BundlesTotal = static_cast<int>(toUpgradeRes.size());
    auto tStartDownload = std::chrono::steady_clock::now();
    std::uint64_t totalSize = ResLoadHelper::CaculateABSize(toUpgradeRes);
    std::uint64_t accSize = 0;
    std::vector<std::shared_ptr<ResAsyncInfo>> asyncList;
    std::size_t index = 0;
    while (!asyncList.empty() || index < toUpgradeRes.size()) {
        // Refills the window on each pass: with a limit of 3 and 5 ids, three start at once and
        // the fourth starts on the pass after one finishes. The limit is raised to at least 1,
        // since with 0 nothing would start and the loop would wait forever.
        while (static_cast<int>(asyncList.size()) < std::max(1, C::s_AsyncCoroutineMax) &&
               index < toUpgradeRes.size()) {
            int id = toUpgradeRes[index++];
            std::shared_ptr<ResAsyncInfo> one = DownLoadResById(id);
            // Must be stored as a plain int, because the any_cast<int> below throws on any other
            // type.
            one->Target = id;
            asyncList.push_back(one);
        }
        std::vector<std::shared_ptr<ResAsyncInfo>> asyncDoneList;
        for (auto& one : asyncList) {
            if (one->IsError) {
                // The other downloads under way are not stopped: each stores its bundle when it arrives.
                ResLoadHelper::ErrLog("更新资源错误 ab:" + one->Tip);
                info->IsError = true;
                C::s_UpdateError = ResUpdateError::ResDownloader_Asset_Error;
                co_return;
            }
            if (!one->IsDone)
                continue;
            ++s_BundlesDone;
            if (const ResVersionData* row = ResVersionProvider::Instance().GetDataById(std::any_cast<int>(one->Target)))
                accSize += static_cast<std::uint64_t>(row->m_Size);
            double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - tStartDownload).count();
            // This run fills the upper half of the bar: 30 MB of 120 MB gives 0.25 * 0.5 + 0.5 =
            // 0.625. The tiny lower bound on the divisor keeps a total of 0 from giving 0/0; the
            // result is then 0.5.
            info->Progress = static_cast<float>(
                static_cast<double>(accSize) /
                    std::max(static_cast<double>(totalSize), std::numeric_limits<double>::denorm_min()) * 0.5 +
                0.5);
            std::string format = ResLoadHelper::DictText(22, c_TipFormat);
            info->Tip =
                StringFormat(format, ResUpdateTool::FormatNumber(static_cast<double>(accSize) / 1048576.0),
                             ResUpdateTool::FormatNumber(static_cast<double>(totalSize) / 1048576.0),
                             ResUpdateTool::FormatSpeed(static_cast<double>(accSize) /
                                                        std::max(seconds, std::numeric_limits<double>::denorm_min())));
            C::OnUpdateProgress(info->Progress);
            LogicSystem::UpdateLoadingTip(info->Tip);
            // Finished entries are only noted here and erased after the loop, as erasing from
            // asyncList now would invalidate the iterators of the range-for.
            asyncDoneList.push_back(one);
        }
        std::erase_if(asyncList, [&](const std::shared_ptr<ResAsyncInfo>& one) {
            return std::find(asyncDoneList.begin(), asyncDoneList.end(), one) != asyncDoneList.end();
        });
        // Saves in batches: the pass that finds the counter at 20 or more writes the client's
        // version list and starts counting again from 0.
        if (C::DownLoadNum > 19) {
            ResVersionLoader::SaveClientResVersion();
            C::DownLoadNum = 0;
        }
        // Waits only while work is left, so the pass that takes in the last bundle ends the run
        // without another frame.
        if (!asyncList.empty() || index < toUpgradeRes.size())
            co_await Engine::Wait::NextFrame{};
    }
    C::OnUpdateProgress(info->Progress);
    LogicSystem::UpdateRandomLoadingTip();
    info->IsDone = true;
    info->Progress = 1.0f;
}
