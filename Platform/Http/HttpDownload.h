#pragma once
// One download of an address, as the engine's web request would give it:
// "http://" and "https://" addresses through libcurl on a worker thread of
// their own; paths, "file://" and "jar:file://package!/entry" addresses are
// read from disk in the frame the download begins.  The frame loop advances
// it (an AsyncOperation), so a routine can co_await it.
//
// A download fails, with the reason in Error(), on a transport error, an
// HTTP status of 400 or more, a body cut short of its announced length, or
// a body over the size limit.  The body is kept only on success.  Dropping
// the last reference, or Abort(), stops a transfer under way.
//
// An answer may succeed without a body at all (HTTP 204 No Content, 205
// Reset Content), which is not the same as an empty body: HasBody() tells
// them apart.  A file always has a body, perhaps of zero bytes.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Platform/Engine/Core/AsyncOperation.h"

namespace Http {

class HttpDownload final : public Engine::AsyncOperation {
public:
    // Larger bodies are refused: nothing the client fetches comes near it.
    static constexpr std::uint64_t DefaultMaxBytes = 256ull * 1024 * 1024;
    static constexpr long ConnectTimeoutSeconds = 10;
    // A transfer slower than one byte a second for this long is given up.
    static constexpr long StallSeconds = 30;

    explicit HttpDownload(std::string url, std::uint64_t maxBytes = DefaultMaxBytes);
    ~HttpDownload() override;

    // Made and handed to the frame loop; it begins in the next frame.
    static std::shared_ptr<HttpDownload> Start(std::string url, std::uint64_t maxBytes = DefaultMaxBytes);

    const std::string& Url() const { return m_Url; }
    // The body, once done without an error.
    const std::string& Bytes() const { return m_Body; }
    // Done without an error, and the answer carried a body (of any length).
    bool HasBody() const { return IsDone() && !HasError() && m_HasBody; }
    // The HTTP status of the answer; 0 for a file or before an answer.
    long StatusCode() const { return m_Status.load(); }
    // The answer's Content-Type; empty for a file or when it named none.
    const std::string& ContentType() const { return m_ContentType; }
    // The body as UTF-8 text: converted from the character set the
    // Content-Type names, taken as it is when it names none or UTF-8.  False,
    // with the reason, for a character set that is unknown or does not fit
    // the bytes.
    bool Text(std::string& text, std::string& error) const;
    // Bytes received so far (any thread may ask).
    std::uint64_t BytesReceived() const { return m_Received.load(); }
    // Stops a transfer under way; the download then fails as aborted.
    void Abort();

    static bool IsRemote(const std::string& url);

protected:
    void Step() override;

private:
    void Transfer();
    static std::size_t OnData(char* data, std::size_t size, std::size_t count, void* self);
    static int OnProgress(void* self, long long, long long, long long, long long);

    std::string m_Url;
    std::uint64_t m_MaxBytes;
    void* m_Curl = nullptr;   // the worker's transfer handle, while it runs
    bool m_Reserved = false;  // the body's room was set from the announced length
    bool m_Begun = false;
    std::thread m_Worker;
    std::atomic<bool> m_Finished{false};
    std::atomic<bool> m_Abort{false};
    std::atomic<long> m_Status{0};
    std::atomic<std::uint64_t> m_Received{0};
    // Written by the worker until m_Finished, read by the main thread after.
    std::string m_Buffer;
    std::string m_WorkerError;
    bool m_Oversized = false;
    std::string m_Body;
    // Written by the worker until m_Finished, read by the main thread after.
    std::string m_ContentType;
    bool m_HasBody = true;
};

// Holds a download for a routine: a routine stopped while it waits aborts
// the transfer instead of leaving it running.
class ScopedDownload {
public:
    explicit ScopedDownload(std::shared_ptr<HttpDownload> download)
        : m_Download(std::move(download))
    { }
    ~ScopedDownload()
    {
        if (m_Download && !m_Download->IsDone())
            m_Download->Abort();
    }
    ScopedDownload(const ScopedDownload&) = delete;
    ScopedDownload& operator=(const ScopedDownload&) = delete;
    const std::shared_ptr<HttpDownload>& Get() const { return m_Download; }
    HttpDownload* operator->() const { return m_Download.get(); }

private:
    std::shared_ptr<HttpDownload> m_Download;
};

}
