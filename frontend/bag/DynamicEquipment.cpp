/*
 * Shows one offer at a time and moves on when it is closed or a fit-on result arrives.
 * SetEquipment copies the offer's id and propertyid, and that pair is the only link back to the
 * queue entry: DropShownOffer searches the queue for it. Closing and the fit-on result therefore
 * run the same steps in the same order: hide, drop the shown offer, show the new front of the
 * queue.
 */
#include "frontend/bag/DynamicEquipment.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Activity/LevelLockProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> DynamicEquipment::WidgetPaths() const
{
    using W = DynamicEquipment;
    constexpr auto O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::goods>("bc/goods", O),
        Widget<&W::goodsTexture>("bc/goods/Texture", O),
        Widget<&W::wearButton>("WearButton", O),
        Widget<&W::closeButton>("CloseButton", O),
        Widget<&W::itemButton>("ItemButton", O),
    };
    return s_Widgets;
}

void DynamicEquipment::OnInit()
{
    Subscribe(GfxTopics::GeFitonEquipment,
              [this](std::int32_t, std::int32_t, std::int32_t, std::int32_t, GeneralOperationResult) {
                  HeroPutOnEquipment();
              });
    // One lambda wires the three buttons through a member-function pointer. A button the layout
    // lacks is skipped, and site is the label handed to Guarded.
    auto wire = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (DynamicEquipment::*action)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
    };
    wire(wearButton, "WearButton", &DynamicEquipment::WearButton);
    wire(closeButton, "CloseButton", &DynamicEquipment::CloseButton);
    wire(itemButton, "ItemButton", &DynamicEquipment::ItemButton);
}

void DynamicEquipment::SetEquipment(const GamePokeyManager::ChangeNewEquip* cne)
{
    if (!cne)
        return;
    const LevelLock* gate = LevelLockProvider::Instance().GetDataById(c_UnlockLevelLock);
    if (!gate)
        return;
    int level = 0;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { level = role.m_Level; }))
        return;
    // The checks come before the first write, so a refused offer leaves id, propertyid and the
    // window as they were. With a gate level of 30, a role of level 29 stops here and one of level
    // 30 goes on.
    if (level < gate->m_Level)
        return;
    id = cne->id;
    propertyid = cne->propertyid;
    if (const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(id)) {
        if (Ui::UITexture* picture = goodsTexture.Resolve(*this)) {
            if (auto texture = GamePokeyManager::GetTextureByPicName(row->m_ItemTrueName))
                picture->SetMainTexture(std::move(texture));
        }
        if (Ui::UISprite* frame = goods.Resolve(*this))
            frame->SetSpriteName("EquipFrame" + std::to_string(row->m_PropertyRank));
    }
    UIManager::Instance().ShowWindowByName(c_WindowName);
}

void DynamicEquipment::DeleteNowCheckAnother()
{
    // id starts at 0 and changes only when SetEquipment accepts an offer; while it has no item
    // row, nothing is shown even if offers are waiting.
    if (!ItemConfigProvider::Instance().GetDataById(id))
        return;
    const auto& queue = GamePokeyManager::ChangeItemDic();
    if (queue.empty())
        return;
    SetEquipment(&queue.begin()->second);
}

void DynamicEquipment::DropShownOffer()
{
    auto& queue = GamePokeyManager::ChangeItemDic();
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->second.id == id && it->second.propertyid == propertyid) {
            // erase invalidates the iterator, so the loop must end here and not step on.
            queue.erase(it);
            return;
        }
    }
}

void DynamicEquipment::HeroPutOnEquipment()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
    // Dropping comes before the next look at the queue, which could otherwise find the same offer
    // in front and show it again.
    DropShownOffer();
    DeleteNowCheckAnother();
}

void DynamicEquipment::WearButton() { UIManager::Instance().HideWindowByName(c_WindowName); }

void DynamicEquipment::CloseButton()
{
    UIManager::Instance().HideWindowByName(c_WindowName);
    DropShownOffer();
    DeleteNowCheckAnother();
}

void DynamicEquipment::ItemButton()
{
    UIManager& windows = UIManager::Instance();
    if (windows.IsWindowVisible(GamePokeyManager::c_WindowName))
        windows.HideWindowByName("ItemProperty");
}
