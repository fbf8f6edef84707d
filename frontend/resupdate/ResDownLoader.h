#pragma once
// Downloads the asset bundles that changed on the resource server into the
// cache, s_AsyncCoroutineMax at a time.  A bundle is stored only once the
// MD5 of its bytes matches the resource version table; the first bundle
// that fails stops the run and cancels the other downloads of the run
// before they store anything.

#include <atomic>
#include <memory>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;
class ResVersionData;

class ResDownLoader {
public:
    static std::shared_ptr<ResAsyncInfo> StartDownload();
    static std::shared_ptr<ResAsyncInfo> DownLoadResById(int abId);
    static std::shared_ptr<ResAsyncInfo> DownLoadRes(const ResVersionData& row);

    // The run under way, for the terminal's progress line: bundles stored and to fetch.
    static inline int s_BundlesDone = 0;
    static inline int s_BundlesTotal = 0;

private:
    using CancelFlag = std::shared_ptr<std::atomic<bool>>;
    static std::shared_ptr<ResAsyncInfo> DownLoadRes(const ResVersionData& row, CancelFlag cancel);
    static Engine::Routine DownLoadResAsync(std::shared_ptr<ResAsyncInfo> info, const ResVersionData* row,
                                            CancelFlag cancel);
    static Engine::Routine StartDownloadAsync(std::shared_ptr<ResAsyncInfo> info);
};
