/*
 * Shows a marker by writing positions into a record shared with the graphics side.
 */
#include "Client/Views/SpaceInfoView.h"

#include "Client/Views/ViewGfxCommands.h"
#include "Client/Views/ViewServices.h"

SpaceInfoView::SpaceInfoView()
    : m_ObjectInfo(std::make_shared<SharedGameObjectInfo>())
{ }

void SpaceInfoView::Create(int objId, bool isPlayer)
{
    m_ObjId = objId;
    m_Actor = ViewServices::Current().NextActorId();
    ViewGfxCommands::Current().CreateGameObject(m_Actor, isPlayer ? c_PlayerResource : c_OtherResource, m_ObjectInfo);
}

void SpaceInfoView::Update(float x, float, float z, float dir)
{
    SharedGameObjectInfo& info = *m_ObjectInfo;
    info.X = x;
    // The height passed in is ignored, so the marker stays at zero.
    info.Y = 0.0f;
    info.Z = z;
    info.FaceDir = dir;
    // Raised last, after the values it announces.
    info.DataChangedByLogic = true;
}

void SpaceInfoView::Destroy() { ViewGfxCommands::Current().DestroyGameObject(m_Actor); }
