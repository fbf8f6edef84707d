#pragma once
// The view of a user's mecha: its scene object with the talent values the
// hit reactions need, one equipment view per mounted equipment, and for the
// player's own mecha the aim indicator.  Each tick it copies the mecha's
// attributes into the shared record and the hit reactions' state flags back.

#include <cstdint>
#include <optional>
#include <vector>

#include "Client/Views/CharacterView.h"

class MechaInfo;

class MechaView : public CharacterView {
public:
    MechaInfo* Mecha() const { return m_Mecha; }
    CharacterInfo* GetOwner() const override;

    void Create(MechaInfo* mecha);
    void Init();
    void Update();
    void UpdateAttr();
    void UpdateAnimation();
    void UpdateIndicator();
    void UpdateGetupTalent(MechaInfo* entity);

    void SetIndicatorInfo(bool visible, float dir, int targetType);
    void CreateIndicatorActor();
    int IndicatorActor() const { return m_IndicatorActor; }

    static std::int64_t GetAddBlockTime(MechaInfo* obj);
    static bool GetBreakSuperArmor(MechaInfo* obj);

    void UpdateEquipment();
    void AddEquip(int equipID);
    std::vector<int> GetAllEquips() const;
    void Destroy();
    void DestoryEquipments();
    bool UpdateVisible(bool visible) override;

private:
    MechaInfo* m_Mecha = nullptr;
    std::optional<std::vector<int>> m_Weapons;
    int m_IndicatorActor = 0;
    float m_IndicatorDir = 0;
    bool m_IndicatorVisible = false;
    int m_IndicatorTargetType = 1;
};
