#include "frontend/hud/SkillIcon.h"

#include <vector>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIEventListener.h"
#include "frontend/hud/BattleHudServices.h"

namespace {
constexpr float c_TapLife = 0.3f;
constexpr const char* c_IconCopyName = "SkillIcon(Clone)";
}

void SkillIcon::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("duration", duration); }

void SkillIcon::OnInit()
{
    Ui::UIEventListener::Get(GetGameObject())->onClick.Add([this](Engine::GameObject*) {
        Guarded("OnClick", [this] { OnClick(); });
    });
}

void SkillIcon::SetSkillId(SkillCategory category)
{
    m_SkillCat = category;
    SetIcon();
}

void SkillIcon::SetIcon()
{
    Ui::UISprite* sprite = GetGameObject().GetComponent<Ui::UISprite>();
    if (!sprite)
        return;
    if (m_SkillCat == SkillCategory::kSkillQ)
        sprite->SetSpriteName("A");
    else if (m_SkillCat == SkillCategory::kSkillE)
        sprite->SetSpriteName("B");
    else
        sprite->SetSpriteName("Skill2");
}

void SkillIcon::OnClick()
{
    BattleHudServices::Requests().PushSkill(m_SkillCat);
    collisonTime = c_TapLife;
    m_CountDown = c_TapLife;
    Engine::GameObject& self = GetGameObject();
    if (Ui::TweenScale* old = self.GetComponent<Ui::TweenScale>())
        Engine::Destroy(old);
    self.GetTransform().SetLocalScale(Engine::Vector3::One());
    if (Ui::TweenScale* grow = self.AddComponent<Ui::TweenScale>()) {
        grow->SetFrom(Engine::Vector3::One());
        grow->SetTo({1.2f, 1.2f, 1.2f});
        grow->SetDuration(duration);
        grow->PlayForward();
    }
    if (Ui::TweenAlpha* fade = self.GetComponent<Ui::TweenAlpha>()) {
        fade->SetEnabled(true);
        fade->ResetToBeginning();
        fade->PlayForward();
    }
    if (Engine::Transform* parent = self.GetTransform().Parent()) {
        std::vector<Engine::GameObject*> others;
        for (Engine::Transform* child : parent->Children())
            if (&child->GetGameObject() != &self && child->GetGameObject().Name() == c_IconCopyName)
                others.push_back(&child->GetGameObject());
        for (Engine::GameObject* other : others)
            Engine::Destroy(other);
    }
}

void SkillIcon::OnFrame()
{
    const float delta = Engine::Time::UnscaledDeltaTime();
    auto count = [&](float& left) {
        if (left <= 0.0f)
            return;
        left -= delta;
        if (left <= 0.0f)
            Engine::Destroy(&GetGameObject());
    };
    count(m_CountDown);
    count(collisonTime);
}

std::span<const WidgetPath> SkillUnlockEffect::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&SkillUnlockEffect::us>("us", WidgetNeed::Required),
    };
    return s_Widgets;
}

void SkillUnlockEffect::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("unlockEffect1", unlockEffect1);
    fields.Read("time1", time1);
    fields.Read("time2", time2);
}

void SkillUnlockEffect::OnInit()
{
    // A template that cannot be made ends the effect here, as a failed first
    // step does: the pictures are not scheduled.
    Engine::GameObject* effect = unlockEffect1.empty() ? nullptr : ResourceSystem::NewObject(unlockEffect1);
    if (!effect) {
        LogicSystem::LogicErrorLog("Exception {0}\n{1}", "SkillUnlockEffect: no instance of '" + unlockEffect1 + "'",
                                   std::string());
        m_Step = 3;
        return;
    }
    effect->GetTransform().SetPosition(GetTransform().Position());
    if (Ui::UISprite* sprite = us.Resolve(*this))
        sprite->SetSpriteName("wei-jie-suo-ji-neng1");
    m_Step = 1;
    m_Left = time1;
}

void SkillUnlockEffect::OnFrame()
{
    if (m_Step == 0 || m_Step == 3)
        return;
    m_Left -= Engine::Time::DeltaTime();
    if (m_Left > 0.0f)
        return;
    if (m_Step == 1) {
        if (Ui::UISprite* sprite = us.Resolve(*this))
            sprite->SetSpriteName("wei-jie-suo-ji-neng2");
        m_Step = 2;
        m_Left += time2;
        if (m_Left > 0.0f)
            return;
    }
    if (Ui::UISprite* sprite = us.Resolve(*this))
        sprite->SetSpriteName(std::string());
    m_Step = 3;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::SkillUnlockEffect);
}
