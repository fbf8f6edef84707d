/*
 * Runs the stage-clear banner and the bursts around its two words. OnInit loads the burst template
 * and fires the opening bursts; the two animation callbacks, registered by name in the method
 * table, each swap a word's sprite and set a flag. OnFrame waits for both flags, counts timeDelta
 * down and then sends the words off with Leave. StageBurst carries an interface point over to the
 * main camera's view and counts the bursts it makes.
 */
#include "frontend/hud/StageClear.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <system_error>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/CurveField.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIPlaySound.h"
#include "Platform/Ui/UITools.h"

// ---- StageBurst

void StageBurst::Load() { m_Template = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_Template); }

// The point goes through screen coordinates to get from the interface to the main camera: x and y
// come from the screen and z is the wanted depth. Without a main camera those numbers are used as
// the world position unchanged.
bool StageBurst::Play(const Engine::Vector3& uiPoint, int layer, float depth, float duration)
{
    if (!m_Template)
        return false;
    const Engine::Vector3 screen = Ui::UITools::WorldToScreen(uiPoint, layer);
    Engine::Vector3 world(screen.x, screen.y, depth);
    if (Engine::Camera* camera = Engine::Camera::Main())
        world = camera->ScreenToWorldPoint(world);
    Engine::GameObject* burst = Engine::Instantiate(*m_Template, world, Engine::Quaternion::Identity());
    if (!burst)
        return false;
    Engine::Destroy(burst, duration);
    ++m_Count;
    return true;
}

// ---- EndShieldScore

// ---- StageClear

void StageClear::DeclareMethods(Engine::MethodTable& methods)
{
    // The strings are the look-up keys, so they must stay the same when a method is renamed.
    methods.Add("SetClearType", &StageClear::SetClearType);
    methods.Add("OnStageAnimFinished", &StageClear::OnStageAnimFinished);
    methods.Add("OnClearAnimFinished", &StageClear::OnClearAnimFinished);
}

std::span<const WidgetPath> StageClear::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&StageClear::m_Stage>("stage", WidgetNeed::Optional),
        Widget<&StageClear::m_Clear>("clear", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void StageClear::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("duration", duration);
    fields.Read("timeDelta", timeDelta);
}

void StageClear::SetClearType(const std::string& type)
{
    m_ClearType = type;
    // Lower case because OnStageAnimFinished uses it as the sprite name, so "Stage" becomes
    // "stage"; a call after that leaves the shown sprite alone. The unsigned char parameter keeps
    // tolower defined for bytes above 127.
    std::transform(m_ClearType.begin(), m_ClearType.end(), m_ClearType.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
}

// scale stretches the position away from the origin, not the burst's size: a word at x 200 bursts
// at 60 for 0.3 and at 260 for 1.3.
void StageClear::Burst(Ui::UISprite& word, float scale)
{
    m_Burst.Play(word.GetTransform().Position() * scale, word.GetGameObject().Layer(), 5.0f, duration);
}

void StageClear::OnInit()
{
    m_Burst.Load();
    Ui::UISprite* stage = m_Stage.Resolve(*this);
    if (!stage)
        return;
    Burst(*stage, 0.3f);
    Burst(*stage, 1.3f);
    if (Ui::UISprite* clear = m_Clear.Resolve(*this)) {
        Burst(*clear, 0.3f);
        Burst(*clear, 1.3f);
    }
}

void StageClear::OnStageAnimFinished()
{
    if (Ui::UISprite* stage = m_Stage.Resolve(*this)) {
        Burst(*stage, 1.0f);
        stage->SetSpriteName(m_ClearType);
    }
    // Set even without the sprite, since OnFrame waits for both flags.
    m_IsStageFinished = true;
}

void StageClear::OnClearAnimFinished()
{
    if (Ui::UISprite* clear = m_Clear.Resolve(*this)) {
        Burst(*clear, 1.0f);
        clear->SetSpriteName("clear");
    }
    m_IsClearFinished = true;
}

void StageClear::Leave(Ui::UISprite& word)
{
    Ui::TweenPosition::Begin(word.GetGameObject(), 0.2f, Engine::Vector3(0.0f, 0.0f, 0.0f));
    Ui::TweenAlpha::Begin(word.GetGameObject(), 0.2f, 0.0f);
}

void StageClear::OnFrame()
{
    if (!m_IsStageFinished || !m_IsClearFinished)
        return;
    timeDelta -= Engine::Time::UnscaledDeltaTime();
    if (timeDelta > 0.0f)
        return;
    // Cleared so that Leave starts the tweens once, not again in each later frame.
    m_IsStageFinished = false;
    m_IsClearFinished = false;
    timeDelta = 0.5f;
    Ui::UISprite* stage = m_Stage.Resolve(*this);
    if (!stage)
        return;
    Leave(*stage);
    if (Ui::UISprite* clear = m_Clear.Resolve(*this))
        Leave(*clear);
}

// ---- StageClearEffect
