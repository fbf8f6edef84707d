#pragma once
// The view of an equipment actor mounted in a slot of a mecha: its scene
// object is bound into the slot of its mecha's object, and each tick the
// shared record says what the equipment aims at and when it turns back.

#include "Client/Views/CharacterView.h"

class EquipmentInfo;

class EquipmentView : public CharacterView {
public:
    EquipmentInfo* Equipment() const { return m_equimentInfo; }
    CharacterInfo* GetOwner() const override;

    void Create(EquipmentInfo* equipInfo);
    void CreateActor(int objId, const std::string& model, const ScriptRuntime::Vector3& pos, float dir, float scale,
                     std::int64_t blocktime, bool stopsuperarmor) override;
    void Update();
    void Clear();
    void Destroy();

private:
    bool hasSetRotateData = false;
    int lastTarget = -1;
    bool lastCanTargetState = false;
    EquipmentInfo* m_equimentInfo = nullptr;
};
