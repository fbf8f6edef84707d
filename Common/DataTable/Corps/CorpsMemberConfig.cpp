/*
 * Reads one member title and the rights that go with it.
 */
#include "Common/DataTable/Corps/CorpsMemberConfig.h"

#include "Common/DataTable/DBCUtil.h"

bool CorpsMemberConfig::CollectDataFromDBC(const DBC_Row* node)
{
    m_ID = DBCUtil::ExtractNumeric<int>(node, "Id", 0);
    m_Title = DBCUtil::ExtractString(node, "Title", "");
    // Each right defaults to false, so a title gains a right only through its own cell. The rights
    // are independent: being able to appoint a leader does not imply being able to appoint a
    // member.
    m_AppointLeader = DBCUtil::ExtractBool(node, "AppointLeader", false);
    m_AppointViceLeader = DBCUtil::ExtractBool(node, "AppointViceLeader", false);
    m_AppointMember = DBCUtil::ExtractBool(node, "AppointMember", false);
    m_AgreeClaimer = DBCUtil::ExtractBool(node, "AgreeClaimer", false);
    m_Kickout = DBCUtil::ExtractBool(node, "Kickout", false);
    m_Notice = DBCUtil::ExtractBool(node, "Notice", false);
    m_Declaration = DBCUtil::ExtractBool(node, "Declaration", false);
    m_Invite = DBCUtil::ExtractBool(node, "Invite", false);
    return true;
}
