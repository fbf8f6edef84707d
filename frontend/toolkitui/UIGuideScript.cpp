/*
 * Holds the objects of one guide step and destroys them when the step is replaced or cleared.
 * Clearing resets the current id but keeps the last stored one, which is what an inactive object
 * answers with. Hiding reports the step before it clears, because the report needs the id that
 * clearing resets.
 */
#include "frontend/toolkitui/UIGuideScript.h"

#include "GfxLogicBridge/Environment.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/EnumFields.h"
#include "frontend/Interfaces/IBeginnerGuide.h"

void UIGuideScript::StoreGuideInfo(Engine::GameObject* hand, Ui::UIEventListener* listener, int guideId)
{
    // Clearing has to come before the assignments: run after them, it would destroy the new hand
    // and listener and reset the new id.
    Clear();
    m_GuideHand = hand;
    m_Listner = listener;
    m_CurrentGuideId = guideId;
    m_FinishedId = guideId;
}

void UIGuideScript::Clear()
{
    if (Engine::GameObject* hand = m_GuideHand.Get(); hand && !hand->IsDestroyed())
        Engine::Destroy(hand);
    if (Ui::UIEventListener* listener = m_Listner.Get(); listener && !listener->IsDestroyed())
        Engine::Destroy(listener);
    m_GuideHand = nullptr;
    m_Listner = nullptr;
    m_CurrentGuideId = c_NoGuide;
}

int UIGuideScript::GetCurrentGuideId() const
{
    return GetGameObject().ActiveInHierarchy() ? m_CurrentGuideId : m_FinishedId;
}

void UIGuideScript::OnHide()
{
    IBeginnerGuide& guide = Environment::Instance().BeginnerGuide.Get();
    if (guide.IsBeginnerGuiderStarted() && m_CurrentGuideId != c_NoGuide && m_CurrentGuideId != c_UnreportedGuide)
        guide.UnFinishNewbieGuide(m_CurrentGuideId);
    if (m_TriggerType == UINewbieGuideTriggerType::T_PartnerSummon && m_CurrentGuideId != c_NoGuide)
        Clear();
}

void UIGuideScript::ReadWindowFields(Engine::FieldReader& fields)
{
    Ui::ReadEnumByNumber(fields, "m_TriggerType", 31, "0 to 30 (a guide trigger kind)", m_TriggerType);
}
