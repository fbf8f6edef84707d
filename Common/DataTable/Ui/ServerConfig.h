/*
 * Holds one server row in public fields, filled by CollectDataFromDBC and keyed by ServerId.
 */
#pragma once
// One game server offered at login.

#include <string>

#include "Common/DataTable/IData.h"

class ServerConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return ServerId; }

    int ServerId = -1;
    std::string ServerName;
    std::string NodeIp;
    // Stays -1 until a row supplies a port.
    int NodePort = -1;
    int LogicServerId = -1;
    std::string LogicServerName;
    // 0 is maintenance.
    int ServerState = -1;
};
