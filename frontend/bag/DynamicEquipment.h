#pragma once
// The better-equipment pop-up ("DynamicEquipment"): one offer of the bag's
// offer queue (GamePokeyManager::ChangeItemDic) with its picture in a frame
// of its quality.  An offer that is closed or worn (the fit-on result) leaves
// the queue, so the next offer shown is another; the wear button only hides
// the pop-up.  Nothing shows before the role reaches the level of gate 16.
// The window is loaded hidden where its row asks.  Main thread.

#include <span>

#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/windows/WindowBase.h"

class DynamicEquipment : public WindowBase {
public:
    static constexpr const char* c_WindowName = "DynamicEquipment";
    static constexpr int c_UnlockLevelLock = 16;

    DynamicEquipment()
        : WindowBase(WindowFamily::Toolkit)
    { }
    DynamicEquipment(const DynamicEquipment& other) = default;

    // Shows one offer; nothing for no offer, no role, or a role below the gate.
    void SetEquipment(const GamePokeyManager::ChangeNewEquip* cne);
    // Shows the queue's first offer, once an offer has been shown.
    void DeleteNowCheckAnother();
    void WearButton();
    void CloseButton();
    void ItemButton();

    int Id() const { return id; }
    int PropertyId() const { return propertyid; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UISprite> goods;
    Ui::WidgetRef<Ui::UITexture> goodsTexture;
    Ui::WidgetRef<Ui::UIButton> wearButton;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UIButton> itemButton;

protected:
    void OnInit() override;

private:
    void HeroPutOnEquipment();
    // The offer on show leaves the queue.
    void DropShownOffer();

    int id = 0;
    int propertyid = 0;
};
