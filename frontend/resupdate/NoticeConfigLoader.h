#pragma once
// Fetches the operators' notice for the login screens and keeps it in
// memory for the process.

#include <memory>
#include <string>

#include "Platform/Engine/Core/Routine.h"

class ResAsyncInfo;

class NoticeConfigLoader {
public:
    // The notice's address; empty: "Notice.txt" beside the resource server's files.
    static inline std::string s_NoticeConfigUrl;
    static inline std::string s_NoticeContent;

    static std::shared_ptr<ResAsyncInfo> RequestNoticeConfig();
    static std::string NoticeUrl();

private:
    static Engine::Routine RequestNoticeConfigAsync(std::shared_ptr<ResAsyncInfo> info);
};
