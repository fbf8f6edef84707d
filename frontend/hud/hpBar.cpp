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

namespace {

// The cache lines of an object's first 128 bytes, whatever its alignment;
// for the objects it is given, which are at least that long.
static_assert(sizeof(Engine::Transform) >= 128 && sizeof(Ui::UIProgressBar) >= 128);
void PrefetchHead(const void* object)
{
    const char* bytes = static_cast<const char*>(object);
    __builtin_prefetch(bytes);
    __builtin_prefetch(bytes + 64);
    __builtin_prefetch(bytes + 127);
}

}

void hpBar::PrefetchForPass(int stage) const
{
    if (stage == 0) {
        __builtin_prefetch(this);
        __builtin_prefetch(&playergo);
        __builtin_prefetch(&SharedInfo);
        __builtin_prefetch(&m_Anchor);
        return;
    }
    if (const SharedGameObjectInfo* info = SharedInfo.get()) {
        __builtin_prefetch(&info->Blood);
        __builtin_prefetch(&info->IsDead);
    }
    if (m_CharacterTransform)
        PrefetchHead(m_CharacterTransform);
    if (m_OwnTransform)
        PrefetchHead(m_OwnTransform);
    if (m_ShownBar)
        PrefetchHead(m_ShownBar);
}

void hpBar::Follow(const OverheadPlacement::Placer* placer)
{
    // A component stays on its object, and the object keeps its transform.
    if (!m_OwnTransform)
        m_OwnTransform = &GetGameObject().GetTransform();
    if (playergo.Get()) {
        m_Anchor = m_CharacterTransform->Position() + Engine::Vector3(0.0f, height, 0.0f);
        if (placer)
            placer->Place(*m_OwnTransform, m_Anchor);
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
