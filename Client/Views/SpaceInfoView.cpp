#include "Client/Views/SpaceInfoView.h"

#include "Common/Foundation/ClientException.h"

SpaceInfoView::SpaceInfoView()
    : m_ObjectInfo(std::make_shared<SharedGameObjectInfo>())
{ }
void SpaceInfoView::Create(int, bool) { throw ClientException("not built yet: SpaceInfoView::Create"); }
void SpaceInfoView::Update(float, float, float, float)
{
    throw ClientException("not built yet: SpaceInfoView::Update");
}
void SpaceInfoView::Destroy() { throw ClientException("not built yet: SpaceInfoView::Destroy"); }
