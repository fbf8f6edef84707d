#pragma once
// The mechas of the current battle scene by id, in insertion order, with a
// pool of recycled mechas.  Mecha ids come from the caller.

#include <deque>
#include <memory>
#include <vector>

#include "Common/Foundation/LinkedListDictionary.h"
#include "GameObjects/Characters/DamageDelegation.h"
#include "GameObjects/Characters/MechaInfo.h"

class MechaManager {
public:
    explicit MechaManager(int poolSize);
    ~MechaManager();
    MechaManager(const MechaManager&) = delete;
    MechaManager& operator=(const MechaManager&) = delete;

    LinkedListDictionary<int, std::unique_ptr<MechaInfo>>& Mechas() { return m_Mechas; }
    MechaInfo* GetMechaInfo(int id) const;
    // From the player table; null (and an error) when the id is taken.
    MechaInfo* AddMecha(int id, int resId);
    // From the robot table.
    MechaInfo* AddRobotUser(int id, int robotId);
    void RemoveMecha(int id);
    void FireDamageEvent(int receiver, int sender, bool isShootDamage, bool isCritical, int hpDamage,
                         int npDamage) const
    {
        OnDamage.InvokeIfAny(receiver, sender, isShootDamage, isCritical, hpDamage, npDamage);
    }
    void FireGainMoneyEvent(int receiver, int money) const { OnGainMoney.InvokeIfAny(receiver, money); }
    void Reset();

    DamageDelegation OnDamage;
    GainMoneyDelegation OnGainMoney;

private:
    std::unique_ptr<MechaInfo> TakeMecha(int id);

    LinkedListDictionary<int, std::unique_ptr<MechaInfo>> m_Mechas;
    std::deque<std::unique_ptr<MechaInfo>> m_UnusedMechas;
    // Removed while the pool was full: the spatial system may still hold
    // them in its removal buffer, so they live until the scene ends and
    // serve the next mechas first.
    std::vector<std::unique_ptr<MechaInfo>> m_RetiredMechas;
    int m_UserPoolSize;
};
