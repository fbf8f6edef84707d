#include "Common/Foundation/HomePath.h"

#include <memory>
#include <mutex>

namespace {
// The root is swapped as a whole under a lock held only for the pointer copy,
// so that a root set while other threads resolve paths (tests do this) is
// defined behaviour.  (std::atomic<std::shared_ptr> of GCC 12 is not
// ThreadSanitizer-clean.)
class DataRoot {
public:
    static std::shared_ptr<const std::string> Get()
    {
        std::lock_guard lock(Lock());
        return Root();
    }
    static void Set(std::string path)
    {
        auto root = std::make_shared<const std::string>(std::move(path));
        std::lock_guard lock(Lock());
        Root().swap(root);
    }

private:
    static std::mutex& Lock()
    {
        static std::mutex s_Lock;
        return s_Lock;
    }
    static std::shared_ptr<const std::string>& Root()
    {
        static std::shared_ptr<const std::string> m_HomePath = std::make_shared<const std::string>();
        return m_HomePath;
    }
};

bool IsSeparator(char c) { return c == '/' || c == '\\'; }
}

void HomePath::SetCurHomePath(std::string path) { DataRoot::Set(std::move(path)); }

bool HomePath::IsPathRooted(const std::string& path)
{
    if (path.empty())
        return false;
    if (IsSeparator(path[0]))
        return true;
    const char drive = path[0];
    const bool isLetter = (drive >= 'A' && drive <= 'Z') || (drive >= 'a' && drive <= 'z');
    return path.size() >= 2 && isLetter && path[1] == ':';
}

std::string HomePath::GetAbsolutePath(const std::string& path)
{
    std::string result;
    GetAbsolutePath(path, result);
    return result;
}

void HomePath::GetAbsolutePath(const std::string& path, std::string& result)
{
    const std::shared_ptr<const std::string> root = DataRoot::Get();
    if (root->empty() || IsPathRooted(path)) {
        result.assign(path);
        return;
    }
    if (path.empty()) {
        result.assign(*root);
        return;
    }
    result.clear();
    result.reserve(root->size() + 1 + path.size());
    result.append(*root);
    if (!IsSeparator(root->back()))
        result.push_back('/');
    result.append(path);
}
