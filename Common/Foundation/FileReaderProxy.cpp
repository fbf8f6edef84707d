#include "Common/Foundation/FileReaderProxy.h"

#include <filesystem>
#include <mutex>
#include <streambuf>
#include <system_error>

#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"

namespace {
// Swapped as a whole under a lock held only for the pointer copy: readers on
// several threads may run while a test or the start-up replaces the handler,
// and each call keeps the handler it started with alive.
class HandlerSlot {
public:
    static std::shared_ptr<const delegate_ReadFile> Get()
    {
        std::lock_guard lock(Lock());
        return Handler();
    }
    static void Set(std::shared_ptr<const delegate_ReadFile> handler)
    {
        std::lock_guard lock(Lock());
        Handler().swap(handler);
    }

private:
    static std::mutex& Lock()
    {
        static std::mutex s_Lock;
        return s_Lock;
    }
    static std::shared_ptr<const delegate_ReadFile>& Handler()
    {
        static std::shared_ptr<const delegate_ReadFile> handlerReadFile;
        return handlerReadFile;
    }
};

// A read-only buffer that owns the bytes it serves and supports seeking.
class MemoryBuffer : public std::streambuf {
public:
    explicit MemoryBuffer(std::vector<std::uint8_t> bytes)
        : m_Bytes(std::move(bytes))
    {
        char* begin = reinterpret_cast<char*>(m_Bytes.data());
        setg(begin, begin, begin + m_Bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir dir, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in))
            return pos_type(off_type(-1));
        off_type base = 0;
        if (dir == std::ios_base::cur)
            base = gptr() - eback();
        else if (dir == std::ios_base::end)
            base = egptr() - eback();
        const off_type target = base + offset;
        if (target < 0 || target > egptr() - eback())
            return pos_type(off_type(-1));
        setg(eback(), eback() + target, egptr());
        return pos_type(target);
    }

    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }

private:
    std::vector<std::uint8_t> m_Bytes;
};

class MemoryStream : public std::istream {
public:
    explicit MemoryStream(std::vector<std::uint8_t> bytes)
        : std::istream(nullptr)
        , m_Buffer(std::move(bytes))
    {
        rdbuf(&m_Buffer);
    }

private:
    MemoryBuffer m_Buffer;
};
}

void FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile handler)
{
    if (handler.IsEmpty())
        HandlerSlot::Set(nullptr);
    else
        HandlerSlot::Set(std::make_shared<const delegate_ReadFile>(std::move(handler)));
}

std::optional<std::vector<std::uint8_t>> FileReaderProxy::ReadFileAsArray(const std::string& path)
{
    const std::shared_ptr<const delegate_ReadFile> handler = HandlerSlot::Get();
    if (!handler) {
        LogSystem::Error("ReadFileByEngine handler have not register: {0}", path);
        return std::nullopt;
    }
    try {
        return (*handler)(path);
    } catch (const std::exception& e) {
        LogSystem::Error("Exception:{0}\n", ExceptionMessage(e));
    } catch (...) {
        LogSystem::Error("Exception:{0}\n", std::string("unknown exception"));
    }
    Helper::LogCallStack();
    return std::nullopt;
}

std::unique_ptr<std::istream> FileReaderProxy::ReadFileAsMemoryStream(const std::string& path)
{
    std::optional<std::vector<std::uint8_t>> bytes = ReadFileAsArray(path);
    if (!bytes) {
        LogSystem::Error("Err ReadFileAsMemoryStream failed:{0}\n", path);
        return nullptr;
    }
    return std::make_unique<MemoryStream>(std::move(*bytes));
}

bool FileReaderProxy::Exists(const std::string& path)
{
    if (path.empty())
        return false;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return !error && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}
