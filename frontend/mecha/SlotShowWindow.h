#pragma once
// The garage: the home view of the mecha mode, shown with the hall main
// window.  Behind it the hangar row shows one bay per battle slot (slot s at
// x = 2s); over it float the operation panel over the selected robot, a
// select-robot button over each empty open slot and the buy panel over the
// next slot for sale.  A drag on the background, or the next and previous
// buttons, slide the hangar's camera rig between slots 1 and 3 (x 2 to 6).
// The role is read inside LobbyClient::ReadRole and copied.  The selection
// is kept as a slot index, so it survives refreshes and reopenings.  A hall
// window on the map-UI layer; main thread only.

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/UiEvent.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/RobotBgModel.h"
#include "frontend/hallui/UIWindow.h"

class SlotShopConfig;
namespace Engine {
class Camera;
class Transform;
}

// The garage's drag paging: a drag moves the target (the camera rig) by the
// drag's length times `speed`, against the drag; the buttons step one slot.
// The pending step is applied once per frame, after every update, and only
// while the target is inside the bounds on the side it moves to (tested
// before the step, so one step may end beyond a bound).
class SlotSliding final : public Engine::Component,
                          public Ui::IBeginDragHandler,
                          public Ui::IDragHandler,
                          public Ui::IEndDragHandler {
public:
    void OnBeginDrag(Ui::PointerEventData& data) override;
    void OnDrag(Ui::PointerEventData& data) override;
    void OnEndDrag(Ui::PointerEventData& data) override;
    void OnLateUpdate() override;

    // One slot towards slot 0 (prev) or towards the last slot (next).
    void MovePrev() { moveValue = 2.0f; }
    void MoveNext() { moveValue = -2.0f; }
    // The step of this frame, applied now (the late update's work).
    void ApplyStep();

    Engine::ObjectRef<Engine::Transform> target;
    float speed = 0.0f;
    int leftValue = 0;
    int rightValue = 0;
    Engine::Vector2 start;
    float moveValue = 0.0f;
};

class SlotShowWindow : public UIWindow {
public:
    static constexpr const char* c_SelectEffect = "Effects/Fx_RobotSelect_P";
    static constexpr const char* c_SelectButton = "selectRobotBtn";
    static constexpr const char* c_ConfirmText = "确定购买吗?";
    static constexpr const char* c_Free = "Free";
    static constexpr float c_RigStartX = 2.0f;
    static constexpr float c_SlideSpeed = 0.02f;
    static constexpr float c_FloatOffset = 100.0f;

    // One select-robot button of an empty open slot.
    struct SelectRobotItem {
        int id = 0;
        Engine::ObjectRef<RobotBgModel> bgModel;
        Engine::ObjectRef<Engine::GameObject> itemTran;
    };

    UISortingLayer UILayer() const override { return UISortingLayer::MapUI; }
    std::span<const WidgetPath> WidgetPaths() const override;

    void Refresh();
    // The fill of one slot's bay, called for the slots 0 to 4 in order.
    void SetRobotItem(Engine::GameObject& bay, int slot);
    void SetBuySlotPanel();
    void OnValueChangedRobot(bool isOn, RobotBgModel& model);

    void OnClickDevelopBtn();
    void OnClickReplaceBtn();
    void OnClickBuySlotBtn();
    void OnClickBuyConfirmSureBtn();
    void OnClickWarehouseBtn();
    void OnClickShopBtn();
    void OnClickSelectRobotBtn(int slotIndex);

    // The slot shop row of the slot for sale, or null.
    static const SlotShopConfig* SlotForSaleRow(int openSlots);

    // The selected slot, -1 for none.
    int SelectedSlot() const { return m_SelectedSlot; }
    RobotBgModel* curCheckedRobot() const { return m_CurChecked.Get(); }
    RobotBgModel* curCanBuySlot() const { return m_CurCanBuy.Get(); }
    const std::vector<SelectRobotItem>& selectRobotItemList() const { return m_SelectItems; }
    Engine::GameObject* checkedEff() const { return m_CheckedEff.Get(); }
    SlotSliding* sliding() const { return m_Sliding.Get(); }
    // Whether `look` holds on some page of the garage: with the rig at each
    // stop the next and previous buttons page it to (the slider's bounds,
    // one slot apart) and the floating controls placed over their bays
    // there, as the frame places them.  The rig and the controls are put
    // back afterwards.  False without a slider or a rig.
    bool HoldsOnSomePage(const std::function<bool()>& look);
    Engine::GameObject* OperationPanel();
    Engine::GameObject* BuySlotPanel();

protected:
    void OnInitMenu() override;
    void OnDestroyUIContainer() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnFrame() override;

private:
    void OnBuySlotResoult(std::int32_t result, std::int32_t slotIndex);
    // The container-space position of world point p seen by the slot camera.
    Engine::Vector3 ScenePositionToUIPosition(const Engine::Vector3& p, const Engine::Vector3& offset) const;
    void Place(Engine::GameObject& control, const Engine::GameObject& at, const Engine::Vector3& offset) const;
    // Closes this window and the hall main window, as every way out does.
    void Leave();
    void DropSelectItem(int slot);

    Ui::WidgetRef<Ui::RectTransform> bg;
    Ui::WidgetRef<Ui::RectTransform> operationPanelObj;
    Ui::WidgetRef<Ui::Button> developBtn;
    Ui::WidgetRef<Ui::Button> replaceBtn;
    Ui::WidgetRef<Ui::RectTransform> selectRobotParent;
    Ui::WidgetRef<Ui::RectTransform> selectRobotBtnModel;
    Ui::WidgetRef<Ui::RectTransform> buySlotPanelObj;
    Ui::WidgetRef<Ui::Button> buySlotBtn;
    Ui::WidgetRef<Ui::Image> moneyIcon;
    Ui::WidgetRef<Ui::Text> moneyNum;
    Ui::WidgetRef<Ui::RectTransform> bottomBtnPanel;
    Ui::WidgetRef<Ui::Button> warehouseBtn;
    Ui::WidgetRef<Ui::Button> shopBtn;
    Ui::WidgetRef<Ui::Button> nextBtn;
    Ui::WidgetRef<Ui::Button> prevBtn;

    Engine::ObjectRef<SlotSliding> m_Sliding;
    Engine::ObjectRef<Engine::GameObject> m_CheckedEff;
    Engine::ObjectRef<RobotBgModel> m_CurChecked;
    Engine::ObjectRef<RobotBgModel> m_CurCanBuy;
    Engine::ObjectRef<Engine::Camera> m_SlotCamera;
    std::vector<SelectRobotItem> m_SelectItems;
    int m_SelectedSlot = -1;
    // Read once per refresh: open slots and depot robots.
    int m_OpenSlots = 0;
};
