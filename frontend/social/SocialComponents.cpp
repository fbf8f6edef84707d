#include "frontend/social/SocialComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/social/ChatNameItem.h"
#include "frontend/social/ChatTabButton.h"
#include "frontend/social/ContactManItem.h"
#include "frontend/social/NewChatMainPanelUI.h"
#include "frontend/social/PlayerNameClickInfoUI.h"

void RegisterSocialComponents()
{
    Engine::ComponentRegistry::Register<NewChatMainPanelUI>("NewChatMainPanelUI");
    Engine::ComponentRegistry::Register<ChatTabButton>("ChatTabButton");
    Engine::ComponentRegistry::Register<ChatNameItem>("ChatNameItem");
    Engine::ComponentRegistry::Register<ContactManItem>("ContactManItem");
    Engine::ComponentRegistry::Register<PlayerNameClickInfoUI>("PlayerNameClickInfoUI");
}
