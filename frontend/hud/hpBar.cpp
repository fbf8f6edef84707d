#include "frontend/hud/hpBar.h"

#include <optional>
#include <utility>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/hud/HpBarFollowPass.h"
#include "frontend/toolkitui/OverheadPlacement.h"

hpBar::hpBar(const hpBar& other)
    : HeadBarWidget(other)
    , height(other.height)
    , ul(other.ul)
    , playergo(other.playergo)
    , m_CharacterTransform(other.m_CharacterTransform)
    , SharedInfo(other.SharedInfo)
    , m_Anchor(other.m_Anchor)
{
    if (other.m_PassSlot >= 0)
        HpBarFollowPass::Instance().Add(*this, m_PassSlot);
}

hpBar::~hpBar()
{
    if (m_PassSlot >= 0)
        HpBarFollowPass::Instance().Remove(m_PassSlot);
}

std::span<const WidgetPath> hpBar::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&hpBar::ul>(".", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void hpBar::StartForShow()
{
    DropSubscriptions();
    Subscribe(GfxTopics::GeUiUnsubscribe, [this] { UnSubscribe(); });
}

void hpBar::SetPlayerGameObject(Engine::GameObject* character, std::shared_ptr<SharedGameObjectInfo> info)
{
    playergo = character;
    m_CharacterTransform = character ? &character->GetTransform() : nullptr;
    SharedInfo = std::move(info);
    // The height first, so that the bar stands right in the frame it is bound.
    const auto* capsule = character ? character->GetComponent<Engine::CharacterController>() : nullptr;
    if (capsule && SharedInfo) {
        if (SharedInfo->IsNpc)
            height = capsule->Height() + c_NpcMargin;
        else if (SharedInfo->IsPlayer)
            height = capsule->Height() + c_PlayerMargin;
    }
    HpBarFollowPass::Instance().Add(*this, m_PassSlot);
    const std::optional<OverheadPlacement::Placer> placer = OverheadPlacement::Placer::Now();
    Follow(placer ? &*placer : nullptr);
}

void hpBar::UnSubscribe()
{
    DropSubscriptions();
    // Gone from the screen at once; the object goes at the end of the frame,
    // once this handler has returned.
    GetGameObject().SetActive(false);
    Engine::Destroy(&GetGameObject());
}

void hpBar::FollowInPass(const OverheadPlacement::Placer* placer)
{
    Guarded("OnFrame", [this, placer] { Follow(placer); });
}

void hpBar::PrefetchForPass(int stage) const
{
    switch (stage) {
    case 0:
        __builtin_prefetch(this);
        __builtin_prefetch(&playergo);
        __builtin_prefetch(&SharedInfo);
        __builtin_prefetch(&m_Anchor);
        break;
    case 1:
        if (const SharedGameObjectInfo* info = SharedInfo.get()) {
            __builtin_prefetch(&info->Blood);
            __builtin_prefetch(&info->IsDead);
        }
        if (m_CharacterTransform)
            __builtin_prefetch(m_CharacterTransform);
        if (m_ShownBar)
            __builtin_prefetch(m_ShownBar);
        __builtin_prefetch(&GetGameObject());
        break;
    default:
        __builtin_prefetch(&GetGameObject().GetTransform());
        break;
    }
}

void hpBar::Follow(const OverheadPlacement::Placer* placer)
{
    if (playergo.Get()) {
        m_Anchor = m_CharacterTransform->Position() + Engine::Vector3(0.0f, height, 0.0f);
        if (placer)
            placer->Place(GetGameObject().GetTransform(), m_Anchor);
    }
    if (!SharedInfo)
        return;
    const float blood = SharedInfo->Blood;
    const float maxBlood = SharedInfo->MaxBlood;
    // 0 of 0 is an empty bar, not NaN; more than full is full.
    const float ratio = maxBlood > 0.0f ? blood / maxBlood : (maxBlood < 0.0f ? -1.0f : 0.0f);
    Ui::UIProgressBar* bar = ul.Resolve(*this);
    m_ShownBar = bar;
    if (ratio >= 0.0f && bar)
        bar->SetValue(ratio > 1.0f ? 1.0f : ratio);
    if (ratio < 0.0f || SharedInfo->IsDead) {
        if (bar)
            bar->SetValue(0.0f);
        GetGameObject().SetActive(false);
    }
}
