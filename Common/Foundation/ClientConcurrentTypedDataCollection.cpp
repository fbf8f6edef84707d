#include "Common/Foundation/ClientConcurrentTypedDataCollection.h"

void ClientConcurrentTypedDataCollection::Visit(const Visitor& visitor) const
{
    for (const auto& [type, data] : m_AiDatas)
        visitor(type, data);
}
