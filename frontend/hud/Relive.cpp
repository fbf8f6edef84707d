/*
 * Shows the relive panel under a parent registered beforehand and turns its button into one revive
 * request to the logic. ReliveCtrl::Init must have set the parent before ShowReliveUi, which
 * otherwise returns null.
 */
#include "frontend/hud/Relive.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

std::span<const WidgetPath> Relive::WidgetPaths() const
{
    // Static, because the returned span only points at the table and must outlive the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&Relive::m_Button>("Button", WidgetNeed::Required),
    };
    return s_Widgets;
}

void Relive::OnInit()
{
    if (Ui::UIButton* button = m_Button.Resolve(*this))
        button->onClick.Add([this] { Guarded("OnBtnClick", [this] { OnBtnClick(); }); });
}

void Relive::OnBtnClick()
{
    // The panel goes at the end of the frame: a second tap before then asks
    // nothing more.
    if (m_Used)
        return;
    // Set before the publish, so a click that arrives while the handlers run is turned away too.
    m_Used = true;
    LogicSystem::PublishLogicEvent(LogicTopics::GePlayerRelive);
    Engine::Destroy(&GetGameObject());
}

ReliveCtrl& ReliveCtrl::Instance()
{
    static ReliveCtrl s_Instance;
    return s_Instance;
}

Engine::GameObject* ReliveCtrl::ShowReliveUi()
{
    Engine::GameObject* father = m_FatherGo.Get();
    auto panel = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>("UI/Relive");
    if (!panel || !father)
        return nullptr;
    return Engine::Instantiate(*panel, &father->GetTransform());
}
