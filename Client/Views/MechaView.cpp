#include "Client/Views/MechaView.h"

#include "Common/Foundation/ClientException.h"
#include "GameObjects/MechaInfo.h"

namespace {
[[noreturn]] void NotBuilt(const char* m) { throw ClientException(std::string("not built yet: MechaView::") + m); }
}

CharacterInfo* MechaView::GetOwner() const { return m_Mecha; }
void MechaView::Create(MechaInfo*) { NotBuilt("Create"); }
void MechaView::Init()
{
    m_Mecha = nullptr;
    if (m_Weapons)
        m_Weapons->clear();
}
void MechaView::Update() { NotBuilt("Update"); }
void MechaView::UpdateAttr() { NotBuilt("UpdateAttr"); }
void MechaView::UpdateAnimation() { NotBuilt("UpdateAnimation"); }
void MechaView::UpdateIndicator() { NotBuilt("UpdateIndicator"); }
void MechaView::UpdateGetupTalent(MechaInfo*) { NotBuilt("UpdateGetupTalent"); }
void MechaView::SetIndicatorInfo(bool visible, float dir, int targetType)
{
    m_IndicatorVisible = visible;
    m_IndicatorDir = dir;
    m_IndicatorTargetType = targetType;
}
void MechaView::CreateIndicatorActor() { NotBuilt("CreateIndicatorActor"); }
std::int64_t MechaView::GetAddBlockTime(MechaInfo*) { NotBuilt("GetAddBlockTime"); }
bool MechaView::GetBreakSuperArmor(MechaInfo*) { NotBuilt("GetBreakSuperArmor"); }
void MechaView::UpdateEquipment() { NotBuilt("UpdateEquipment"); }
void MechaView::AddEquip(int) { NotBuilt("AddEquip"); }
std::vector<int> MechaView::GetAllEquips() const { return m_Weapons ? *m_Weapons : std::vector<int>{}; }
void MechaView::Destroy() { NotBuilt("Destroy"); }
void MechaView::DestoryEquipments() { NotBuilt("DestoryEquipments"); }
bool MechaView::UpdateVisible(bool visible) { return visible; }
