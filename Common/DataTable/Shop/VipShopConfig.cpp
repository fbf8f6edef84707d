/*
 * Fills one package row from its columns; only the drop-out id is read here, the contents stay in
 * the row it names.
 */
#include "Common/DataTable/Shop/VipShopConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool VipShopConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_Desc = DBCUtil::ExtractString(node, "Desc", "");
    m_DropId = DBCUtil::ExtractNumeric<int>(node, "DropId", 0);
    m_Price = DBCUtil::ExtractNumeric<int>(node, "Price", 0);
    return true;
}
