#pragma once
// The player's partners: the owned ones in the order added, the one chosen
// for battle, and the summoned partner's hit-point fraction.  The logic
// thread's lobby handlers add and update partners while the partner windows
// read them on the main thread: the list and the chosen partner change only
// under m_Lock, readers get copies of the pointers (GetAllPartners is a
// snapshot), partners are shared so a snapshot keeps them alive, and every
// scalar a window reads is atomic.

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "GameObjects/Partners/PartnerInfo.h"

class PartnerStateInfo {
public:
    PartnerStateInfo() = default;
    PartnerStateInfo(const PartnerStateInfo&) = delete;
    PartnerStateInfo& operator=(const PartnerStateInfo&) = delete;

    std::shared_ptr<PartnerInfo> GetPartnerInfoById(int id) const;
    bool IsHavePartner(int id) const { return GetPartnerInfoById(id) != nullptr; }
    // Updates an owned partner's stage and level, else adds the partner of
    // that table row; without a row nothing is added.
    void AddPartner(int partnerId, int skillStage, int additionLevel);
    // Nothing for a partner not owned.
    void SetPartnerLevel(int id, int level);
    void SetPartnerStage(int id, int stage);

    // The owned partner of that id, or none when it is not owned.
    void SetActivePartner(int id);
    std::shared_ptr<PartnerInfo> GetActivePartner() const;
    // -1 when none is chosen.
    int GetActivePartnerId() const;

    // A copy of the list as it is now, in the order added.
    std::vector<std::shared_ptr<PartnerInfo>> GetAllPartners() const;

    float ActivePartnerHpPercent() const { return m_ActivePartnerHpPercent.load(); }
    void SetActivePartnerHpPercent(float percent) { m_ActivePartnerHpPercent.store(percent); }
    bool IsPartnerPlayed() const { return m_IsPartnerPlayed.load(); }
    void SetIsPartnerPlayed(bool played) { m_IsPartnerPlayed.store(played); }

    // No chosen partner, not played, no partners.
    void Reset();

private:
    std::shared_ptr<PartnerInfo> FindLocked(int id) const;

    mutable std::mutex m_Lock;
    std::atomic<bool> m_IsPartnerPlayed{false};
    std::atomic<float> m_ActivePartnerHpPercent{1.0f};
    std::shared_ptr<PartnerInfo> m_CurActivePartner;          // under m_Lock
    std::vector<std::shared_ptr<PartnerInfo>> m_PartnerList;  // under m_Lock
};
