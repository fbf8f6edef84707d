#include "frontend/hallui/MatchStateChange.h"

#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/Transform.h"

void MatchStateChange::ReadFields(Engine::FieldReader& fields) { fields.Read("matching", m_MatchingPath); }

void MatchStateChange::SetState(bool isShow)
{
    // An authored path is found from this object, also in a copy of its template.
    if (!m_Matching.Get() && !m_MatchingPath.empty())
        if (Engine::Transform* node = GetTransform().Find(m_MatchingPath))
            m_Matching = &node->GetGameObject();
    if (Engine::GameObject* matching = m_Matching.Get())
        matching->SetActive(isShow);
}
