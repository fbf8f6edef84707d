#pragma once
// The chat input area's switch between the keyboard (text field and send
// button) and the hold-to-talk button.  It starts in keyboard mode; the
// switch flips the mode and its sprite names the mode now on; every frame
// shows the one input of the mode.  Holding the talk button changes its
// prompt and asks the device's recorder, which the headless platform lacks.
// Main thread.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"

namespace Engine {
class GameObject;
}

class ChatVoiceManager final : public Engine::Component {
public:
    static constexpr const char* c_VoiceSprite = "Microphone";
    static constexpr const char* c_KeyboardSprite = "Keyboard";
    static constexpr const char* c_PressedPrompt = "快 快说话";
    static constexpr const char* c_ReleasedPrompt = "按住说话";

    ChatVoiceManager();
    ChatVoiceManager(const ChatVoiceManager&) = default;

    void ChangeInput();
    void SayVoiceClick(Engine::GameObject* go, bool isPress);
    bool IsInput() const { return isInput; }

    void OnStart() override;
    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

    // The keyboard input: the text field, and the send button beside it.
    Ui::WidgetRef<Engine::Transform> inputGo;
    Ui::WidgetRef<Engine::Transform> sendGo;
    Ui::WidgetRef<Engine::Transform> voiceBtnGo;
    Ui::WidgetRef<Ui::UISprite> ChangeButton;

private:
    void ShowOnly(Ui::WidgetRef<Engine::Transform>& part, bool shown);

    bool isInput = true;
};
