/*
 * Reads one server row: its address, its logic server and its state.
 */
#include "Common/DataTable/Ui/ServerConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool ServerConfig::CollectDataFromDBC(const DBC_Row* node)
{
    ServerId = DBCUtil::ExtractNumeric<int>(node, "ServerId", -1, true);
    ServerName = DBCUtil::ExtractString(node, "ServerName", "");
    NodeIp = DBCUtil::ExtractString(node, "NodeIp", "");
    NodePort = DBCUtil::ExtractNumeric<int>(node, "NodePort", -1);
    LogicServerId = DBCUtil::ExtractNumeric<int>(node, "LogicServerId", -1);
    LogicServerName = DBCUtil::ExtractString(node, "LogicServerName", "");
    // The fallback is -1 and not 0, because 0 means maintenance.
    ServerState = DBCUtil::ExtractNumeric<int>(node, "ServerState", -1);
    return true;
}
