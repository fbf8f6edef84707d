/*
 * Switches the chat input between typing and hold-to-talk. OnStart hooks the click and press
 * handlers, ChangeInput flips isInput, and OnUpdate applies that flag to the three input parts, so
 * no other place needs to show or hide them. The talk button's press state drives both its prompt
 * and the voice capture.
 */
#include "frontend/social/ChatVoiceManager.h"

#include "Common/Foundation/ExceptionBoundary.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Native/VoiceCapture.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UILabel.h"

ChatVoiceManager::ChatVoiceManager()
{
    inputGo.SetPath("Input");
    sendGo.SetPath("EnterButton");
    voiceBtnGo.SetPath("VoiceButton");
    ChangeButton.SetPath("ChangeButton");
}

void ChatVoiceManager::ReadFields(Engine::FieldReader& fields)
{
    inputGo.Read(fields, "inputGo");
    sendGo.Read(fields, "sendGo");
    voiceBtnGo.Read(fields, "voiceBtnGo");
    ChangeButton.Read(fields, "ChangeButton");
}

void ChatVoiceManager::OnStart()
{
    // The handlers hold a bare this, so they must not be called once this component is gone. A
    // part that does not resolve is simply left without a handler.
    if (Ui::UISprite* change = ChangeButton.Resolve(*this))
        Ui::UIEventListener::Get(change->GetGameObject())->onClick.Add([this](Engine::GameObject*) {
            Boundary::Run([this] { ChangeInput(); }, "[Error]:Exception:{0}\n{1}");
        });
    if (Engine::Transform* voice = voiceBtnGo.Resolve(*this))
        Ui::UIEventListener::Get(voice->GetGameObject())->onPress.Add([this](Engine::GameObject* go, bool pressed) {
            Boundary::Run([&] { SayVoiceClick(go, pressed); }, "[Error]:Exception:{0}\n{1}");
        });
}

void ChatVoiceManager::ChangeInput()
{
    isInput = !isInput;
    if (Ui::UISprite* change = ChangeButton.Resolve(*this))
        change->SetSpriteName(isInput ? c_KeyboardSprite : c_VoiceSprite);
}

void ChatVoiceManager::ShowOnly(Ui::WidgetRef<Engine::Transform>& part, bool shown)
{
    // The comparison comes first because this runs three times a frame; the object is touched only
    // when its state really differs.
    if (Engine::Transform* node = part.Resolve(*this); node && node->GetGameObject().ActiveSelf() != shown)
        node->GetGameObject().SetActive(shown);
}

void ChatVoiceManager::OnUpdate()
{
    ShowOnly(inputGo, isInput);
    ShowOnly(sendGo, isInput);
    ShowOnly(voiceBtnGo, !isInput);
}

void ChatVoiceManager::SayVoiceClick(Engine::GameObject* go, bool isPress)
{
    (void)go;
    if (Engine::Transform* voice = voiceBtnGo.Resolve(*this))
        if (auto* prompt = voice->GetGameObject().GetComponentInChildren<Ui::UILabel>(true))
            prompt->SetText(isPress ? c_PressedPrompt : c_ReleasedPrompt);
    // Capture follows the press state even when no prompt label is found, so a release still ends
    // what the press began.
    if (isPress)
        Native::VoiceCapture::Begin();
    else
        Native::VoiceCapture::End();
}
