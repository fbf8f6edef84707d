/*
 * Ties each component class to the string by which a template asks for it, with one registry call
 * per type and no other logic.
 */
#include "frontend/shops/ShopsComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/shops/AdsController.h"
#include "frontend/shops/ExpMallManager.h"
#include "frontend/shops/HonorMallManager.h"
#include "frontend/shops/MallButtonEvents.h"
#include "frontend/shops/MallPanels.h"
#include "frontend/shops/MysteryMallManager.h"
#include "frontend/shops/PropMallManager.h"
#include "frontend/shops/RankingListManager.h"
#include "frontend/shops/Store.h"
#include "frontend/shops/TiliBuy.h"
#include "frontend/shops/VIPMallManager.h"

void RegisterShopsComponents()
{
    // The string is the template's side of the contract: if a class is renamed in C++, its string
    // must stay as the templates have it. Conversely, a new component that templates name needs
    // its own line here.
    Engine::ComponentRegistry::Register<Store>("Store");
    Engine::ComponentRegistry::Register<TiliBuy>("TiliBuy");
    // UIMayorTask, like VipMallItem, RankButton and RankItem below, has no include bearing its own
    // name; its declaration arrives through one of the headers above.
    Engine::ComponentRegistry::Register<UIMayorTask>("UIMayorTask");
    Engine::ComponentRegistry::Register<AdsController>("AdsController");
    Engine::ComponentRegistry::Register<MallButtonEvents>("MallButtonEvents");
    Engine::ComponentRegistry::Register<PropMallManager>("PropMallManager");
    Engine::ComponentRegistry::Register<VIPMallManager>("VIPMallManager");
    Engine::ComponentRegistry::Register<VipMallItem>("VipMallItem");
    Engine::ComponentRegistry::Register<MysteryMallManager>("MysteryMallManager");
    Engine::ComponentRegistry::Register<ExpMallManager>("ExpMallManager");
    Engine::ComponentRegistry::Register<HonorMallManager>("HonorMallManager");
    Engine::ComponentRegistry::Register<RankingListManager>("RankingListManager");
    Engine::ComponentRegistry::Register<RankButton>("RankButton");
    Engine::ComponentRegistry::Register<RankItem>("RankItem");
}
