/*
 * Looks up, adds and updates the player's partners under one lock. Public calls take the lock and
 * search through FindLocked, then hand out shared pointers, so a caller can go on using a partner
 * after the lock is released or the list is emptied. Level and stage are atomics and can be
 * written outside the lock.
 */
#include "GameObjects/Partners/PartnerStateInfo.h"

#include <utility>

#include "Common/DataTable/Partner/PartnerConfigProvider.h"

// The caller must already hold m_Lock. It is not taken here because std::mutex cannot be locked
// twice by the same thread.
std::shared_ptr<PartnerInfo> PartnerStateInfo::FindLocked(int id) const
{
    for (const std::shared_ptr<PartnerInfo>& partner : m_PartnerList)
        if (partner->Id() == id)
            return partner;
    return nullptr;
}

std::shared_ptr<PartnerInfo> PartnerStateInfo::GetPartnerInfoById(int id) const
{
    std::lock_guard lock(m_Lock);
    return FindLocked(id);
}

void PartnerStateInfo::AddPartner(int partnerId, int skillStage, int additionLevel)
{
    // Held over both search and insertion, so two threads adding the same id cannot create two
    // entries.
    std::lock_guard lock(m_Lock);
    std::shared_ptr<PartnerInfo> partner = FindLocked(partnerId);
    if (!partner) {
        const PartnerConfig* row = PartnerConfigProvider::Instance().GetDataById(partnerId);
        if (!row)
            return;
        partner = std::make_shared<PartnerInfo>(*row);
        m_PartnerList.push_back(partner);
    }
    partner->SetCurSkillStage(skillStage);
    partner->SetCurAdditionLevel(additionLevel);
}

void PartnerStateInfo::SetPartnerLevel(int id, int level)
{
    // The lock is released before the level is stored, and the shared pointer keeps the partner
    // alive meanwhile.
    if (std::shared_ptr<PartnerInfo> partner = GetPartnerInfoById(id))
        partner->SetCurAdditionLevel(level);
}

void PartnerStateInfo::SetPartnerStage(int id, int stage)
{
    if (std::shared_ptr<PartnerInfo> partner = GetPartnerInfoById(id))
        partner->SetCurSkillStage(stage);
}

void PartnerStateInfo::SetActivePartner(int id)
{
    std::lock_guard lock(m_Lock);
    // An id that is not owned clears the previous choice.
    m_CurActivePartner = FindLocked(id);
}

std::shared_ptr<PartnerInfo> PartnerStateInfo::GetActivePartner() const
{
    std::lock_guard lock(m_Lock);
    return m_CurActivePartner;
}

int PartnerStateInfo::GetActivePartnerId() const
{
    std::shared_ptr<PartnerInfo> active = GetActivePartner();
    return active ? active->Id() : -1;
}

std::vector<std::shared_ptr<PartnerInfo>> PartnerStateInfo::GetAllPartners() const
{
    std::lock_guard lock(m_Lock);
    return m_PartnerList;
}

void PartnerStateInfo::Reset()
{
    // Taken out under the lock, freed after it.
    std::vector<std::shared_ptr<PartnerInfo>> dropped;
    std::shared_ptr<PartnerInfo> active;
    {
        std::lock_guard lock(m_Lock);
        dropped.swap(m_PartnerList);
        active.swap(m_CurActivePartner);
    }
    m_IsPartnerPlayed.store(false);
}
