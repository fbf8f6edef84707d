/*
 * Runs the level-up pop-up from start to finish without outside calls. OnInit goes into
 * UserLevelUP, which queues the clearing of the role's flag, plays the sound, restarts the tweens
 * and starts a timer; the timer ends in PublishNewThings, which hides the window and tells the
 * rest of the front-end. Role data is copied out inside ReadRole and used afterwards.
 */
#include "frontend/toolkitui/LevelUp.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/Foundation/Delegate.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/TweenRotation.h"
#include "Platform/Ui/TweenScale.h"
#include "Platform/Ui/UIPlaySound.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

int RoleLevel()
{
    int level = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; });
    return level;
}

template <class T>
void ReplayAll(Engine::GameObject& root)
{
    // Rewinding comes first, so tweens that have already run start over.
    for (T* tween : root.GetComponentsInChildren<T>(true)) {
        tween->ResetToBeginning();
        tween->PlayForward();
        tween->SetEnabled(true);
    }
}

}

void LevelUp::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("PublishNewThings", &LevelUp::PublishNewThings);
}

void LevelUp::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("hideTime", hideTime);
    std::string clip;
    // A clip that fails to load costs a warning: audio stays null and UserLevelUP skips the sound.
    if (fields.Read("audio", clip) && !clip.empty()) {
        audio = fields.LoadAsset<Engine::AudioClip>(clip);
        if (!audio)
            Engine::Console::LogWarning(fields.Context() + ": no audio clip at '" + clip + "'");
    }
}

void LevelUp::OnInit() { UserLevelUP(RoleLevel()); }

// The argument is unused; PublishNewThings reads the level afresh when it publishes.
void LevelUp::UserLevelUP(int level)
{
    (void)level;
    // The role is the logic thread's to write.
    static const MyAction<int> s_ClearFlag([](int) {
        // Captures nothing of the window, so it can run after the window has gone. The role is
        // fetched under the write lock at that moment and may be null by then.
        LobbyClient& lobby = LobbyClient::Instance();
        auto lock = lobby.LockForWrite();
        if (RoleInfo* role = lobby.CurrentRole())
            role->m_LevelUp = false;
    });
    bool flagged = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { flagged = role.m_LevelUp; });
    // Queued only when the flag is set, which spares the logic thread a needless write.
    if (flagged)
        LogicSystem::QueueLogicAction(s_ClearFlag, 0);
    if (audio)
        Ui::UIPlaySound::PlaySound(audio, 1.0f, 1.0f);
    ResetTweens();
    // The string must match the name registered in DeclareMethods.
    InvokeLater("PublishNewThings", hideTime);
}

void LevelUp::ResetTweens()
{
    Engine::GameObject& root = GetGameObject();
    ReplayAll<Ui::TweenAlpha>(root);
    ReplayAll<Ui::TweenPosition>(root);
    ReplayAll<Ui::TweenScale>(root);
    ReplayAll<Ui::TweenRotation>(root);
}

void LevelUp::PublishNewThings()
{
    Guarded("PublishNewThings", [] {
        // Hidden before the publish, so listeners that open the next window find this one already
        // dismissed.
        UIManager::Instance().HideWindowByName(c_WindowName);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::AfterLevelup, RoleLevel());
    });
}
