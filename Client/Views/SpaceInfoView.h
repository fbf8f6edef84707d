#pragma once
// A debug marker: a cylinder where the room server says an object stands,
// blue for players and red for the others.

#include <memory>

#include "GfxLogicBridge/SharedGameObjectInfo.h"

class SpaceInfoView {
public:
    static constexpr const char* c_PlayerResource = "BlueCylinder";
    static constexpr const char* c_OtherResource = "RedCylinder";

    SpaceInfoView();

    int Id() const { return m_ObjId; }
    int Actor() const { return m_Actor; }
    bool NeedDestroy() const { return m_NeedDestroy; }
    void SetNeedDestroy(bool value) { m_NeedDestroy = value; }
    const std::shared_ptr<SharedGameObjectInfo>& ObjectInfo() const { return m_ObjectInfo; }

    void Create(int objId, bool isPlayer);
    void Update(float x, float y, float z, float dir);
    void Destroy();

private:
    int m_Actor = 0;
    int m_ObjId = 0;
    bool m_NeedDestroy = false;
    std::shared_ptr<SharedGameObjectInfo> m_ObjectInfo;
};
