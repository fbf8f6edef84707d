#pragma once
// Marks of the chat's two panels, the chat window and the strip of the last
// messages beside the main city's buttons; they hold nothing and do nothing.

#include "Platform/Engine/Core/Component.h"

class ChatMainPanel final : public Engine::Component {
public:
    ChatMainPanel() = default;
    ChatMainPanel(const ChatMainPanel&) = default;
};

class ChatMiniPanel final : public Engine::Component {
public:
    ChatMiniPanel() = default;
    ChatMiniPanel(const ChatMiniPanel&) = default;
};
