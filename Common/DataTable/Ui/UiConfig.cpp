/*
 * Reads one window row and answers whether a scene kind creates that window.
 */
#include "Common/DataTable/Ui/UiConfig.h"

#include <algorithm>

#include "Common/DataTable/DBCUtil.h"

bool UiConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    m_WindowName = DBCUtil::ExtractString(node, "WindowName", "");
    m_WindowPath = DBCUtil::ExtractString(node, "WindowPath", "");
    // The fallback -1 is also the mark for an edge that is not set, so an offset of exactly -1
    // cannot be told from none.
    m_OffsetLeft = DBCUtil::ExtractNumeric<int>(node, "OffsetLeft", -1);
    m_OffsetRight = DBCUtil::ExtractNumeric<int>(node, "OffsetRight", -1);
    m_OffsetBottom = DBCUtil::ExtractNumeric<int>(node, "OffsetBottom", -1);
    m_OffsetTop = DBCUtil::ExtractNumeric<int>(node, "OffsetTop", -1);
    m_IsExclusion = DBCUtil::ExtractBool(node, "IsExclusion", false);
    m_IsDynamic = DBCUtil::ExtractBool(node, "IsDynamic", false);
    m_IsDelayClose = DBCUtil::ExtractBool(node, "IsDelayClose", false);
    // Falls back to 0 because -1 is c_ShowTypeDontLoad, which would keep the window from being
    // created with its scene.
    m_ShowType = DBCUtil::ExtractNumeric<int>(node, "ShowType", 0);
    m_OwnToSceneList = DBCUtil::ExtractNumericList<int>(node, "SceneType");
    m_Group = DBCUtil::ExtractNumeric<int>(node, "Group", 0);
    m_Layer = DBCUtil::ExtractString(node, "Layer", "");
    return true;
}

// A linear search of the scene list; an empty list gives false for every scene kind.
bool UiConfig::IsOwnedByScene(int sceneType) const
{
    return std::find(m_OwnToSceneList.begin(), m_OwnToSceneList.end(), sceneType) != m_OwnToSceneList.end();
}
