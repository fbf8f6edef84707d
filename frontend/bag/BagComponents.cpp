/*
 * Ties each component type of the bag windows to the string it is registered under, in one
 * function of plain Register calls. No call uses the result of another, so the grouping below
 * serves the reader and not the registry. The string equals the class name in every line, odd
 * spellings included, and the two have to be changed with care because the compiler does not
 * compare them.
 */
#include "frontend/bag/BagComponents.h"

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "frontend/bag/ArtifactRightInfo.h"
#include "frontend/bag/BagItemActions.h"
#include "frontend/bag/BagListCells.h"
#include "frontend/bag/CalculaterManage.h"
#include "frontend/bag/DynamicEquipment.h"
#include "frontend/bag/EquipPropertyManage.h"
#include "frontend/bag/FashionBook.h"
#include "frontend/bag/FashionBookManager.h"
#include "frontend/bag/FashionEquipManager.h"
#include "frontend/bag/ForgeManager.h"
#include "frontend/bag/ForgeTabs.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/bag/GodEquipManager.h"
#include "frontend/bag/GoldBuy.h"
#include "frontend/bag/GoldEquipRecords.h"
#include "frontend/bag/GoldEquipUI.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/bag/ItemGetWayManager.h"
#include "frontend/bag/ItemProperty.h"
#include "frontend/bag/ItemPropertyManager.h"
#include "frontend/bag/KnapsackItemManager.h"
#include "frontend/bag/RuneUpgradeManager.h"
#include "frontend/bag/ScrollGradient.h"
#include "frontend/bag/ShowRolePropertyManager.h"
#include "frontend/bag/TweenProgressBar.h"
#include "frontend/bag/UIDragDropForEquip.h"
#include "frontend/bag/UIItemSourceTips.h"
#include "frontend/bag/XHunPanel.h"
#include "frontend/hallui/UIDragDropItemForQOR.h"
#include "frontend/hud/BloodAnimation.h"

// A new bag component needs its header included above and a line here. The template argument is
// checked by the compiler, but a typing error in the string still builds and registers the type
// under the wrong name.
void RegisterBagComponents()
{
    Engine::ComponentRegistry::Register<GamePokeyManager>("GamePokeyManager");
    Engine::ComponentRegistry::Register<EquipPropertyManage>("EquipPropertyManage");
    Engine::ComponentRegistry::Register<KnapsackItemManager>("KnapsackItemManager");
    Engine::ComponentRegistry::Register<UIDragDropForEquip>("UIDragDropForEquip");
    // The drag image of an equipment cell; the hall registers it too.
    Engine::ComponentRegistry::Register<UIDragDropItemForQOR>("UIDragDropItemForQOR");
    Engine::ComponentRegistry::Register<DynamicEquipment>("DynamicEquipment");
    Engine::ComponentRegistry::Register<UIItemSourceTips>("UIItemSourceTips");
    // The window and the entry in it are separate components, so each has its own line;
    // registering UIItemSourceTips does not bring UIItemSourceItem along. ChipItem looks for the
    // window component by type when a chip is short of its need.
    Engine::ComponentRegistry::Register<UIItemSourceItem>("UIItemSourceItem");
    Engine::ComponentRegistry::Register<GoldBuy>("GoldBuy");
    Engine::ComponentRegistry::Register<GoldEquipUI>("GoldEquipUI");
    Engine::ComponentRegistry::Register<RuneSlot>("RuneSlot");
    Engine::ComponentRegistry::Register<ArtifactItem>("ArtifactItem");
    Engine::ComponentRegistry::Register<RuneItemManager>("RuneItemManager");
    Engine::ComponentRegistry::Register<OnRuneItemClick>("OnRuneItemClick");
    Engine::ComponentRegistry::Register<GodEquipManager>("GodEquipManager");
    Engine::ComponentRegistry::Register<RuneUpgradeManager>("RuneUpgradeManager");
    // ChipItem takes its need, "maxNum", from its template fields, with 0 as the default. WingItem
    // reads widget paths only and gets its numbers from the call that fills it.
    Engine::ComponentRegistry::Register<ChipItem>("ChipItem");
    Engine::ComponentRegistry::Register<WingItem>("WingItem");
    // The gold purchase's floating gain; the HUD registers it too.
    Engine::ComponentRegistry::Register<BloodAnimation>("BloodAnimation");
    // The item pop-ups, the number entry and the item sources.
    Engine::ComponentRegistry::Register<ItemProperty>("ItemProperty");
    Engine::ComponentRegistry::Register<ItemPropertyManager>("ItemPropertyManager");
    // This small component and CalculaterButtonEvents below carry nothing but a close action. Each
    // exposes it under the method name "OnClick" through DeclareMethods, so the registered type
    // name and that method name both have to stay as they are for a lookup by name to succeed.
    Engine::ComponentRegistry::Register<ItemPropertyButtonEvents>("ItemPropertyButtonEvents");
    // "Calculater" is spelled this way in the class, the string and the header name alike;
    // correcting it in one place only would break the match.
    Engine::ComponentRegistry::Register<CalculaterManage>("CalculaterManage");
    Engine::ComponentRegistry::Register<CalculaterButtonEvents>("CalculaterButtonEvents");
    Engine::ComponentRegistry::Register<ItemGetWayManager>("ItemGetWayManager");
    Engine::ComponentRegistry::Register<ItemGetWayItem>("ItemGetWayItem");
    Engine::ComponentRegistry::Register<KnapsackItemToggle>("KnapsackItemToggle");
    Engine::ComponentRegistry::Register<RankEquipItem>("RankEquipItem");
    // The rune upgrade tab's list effect.
    Engine::ComponentRegistry::Register<ScrollGradient>("ScrollGradient");
    // The soul injection window and its parts.
    Engine::ComponentRegistry::Register<XHunPanel>("XHunPanel");
    // The parts of the window are registered one by one, since each is a component type of its own
    // and not a nested detail of XHunPanel.
    Engine::ComponentRegistry::Register<XHunTitle>("XHunTitle");
    Engine::ComponentRegistry::Register<RightInjectContainer>("RightInjectContainer");
    Engine::ComponentRegistry::Register<XHunItem>("XHunItem");
    Engine::ComponentRegistry::Register<XHunViewItem>("XHunViewItem");
    Engine::ComponentRegistry::Register<BottomInfoContainer>("BottomInfoContainer");
    Engine::ComponentRegistry::Register<TweenProgressBar>("TweenProgressBar");
    // The artifact window's right-hand information and operation area.
    Engine::ComponentRegistry::Register<ArtifactRightInfo>("ArtifactRightInfo");
    // ArtifactOperation shares a header with ArtifactRightInfo but is a separate component with
    // its own template fields and its own current artifact id, which starts at -1.
    Engine::ComponentRegistry::Register<ArtifactOperation>("ArtifactOperation");
    // The fashion book, its entries and the fashion detail panel.
    Engine::ComponentRegistry::Register<FashionBookManager>("FashionBookManager");
    // The book and its entry cell are two types, as are the fashion window and its cell below;
    // registering the manager alone would leave the entry's name unknown to the registry.
    Engine::ComponentRegistry::Register<FashionBookItemManager>("FashionBookItemManager");
    Engine::ComponentRegistry::Register<FashionDetailManager>("FashionDetailManager");
    // The fashion window and its item cell.
    Engine::ComponentRegistry::Register<FashionEquipManager>("FashionEquipManager");
    Engine::ComponentRegistry::Register<FashionItemManager>("FashionItemManager");
    // The forge, its pages and help, and the role property view.
    Engine::ComponentRegistry::Register<ForgeManager>("ForgeManager");
    Engine::ComponentRegistry::Register<ForgeButtonEvent>("ForgeButtonEvent");
    Engine::ComponentRegistry::Register<ForgeHelpManager>("ForgeHelpManager");
    Engine::ComponentRegistry::Register<QiangHuaManager>("QiangHuaManager");
    Engine::ComponentRegistry::Register<ShengXingManager>("ShengXingManager");
    Engine::ComponentRegistry::Register<JinJieManager>("JinJieManager");
    Engine::ComponentRegistry::Register<HuanHuaManager>("HuanHuaManager");
    Engine::ComponentRegistry::Register<MaterialItemManager>("MaterialItemManager");
    // The five guide components follow. Mind the capitals: "JinjieGuide" has a small second j,
    // while "JinJieManager" above has a large one, and a string comparison that heeds case treats
    // them as different spellings.
    Engine::ComponentRegistry::Register<QiangHuaGuide>("QiangHuaGuide");
    Engine::ComponentRegistry::Register<ShengXingGuide>("ShengXingGuide");
    Engine::ComponentRegistry::Register<JinjieGuide>("JinjieGuide");
    Engine::ComponentRegistry::Register<HuanHuaGuide>("HuanHuaGuide");
    Engine::ComponentRegistry::Register<LegacyGuide>("LegacyGuide");
    Engine::ComponentRegistry::Register<ShowRolePropertyManager>("ShowRolePropertyManager");
}
