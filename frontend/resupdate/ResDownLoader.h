#pragma once
// Downloads the asset bundles that changed on the resource server into the
// cache, s_AsyncCoroutineMax at a time.  A bundle is stored only once the
// MD5 of its bytes matches the resource version table (a damaged download
// would otherwise be kept as the current copy); the first bundle
// that fails stops the run (the other downloads under way still store
// their bundles).

#include <memory>

#include "Platform/Engine/Core/Routine.h"
#include "frontend/resupdate/ResVersionProvider.h"

class ResAsyncInfo;

class ResDownLoader {
public:
    static std::shared_ptr<ResAsyncInfo> StartDownload();
    static std::shared_ptr<ResAsyncInfo> DownLoadResById(int abId);
    static std::shared_ptr<ResAsyncInfo> DownLoadRes(const ResVersionData& row);

    // The run under way, for the terminal's progress line: bundles stored and to fetch.
    static inline int s_BundlesDone = 0;
    static inline int s_BundlesTotal = 0;

private:
    static Engine::Routine DownLoadResAsync(std::shared_ptr<ResAsyncInfo> info, ResVersionData row);
    static Engine::Routine StartDownloadAsync(std::shared_ptr<ResAsyncInfo> info);
};
