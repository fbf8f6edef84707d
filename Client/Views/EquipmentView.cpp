#include "Client/Views/EquipmentView.h"

#include "Common/Foundation/ClientException.h"
#include "GameObjects/EquipmentInfo.h"

namespace {
[[noreturn]] void NotBuilt(const char* m) { throw ClientException(std::string("not built yet: EquipmentView::") + m); }
}

CharacterInfo* EquipmentView::GetOwner() const { return m_equimentInfo; }
void EquipmentView::Create(EquipmentInfo*) { NotBuilt("Create"); }
void EquipmentView::CreateActor(int, const std::string&, const ScriptRuntime::Vector3&, float, float, std::int64_t,
                                bool)
{
    NotBuilt("CreateActor");
}
void EquipmentView::Update() { NotBuilt("Update"); }
void EquipmentView::Clear() { NotBuilt("Clear"); }
void EquipmentView::Destroy() { NotBuilt("Destroy"); }
