#include "frontend/resupdate/NoticeConfigLoader.h"

#include "Platform/Http/HttpDownload.h"
#include "frontend/resupdate/ResLoadHelper.h"
#include "frontend/resupdate/ResUpdateCallback.h"
#include "frontend/resupdate/ResUpdateControler.h"
#include "frontend/resupdate/ResUpdateSteps.h"

using C = ResUpdateControler;

std::shared_ptr<ResAsyncInfo> NoticeConfigLoader::RequestNoticeConfig()
{
    return ResUpdateSteps::Start("RequestNoticeConfig", &NoticeConfigLoader::RequestNoticeConfigAsync);
}

std::string NoticeConfigLoader::NoticeUrl()
{
    return s_NoticeConfigUrl.empty() ? ResLoadHelper::GetNoticeConfigFileURL() : s_NoticeConfigUrl;
}

Engine::Routine NoticeConfigLoader::RequestNoticeConfigAsync(std::shared_ptr<ResAsyncInfo> info)
{
    if (!ResUpdateSteps::NetworkReachable()) {
        ResLoadHelper::ErrLog("RequestNoticeConfig network not reachable:");
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::Network_Error;
        co_return;
    }
    ResUpdateCallback::OnStartRequestNoticeConfig();
    s_NoticeContent.clear();
    std::string url = ResLoadHelper::GetDynamicUrl(NoticeUrl());
    ResLoadHelper::Log("RequestNoticeConfig URL;" + url);
    Http::ScopedDownload download(Http::HttpDownload::Start(url));
    co_await download.Get();
    if (download->HasError()) {
        ResLoadHelper::ErrLog("RequestNoticeConfig error");
        ResLoadHelper::ErrLog(download->Error());
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestNoticeConfig_WWW_Error;
        co_return;
    }
    std::string text;
    std::string error;
    if (download->Text(text, error)) {
        s_NoticeContent = std::move(text);
    } else {
        ResLoadHelper::ErrLog("RequestNoticeConfig ex:" + error);
        info->IsError = true;
        C::s_UpdateError = ResUpdateError::RequestNoticeConfig_Save_Error;
    }
    ResUpdateCallback::OnEndRequestNoticeConfig();
    info->IsDone = true;
    info->Progress = 1.0f;
}
