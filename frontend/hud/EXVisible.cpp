/*
 * Slides a picture strip in and out by moving its own object along x on a clock of unscaled time.
 * The event handler set up in OnInit passes a valid event to Ex, which on a start sets the
 * picture, zeroes the clock and activates the object; OnFrame then moves it and deactivates it at
 * the end. Start has to run once before the first slide, from Ex or from OnFrame, whichever comes
 * first.
 */
#include "frontend/hud/EXVisible.h"

#include <optional>
#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UITools.h"
#include "frontend/hud/SceneEventValues.h"

std::span<const WidgetPath> EXVisible::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&EXVisible::m_Back>("SpriteBack", WidgetNeed::Optional),
        Widget<&EXVisible::m_Hero>("SpriteHero", WidgetNeed::Optional),
        Widget<&EXVisible::m_Light>("SpriteLight", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void EXVisible::OnInit()
{
    time = 0.0f;
    Subscribe(GfxTopics::GeExSkill, [this](const std::any& hero, const std::any& isstart) {
        const std::optional<std::string> picture = SceneEventName(hero);
        const std::optional<bool> starts = SceneEventFlag(isstart);
        // Both values must convert; otherwise the event is logged and the cut-in stays as it is.
        if (!picture || !starts) {
            LogicSystem::LogicLog("EXVisible: ge_ex_skill refused: it takes a picture name and a flag");
            return;
        }
        Ex(*picture, *starts);
    });
}

void EXVisible::Start()
{
    m_Started = true;
    SetPosition();
    Come(0.0f);
}

void EXVisible::Ex(const std::string& hero, bool isstart)
{
    // A false flag does not cut the show short; it ends by its own clock.
    if (!isstart)
        return;
    if (!m_Started)
        Start();
    if (Ui::UISprite* sprite = m_Hero.Resolve(*this))
        sprite->SetSpriteName(hero);
    time = 0.0f;
    m_Showing = true;
    GetGameObject().SetActive(true);
}

void EXVisible::SetPosition()
{
    const Engine::Vector3 corner = Ui::UITools::ScreenToWorld(
        Engine::Vector3(0.0f, static_cast<float>(Engine::Screen::Height()), 0.0f), 0.0f, GetGameObject().Layer());
    for (Ui::WidgetRef<Ui::UISprite>* strip : {&m_Back, &m_Hero, &m_Light})
        if (Ui::UISprite* sprite = strip->Resolve(*this))
            sprite->GetTransform().SetPosition(corner);
}

void EXVisible::Come(float come)
{
    // With cometime 0.1, come = 0.05 gives x = -844.
    GetTransform().SetLocalPosition(Engine::Vector3(c_Offset * (1.0f - come / cometime), 0.0f, 0.0f));
}

void EXVisible::Go(float go) { GetTransform().SetLocalPosition(Engine::Vector3(c_Offset * go / gotime, 0.0f, 0.0f)); }

void EXVisible::OnFrame()
{
    if (!m_Started) {
        Start();
        if (!m_Showing) {
            GetGameObject().SetActive(false);
            return;
        }
    }
    time += Engine::Time::UnscaledDeltaTime();
    if (time < cometime)
        Come(time);
    // staytime includes both slides, so the way out begins at 1.2 - 0.1 = 1.1 s.
    if (time >= staytime - gotime)
        Go(time - (staytime - gotime));
    if (time > staytime) {
        Come(0.0f);
        time = 0.0f;
        m_Showing = false;
        GetGameObject().SetActive(false);
    }
}
