/*
 * Plays a timed two-picture effect for a skill unlock. OnInit makes an instance of the template,
 * places it at this window's position, shows the first picture and starts the clock. OnFrame
 * counts down, swaps to the second picture, then blanks the sprite and publishes the closing topic
 * once. m_Step says which stage is running and m_Left how much time it still has.
 */
#include "frontend/hud/SkillUnlockEffect.h"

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
        // Step 3 makes OnFrame return at once, so the closing topic is not published on this path.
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
        // Added, not assigned, so that an overrun shortens the second picture: with m_Left at -0.1
        // and time2 at 0.5, 0.4 remains. If the sum is still not positive, the effect ends in this
        // same frame.
        m_Left += time2;
        if (m_Left > 0.0f)
            return;
    }
    if (Ui::UISprite* sprite = us.Resolve(*this))
        sprite->SetSpriteName(std::string());
    m_Step = 3;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::SkillUnlockEffect);
}
