/*
 * Downloads an address into memory, with a size limit and without blocking the caller on the
 * network. The first Step reads a non-web address on the spot, or starts a worker thread that runs
 * one curl transfer; later Steps poll until it is done. The worker fills the buffer, the content
 * type and the error text, then sets the finished flag last. Step touches those fields only after
 * seeing that flag, so they need no lock. Text decodes the finished body to UTF-8.
 */
#include "Platform/Http/HttpDownload.h"

#include <curl/curl.h>
#include <iconv.h>

#include <utility>

#include "Platform/Engine/Core/AddressReader.h"

namespace Http {

namespace {
// Global set-up has to precede the first transfer and is not thread-safe in every libcurl, so
// downloads share one call, made before a worker starts.
void InitCurlOnce()
{
    static std::once_flag s_Once;
    std::call_once(s_Once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}
}

HttpDownload::HttpDownload(std::string url, std::uint64_t maxBytes)
    : m_Url(std::move(url))
    , m_MaxBytes(maxBytes)
{ }

HttpDownload::~HttpDownload()
{
    // The worker uses this object, so it must end before the members go. The flag makes curl stop
    // at its next progress call, and the join waits for that.
    m_Abort.store(true);
    if (m_Worker.joinable())
        m_Worker.join();
}

std::shared_ptr<HttpDownload> HttpDownload::Start(std::string url, std::uint64_t maxBytes)
{
    return Launch<HttpDownload>(std::move(url), maxBytes);
}

namespace {
// The value of the "charset" parameter of a Content-Type, lower case and
// without quotes; empty when there is none.
std::string CharsetOf(const std::string& contentType)
{
    std::string lower = contentType;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    std::size_t at = lower.find("charset=");
    if (at == std::string::npos)
        return {};
    // Skips the 8 characters of "charset=". From text/html; charset="ISO-8859-1"; x=y the lowered
    // value is cut at the semicolon and unquoted to iso-8859-1.
    std::string value = lower.substr(at + 8);
    value = value.substr(0, value.find_first_of("; \t"));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    return value;
}
}

bool HttpDownload::Text(std::string& text, std::string& error) const
{
    const std::string charset = CharsetOf(m_ContentType);
    // Without a named character set, as with a local file, the bytes are passed on unchanged and
    // are not checked to be UTF-8.
    if (charset.empty() || charset == "utf-8" || charset == "utf8") {
        text = m_Body;
        return true;
    }
    iconv_t converter = iconv_open("UTF-8", charset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        error = "the character set \"" + charset + "\" is unknown";
        return false;
    }
    // Four output bytes per input byte and four spare: a body of 10 bytes gets room for 44.
    std::string out(m_Body.size() * 4 + 4, '\0');
    char* in = const_cast<char*>(m_Body.data());
    std::size_t inLeft = m_Body.size();
    char* outAt = out.data();
    std::size_t outLeft = out.size();
    const std::size_t result = iconv(converter, &in, &inLeft, &outAt, &outLeft);
    iconv_close(converter);
    // Other results count characters converted irreversibly and are accepted. On failure the
    // caller's text is left untouched.
    if (result == static_cast<std::size_t>(-1)) {
        error = "the body is no text of the character set \"" + charset + "\"";
        return false;
    }
    // iconv counts outLeft down as it writes: 44 bytes of room with 30 left means 14 bytes of
    // text.
    out.resize(out.size() - outLeft);
    text = std::move(out);
    return true;
}

bool HttpDownload::IsRemote(const std::string& url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

// Returns at once; the worker notices later, and the download then fails through Step with an
// "aborted" error.
void HttpDownload::Abort() { m_Abort.store(true); }

void HttpDownload::Step()
{
    if (!m_Begun) {
        m_Begun = true;
        if (!IsRemote(m_Url)) {
            std::string bytes;
            std::string error;
            if (!Engine::Detail::AddressReader::Read(m_Url, bytes, error))
                return Fail(error);
            // A body of exactly the limit passes.
            if (bytes.size() > m_MaxBytes)
                return Fail(m_Url + " holds " + std::to_string(bytes.size()) + " bytes, over the limit of " +
                            std::to_string(m_MaxBytes));
            m_Received.store(bytes.size());
            m_Body = std::move(bytes);
            SetProgress(1.0f);
            return Complete();
        }
        InitCurlOnce();
        m_Worker = std::thread([this] { Transfer(); });
        return;
    }
    if (!m_Finished.load())
        return;
    // The worker has nothing left to do after setting the flag, so this hardly waits, and the
    // destructor finds no thread to join.
    m_Worker.join();
    if (!m_WorkerError.empty())
        return Fail(m_WorkerError);
    m_Body = std::move(m_Buffer);
    // These statuses say the answer has no content; any other success has a body, perhaps empty.
    const long status = m_Status.load();
    m_HasBody = status != 204 && status != 205;
    SetProgress(1.0f);
    Complete();
}

std::size_t HttpDownload::OnData(char* data, std::size_t size, std::size_t count, void* self)
{
    auto* download = static_cast<HttpDownload*>(self);
    std::size_t bytes = size * count;
    if (!download->m_Reserved) {
        // One allocation for a body of announced length, instead of doubling.
        download->m_Reserved = true;
        // The length stays at or below zero when none is announced. One over the limit reserves
        // nothing, so a header alone cannot claim the memory.
        curl_off_t announced = -1;
        if (curl_easy_getinfo(static_cast<CURL*>(download->m_Curl), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) ==
                CURLE_OK &&
            announced > 0 && static_cast<std::uint64_t>(announced) <= download->m_MaxBytes)
            download->m_Buffer.reserve(static_cast<std::size_t>(announced));
    }
    // With a limit of 100 and 80 bytes held, a chunk of 30 is refused whole. Returning fewer bytes
    // than given makes curl stop with a write error, and the flag keeps the real reason for
    // Transfer.
    if (download->m_Buffer.size() + bytes > download->m_MaxBytes) {
        download->m_Oversized = true;
        return 0;
    }
    download->m_Buffer.append(data, bytes);
    download->m_Received.store(download->m_Buffer.size());
    return bytes;
}

int HttpDownload::OnProgress(void* self, long long, long long, long long, long long)
{
    // Any value but zero makes curl end with CURLE_ABORTED_BY_CALLBACK.
    return static_cast<HttpDownload*>(self)->m_Abort.load() ? 1 : 0;
}

void HttpDownload::Transfer()
{
    CURL* curl = curl_easy_init();
    if (!curl) {
        m_WorkerError = "cannot start a transfer of " + m_Url;
        m_Finished.store(true);
        return;
    }
    m_Curl = curl;
    char detail[CURL_ERROR_SIZE] = {};
    // Fewer, larger writes into the body.
    curl_easy_setopt(curl, CURLOPT_BUFFERSIZE, 256L * 1024);
    curl_easy_setopt(curl, CURLOPT_URL, m_Url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    // Keeps curl from using signals for timeouts, which does not suit a process with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // A redirect may not lead off the web to a local file.
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, ConnectTimeoutSeconds);
    // Ends a transfer that stays below one byte per second for StallSeconds. There is no limit on
    // total time, so a slow but moving download goes on.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, StallSeconds);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &HttpDownload::OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, this);
    // Progress calls are off by default; without this line OnProgress would not run and an abort
    // would go unseen.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, &HttpDownload::OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    m_Status.store(status);
    char* contentType = nullptr;
    // The string belongs to the curl handle, so it is copied before the cleanup.
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        m_ContentType = contentType;
    // Tested first, because an oversized body also shows up as a plain write error. The HTTP
    // status comes last: curl reports success for a 404 here, as it was not told to fail on such
    // answers.
    if (m_Oversized)
        m_WorkerError = m_Url + ": the body is over the limit of " + std::to_string(m_MaxBytes) + " bytes";
    else if (result == CURLE_ABORTED_BY_CALLBACK)
        m_WorkerError = m_Url + ": aborted";
    else if (result == CURLE_PARTIAL_FILE)
        m_WorkerError = m_Url + ": the body was cut short after " + std::to_string(m_Buffer.size()) + " bytes";
    else if (result != CURLE_OK)
        m_WorkerError = m_Url + ": " + (detail[0] ? std::string(detail) : std::string(curl_easy_strerror(result)));
    else if (status >= 400)
        m_WorkerError = m_Url + ": HTTP " + std::to_string(status);
    if (!m_WorkerError.empty())
        m_Buffer.clear();
    m_Curl = nullptr;
    curl_easy_cleanup(curl);
    // Must stay the last step: once it is set, Step may move the buffer and read the error.
    m_Finished.store(true);
}

}
