/*
 * Walks the list the entries added themselves to, reporting names or unwiring them, and holds the
 * shared instance.
 */
#include "GfxLogicBridge/Environment.h"

Environment& Environment::Instance()
{
    // Built on the first call; C++ guarantees one initialisation even with concurrent callers.
    static Environment s_Instance;
    return s_Instance;
}

std::vector<std::string> Environment::Names() const
{
    std::vector<std::string> names;
    for (const SeamBase* seam : m_Seams)
        names.emplace_back(seam->Name());
    return names;
}

std::vector<std::string> Environment::UnwiredNames() const
{
    std::vector<std::string> names;
    for (const SeamBase* seam : m_Seams)
        if (!seam->IsWired())
            names.emplace_back(seam->Name());
    return names;
}

void Environment::UnwireAll()
{
    for (SeamBase* seam : m_Seams)
        seam->Unwire();
}
