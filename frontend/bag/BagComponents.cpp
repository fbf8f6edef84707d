#include "frontend/bag/BagComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/bag/EquipPropertyManage.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/bag/KnapsackItemManager.h"
#include "frontend/bag/UIDragDropForEquip.h"
#include "frontend/hallui/UIDragDropItemForQOR.h"

void RegisterBagComponents()
{
    Engine::ComponentRegistry::Register<GamePokeyManager>("GamePokeyManager");
    Engine::ComponentRegistry::Register<EquipPropertyManage>("EquipPropertyManage");
    Engine::ComponentRegistry::Register<KnapsackItemManager>("KnapsackItemManager");
    Engine::ComponentRegistry::Register<UIDragDropForEquip>("UIDragDropForEquip");
    // The drag image of an equipment cell; the hall registers it too.
    Engine::ComponentRegistry::Register<UIDragDropItemForQOR>("UIDragDropItemForQOR");
}
