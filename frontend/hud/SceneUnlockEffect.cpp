/*
 * Times the sound and the closing signal of the unlock effect with two delayed calls made by
 * method name. OnInit schedules both, and the signal goes out whether or not a clip was loaded.
 */
#include "frontend/hud/SceneUnlockEffect.h"

#include <string>

#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Audio/AudioClip.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIPlaySound.h"

void SceneUnlockEffect::DeclareMethods(Engine::MethodTable& methods)
{
    // These names must match the strings given to InvokeLater in OnInit.
    methods.Add("PlaySound", &SceneUnlockEffect::PlaySound);
    methods.Add("Publish", &SceneUnlockEffect::Publish);
}

void SceneUnlockEffect::ReadWindowFields(Engine::FieldReader& fields)
{
    std::string clip;
    // A missing or empty field means no sound and no warning; a path that fails to load is
    // reported.
    if (fields.Read("audio", clip) && !clip.empty()) {
        audio = fields.LoadAsset<Engine::AudioClip>(clip);
        if (!audio)
            Engine::Console::LogWarning(fields.Context() + ": no audio clip at '" + clip + "'");
    }
}

void SceneUnlockEffect::OnInit()
{
    InvokeLater("PlaySound", 1.9f);
    // Later than the sound, because the window destroys this object on the signal.
    InvokeLater("Publish", 2.3f);
}

void SceneUnlockEffect::PlaySound()
{
    if (!audio)
        return;
    Ui::UIPlaySound::PlaySound(audio, 1.0f, 1.0f);
    ++m_Played;
}

void SceneUnlockEffect::Publish() { LogicSystem::EventChannelForGfx().Publish(GfxTopics::GuanqiaUnlockEffect); }
