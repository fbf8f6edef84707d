/*
 * Reads one guide step from its row. Single values are taken cell by cell with a fallback, while
 * positions, rotation and scale come from list cells that may be shorter than their arrays.
 */
#include "Common/DataTable/Ui/NewbieGuideConfig.h"

#include <algorithm>
#include <vector>

#include "Common/DataTable/DBCUtil.h"

namespace {

// Copies no more than the shorter of the two holds. A Scale list of 2, 3 turns 1, 1, 1 into 2, 3,
// 1, and an empty list changes nothing.
void FillFirst(std::array<float, 3>& target, const std::vector<float>& values)
{
    const std::size_t count = std::min(target.size(), values.size());
    std::copy_n(values.begin(), count, target.begin());
}

}  // namespace

bool NewbieGuideConfig::CollectDataFromDBC(const DBC_Row* node)
{
    Id = DBCUtil::ExtractNumeric<int>(node, "Id", 0, true);
    // The fallbacks from here to m_Style equal the member initializers in the class; change both
    // together.
    m_TriggerLevelMini = DBCUtil::ExtractNumeric<int>(node, "TriggerLevelMini", 100000);
    m_TriggerLevelMax = DBCUtil::ExtractNumeric<int>(node, "TriggerLevelMax", 100000);
    m_TriggerSceneId = DBCUtil::ExtractNumeric<int>(node, "TriggerSceneId", -1);
    m_GroupId = DBCUtil::ExtractNumeric<int>(node, "GroupId", -1);
    m_GroupIndex = DBCUtil::ExtractNumeric<int>(node, "GroupIndex", -1);
    m_TriggerUiId = DBCUtil::ExtractNumeric<int>(node, "TriggerUiId", -1);
    m_ResetToGuideId = DBCUtil::ExtractNumeric<int>(node, "ResetToGuideId", -1);
    m_TargetChildIndex = DBCUtil::ExtractNumeric<int>(node, "TargetChildIndex", -1);
    m_TargetChildPath = DBCUtil::ExtractString(node, "TargetChildPath", "");
    m_NeedGuideDlg = DBCUtil::ExtractBool(node, "NeedGuideDlg", true);
    m_AlwaysNeedGuideDlg = DBCUtil::ExtractBool(node, "AlwaysNeedGuideDlg", false);
    m_IsSpeakerAtLeft = DBCUtil::ExtractBool(node, "IsSpeakerAtLeft", true);
    m_Words = DBCUtil::ExtractString(node, "Words", "");
    m_GuideUiPath = DBCUtil::ExtractString(node, "GuideUiPath", "");
    // Read with ExtractNumeric<bool> where the other flags use ExtractBool, so this cell follows
    // its own rule for accepted texts.
    m_Visible = DBCUtil::ExtractNumeric<bool>(node, "Visible", false);
    m_Type = DBCUtil::ExtractNumeric<int>(node, "Type", 0);
    m_PreviousGuideId = DBCUtil::ExtractNumeric<int>(node, "PreviousGuideId", 0);
    m_ChildNumber = DBCUtil::ExtractNumeric<int>(node, "ChildNumber", 0);
    m_ChildName = DBCUtil::ExtractString(node, "ChildName", "");
    m_Style = DBCUtil::ExtractNumeric<int>(node, "Style", 0);

    const std::vector<float> screenPos = DBCUtil::ExtractNumericList<float>(node, "ScreenPosition");
    // Both coordinates are taken or neither, so a list with one number leaves the position
    // unchanged. Entries after the second are ignored.
    if (screenPos.size() > 1) {
        m_RelativeScreenPos[0] = screenPos[0];
        m_RelativeScreenPos[1] = screenPos[1];
    }
    // These arrays are not reset first: entries that a list does not reach keep what the object
    // already held.
    FillFirst(m_RotateThree, DBCUtil::ExtractNumericList<float>(node, "Rotate"));
    FillFirst(m_LocalPosition, DBCUtil::ExtractNumericList<float>(node, "LocalPosition"));
    FillFirst(m_Scale, DBCUtil::ExtractNumericList<float>(node, "Scale"));
    return true;
}
