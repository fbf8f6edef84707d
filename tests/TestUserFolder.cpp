// Every test program keeps what the client stores for its user (preferences,
// logs, caches) in a folder of its own, made before main and removed at exit.
// A test that saves a preference (the input mode a window flips, say) reaches
// neither the real user's folder, where the next hand-played battle would
// read it, nor another test program's run.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

class PrivateUserFolder {
public:
    PrivateUserFolder()
    {
        std::error_code error;
        std::filesystem::path base = std::filesystem::temp_directory_path(error);
        if (error)
            base = "/tmp";
        std::string pattern = (base / "mecha-test-user-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            std::perror("test program: cannot make its user folder");
            std::abort();
        }
        m_Folder = pattern;
        m_Owner = ::getpid();
        ::setenv("XDG_DATA_HOME", m_Folder.c_str(), 1);
    }

    ~PrivateUserFolder()
    {
        // A forked child that exits normally leaves its parent's folder alone.
        if (::getpid() != m_Owner)
            return;
        std::error_code error;
        std::filesystem::remove_all(m_Folder, error);
    }

    PrivateUserFolder(const PrivateUserFolder&) = delete;
    PrivateUserFolder& operator=(const PrivateUserFolder&) = delete;

private:
    std::string m_Folder;
    pid_t m_Owner = 0;
};

const PrivateUserFolder s_UserFolder;

}
