#include "frontend/hud/HeroChange.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIMarkup.h"

void HeroChange::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &HeroChange::OnClick); }

std::span<const WidgetPath> HeroChange::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&HeroChange::qiangshou>("Qiangshou", WidgetNeed::Optional),
        Widget<&HeroChange::swordMan>("SwordMan", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void HeroChange::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("m_HeroPortraitId", m_HeroPortraitId); }

void HeroChange::OnInit() { }

bool HeroChange::Enabled() const
{
    const auto* collider = GetGameObject().GetComponent<Engine::BoxCollider>();
    return !collider || collider->Enabled();
}

void HeroChange::SetColliderEnabled(bool enabled)
{
    if (auto* collider = GetGameObject().GetComponent<Engine::BoxCollider>())
        collider->SetEnabled(enabled);
}

void HeroChange::OnClick()
{
    m_HeroId = (m_HeroId + 1) % 4;
    if (m_HeroId == 0)
        m_HeroId = 1;
    ChangeHeroPanel();
    ChangePortrait();
}

void HeroChange::ChangeHeroPanel()
{
    // Nothing finds the current hero panel and skill bar of a hero yet, so
    // the exchange stops before it makes a panel.
}

void HeroChange::ChangePortrait()
{
    SetColliderEnabled(false);
    Ui::UISprite* q = qiangshou.Resolve(*this);
    Ui::UISprite* s = swordMan.Resolve(*this);
    if (!q || !s) {
        // No swap to wait for: the switch takes clicks again at once.
        SetColliderEnabled(true);
        return;
    }
    q->GetGameObject().SetActive(true);
    s->GetGameObject().SetActive(true);
    Ui::UISprite* incoming = m_IsOldPortraitShow ? q : s;
    Ui::UISprite* outgoing = m_IsOldPortraitShow ? s : q;
    SetPortaitTween(&outgoing->GetGameObject(), &incoming->GetGameObject());
    const int count = static_cast<int>(m_HeroPortraitId.size());
    if (count >= m_HeroId) {
        const int index = m_HeroId == count ? 0 : m_HeroId;
        incoming->SetSpriteName(std::to_string(m_HeroPortraitId[static_cast<std::size_t>(index)]));
    }
    m_IsOldPortraitShow = !m_IsOldPortraitShow;
}

void HeroChange::SetPortaitTween(Engine::GameObject* oldPortrait, Engine::GameObject* newPortait)
{
    const auto play = [](Engine::GameObject& object, float fromAlpha, float toAlpha, const Engine::Vector3& from,
                         const Engine::Vector3& to) -> Ui::TweenPosition* {
        if (Ui::TweenAlpha* fade = Ui::TweenAlpha::Begin(object, c_Duration, toAlpha)) {
            fade->SetFrom(fromAlpha);
            fade->SetCurrentValueToStart();
        }
        Ui::TweenPosition* move = Ui::TweenPosition::Begin(object, c_Duration, to);
        if (move) {
            move->SetFrom(from);
            move->SetCurrentValueToStart();
        }
        return move;
    };
    if (oldPortrait)
        play(*oldPortrait, 1.0f, 0.0f, Engine::Vector3::Zero(), Engine::Vector3(0.0f, -80.0f, 0.0f));
    Ui::TweenPosition* arrival =
        newPortait ? play(*newPortait, 0.0f, 1.0f, Engine::Vector3(0.0f, 80.0f, 0.0f), Engine::Vector3::Zero())
                   : nullptr;
    if (!arrival) {
        OnOldTweenFinished();
        return;
    }
    // The swap's end gives the switch its clicks back.
    Engine::ObjectRef<HeroChange> self(this);
    arrival->OnFinished().Add(
        [self] {
            if (HeroChange* change = self.Get())
                change->Guarded("OnOldTweenFinished", [change] { change->OnOldTweenFinished(); });
        },
        true);
}

void HeroChange::OnOldTweenFinished()
{
    if (Engine::GameObject* old = m_OldPanel.Get())
        Engine::DestroyNow(old);
    m_OldPanel = nullptr;
    SetColliderEnabled(true);
}
