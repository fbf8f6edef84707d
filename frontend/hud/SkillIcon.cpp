/*
 * Turns a tap on the icon into a skill request, then times the icon's own removal. The tap pushes
 * the category stored last, which is kNone until SetSkillId or a copied icon supplies one. OnClick
 * and OnFrame meet in two countdowns: a tap starts both, and each frame runs them down until the
 * object is destroyed.
 */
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
    // Without a sprite the picture stays as it is, but the category is already stored, so a tap
    // still works.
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
    // Replaces whatever SetCountDown left, so an icon about to expire still gets its full tap
    // time.
    m_CountDown = c_TapLife;
    Engine::GameObject& self = GetGameObject();
    // A repeated tap starts the grow afresh from normal size instead of from a half-grown one.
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
        // Collected first, so that destroying cannot disturb the child list while it is walked.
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
        // Zero means not running, so an icon without a countdown stays. With 0.3 left and frames
        // of 0.25 s, it goes on the second frame.
        if (left <= 0.0f)
            return;
        left -= delta;
        if (left <= 0.0f)
            Engine::Destroy(&GetGameObject());
    };
    count(m_CountDown);
    count(collisonTime);
}
