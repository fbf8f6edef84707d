/*
 * Keeps the scroll messages in a list manager, unlike the dictionary providers beside it. Either
 * LoadForClient fills that list, from the fixed file or from a stream, and callers then read it
 * through a const reference.
 */
#pragma once
// The timed scroll messages, in file order.

#include <istream>
#include <string>

#include "Common/DataTable/DataListMgr.h"
#include "Common/DataTable/Scene/ScrollMessageConfig.h"

class ScrollMessageConfigProvider {
public:
    // The launch's table list uses this path and label too, so a change here reaches both.
    static constexpr const char* c_File = "Client/ScrollMessage.txt";
    static constexpr const char* c_RootLabel = "ScrollMessage";

    static ScrollMessageConfigProvider& Instance();

    // Reads "Client/ScrollMessage.txt" under the data root.
    void LoadForClient() { m_ScrollMessageConfigMgr.CollectDataFromDBC(c_File, c_RootLabel); }
    void LoadForClient(std::istream* stream) { m_ScrollMessageConfigMgr.CollectDataFromDBC(stream); }

    const DataListMgr<ScrollMessageConfig>& ScrollMessageConfigMgr() const { return m_ScrollMessageConfigMgr; }

private:
    DataListMgr<ScrollMessageConfig> m_ScrollMessageConfigMgr;
};
