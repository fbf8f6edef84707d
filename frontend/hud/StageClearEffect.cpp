/*
 * Shows the small or the big area-clear effect by switching child objects on and off, with its
 * sounds. ReadWindowFields fills the child paths and clips that OpenEffectType then uses, so the
 * fields must be read first. DestroyDefenseEffect hides the children and destroys the object; it
 * and PlayAudio2 are registered by name in DeclareMethods.
 */
#include "frontend/hud/StageClearEffect.h"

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

void StageClearEffect::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("DestroyDefenseEffect", &StageClearEffect::DestroyDefenseEffect);
    methods.Add("PlayAudio2", &StageClearEffect::PlayAudio2);
}

void StageClearEffect::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("minClearEffect", m_MinPath);
    fields.Read("maxClearEffect", m_MaxPath);
    for (auto [name, clip] :
         {std::pair{"audio0", &audio0}, std::pair{"audio1", &audio1}, std::pair{"audio2", &audio2}}) {
        std::string path;
        // An absent or empty path leaves the clip as it was, and Play skips a null clip.
        if (fields.Read(name, path) && !path.empty())
            *clip = fields.LoadAsset<Engine::AudioClip>(path);
    }
}

void StageClearEffect::SetShown(std::string_view path, bool shown)
{
    if (Engine::Transform* child = GetTransform().Find(path))
        child->GetGameObject().SetActive(shown);
}

void StageClearEffect::Play(const std::shared_ptr<Engine::AudioClip>& clip, const char* name)
{
    if (!clip)
        return;
    Ui::UIPlaySound::PlaySound(clip, 1.0f, 1.0f);
    // Recorded after the null check, so m_Played leaves out sounds that had no clip.
    m_Played.emplace_back(name);
}

void StageClearEffect::PlayAudio2() { Play(audio2, "audio2"); }

void StageClearEffect::OpenEffectType(int type)
{
    if (type != 0 && type != 1)
        return;
    const bool big = type == 1;
    // Both forms are set each time, so opening one also hides the other: type 1 shows "StageClear"
    // and m_MaxPath and hides "little_clear" and m_MinPath.
    SetShown("StageClear", big);
    SetShown("little_clear", !big);
    SetShown(m_MinPath, !big);
    SetShown(m_MaxPath, big);
    if (big) {
        Play(audio1, "audio1");
        // Called by name, so the string must match the one in DeclareMethods.
        InvokeLater("PlayAudio2", 1.0f);
    } else {
        Play(audio0, "audio0");
    }
}

void StageClearEffect::DestroyDefenseEffect()
{
    SetShown("StageClear", false);
    SetShown("little_clear", false);
    SetShown(m_MinPath, false);
    SetShown(m_MaxPath, false);
    Engine::Destroy(&GetGameObject());
}
