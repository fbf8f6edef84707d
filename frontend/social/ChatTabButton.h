#pragma once
// A channel tab of the chat window: its channel index and its send
// cooldown, which it counts down itself every frame (also while another
// channel is current) and shows on its label while it is the current tab.
// The cooldown's length is a value of the template.  Main thread.

#include <cstdint>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

class ChatTabButton : public Engine::Component {
public:
    static constexpr const char* c_FreeText = "发送";

    ChatTabButton();
    ChatTabButton(const ChatTabButton&) = default;

    // Starts the cooldown.
    void SetCD() { currTime = ChatCD; }

    int tableIndex = 0;
    int ChatCD = 0;
    bool showMe = false;
    int currTime = 0;
    float timer = 1.0f;
    Ui::WidgetRef<Ui::UILabel> ColdTime;
    Ui::WidgetRef<Engine::Transform> timeGo;

    // Shows the free text and hides the count (the window's frame, on the
    // current tab once its cooldown is over).
    void ShowFree();
    // Shows the count while it is hidden.
    void ShowCounting();

    void OnUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    // The count the label shows, so it is written only when it changes.
    int m_ShownCount = -1;
    bool m_ShowsFree = false;
};
