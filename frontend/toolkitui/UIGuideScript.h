#pragma once
// The guide step in progress on a guided window: the hand and the click
// listener made for it, its id, and the last id stored, which outlives
// `Clear`.  When the window is hidden while the guide runs, an unfinished
// step is reported to the guide's manager (steps -1 and 30 never are); a
// window of the partner-summon kind then also clears its step.  Main thread.
//
// Template field: "m_TriggerType" (a UINewbieGuideTriggerType number; 30,
// none, by default).

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/windows/WindowBase.h"

class UIGuideScript : public WindowBase {
public:
    static constexpr int c_NoGuide = -1;
    // The step that is never reported unfinished.
    static constexpr int c_UnreportedGuide = 30;

    UIGuideScript()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // A copy carries the trigger kind only: the step belongs to the original.
    UIGuideScript(const UIGuideScript& other)
        : WindowBase(other)
        , m_TriggerType(other.m_TriggerType)
    { }

    void StoreGuideInfo(Engine::GameObject* hand, Ui::UIEventListener* listener, int guideId);
    void Clear();
    // The step in progress while the object is active, else the last stored.
    int GetCurrentGuideId() const;

    UINewbieGuideTriggerType m_TriggerType = UINewbieGuideTriggerType::T_None;
    Engine::GameObject* GuideHand() const { return m_GuideHand.Get(); }
    Ui::UIEventListener* Listener() const { return m_Listner.Get(); }

protected:
    void OnHide() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    Engine::ObjectRef<Engine::GameObject> m_GuideHand;
    Engine::ObjectRef<Ui::UIEventListener> m_Listner;
    int m_CurrentGuideId = c_NoGuide;
    int m_FinishedId = c_NoGuide;
};
