#pragma once
// One member title with its rights; keyed by the title number that the
// role's corps data carries.

#include <string>

#include "Common/DataTable/IData.h"

class CorpsMemberConfig : public IData {
public:
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_ID; }

    int m_ID = 0;
    std::string m_Title;
    bool m_AppointLeader = false;
    bool m_AppointViceLeader = false;
    bool m_AppointMember = false;
    // May accept applicants.
    bool m_AgreeClaimer = false;
    bool m_Kickout = false;
    bool m_Notice = false;
    bool m_Declaration = false;
    bool m_Invite = false;
};
