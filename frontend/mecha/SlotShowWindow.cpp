/*
 * Runs the garage view by splitting the work between a refill and a frame pass. Refresh copies the
 * slot counts out of the role, resets the camera rig and slider bounds, and has the hangar call
 * SetRobotItem for its slots. That pass leaves its results in m_CurChecked, m_CurCanBuy and
 * m_SelectItems, and OnFrame reads them to show the floating controls and project them over their
 * bays. SlotSliding moves the rig between those passes. OnInitMenu has to run first, since it
 * makes the slider and the selection effect; a successful slot purchase leads back into Refresh.
 */
#include "frontend/mecha/SlotShowWindow.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/SlotShopConfig.h"
#include "Common/DataTable/Shop/SlotShopConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/RobotBgModel.h"
#include "frontend/hallui/UIController.h"
#include "frontend/mecha/RobotsDevelopWindow.h"
#include "frontend/mecha/WareHouseWindow.h"

namespace {

// A null widget is ignored, and the active flag is written only when it differs, so a call that
// changes nothing does not switch the object again.
void GarageShow(Engine::Component* widget, bool shown)
{
    if (widget != nullptr && widget->GetGameObject().ActiveSelf() != shown)
        widget->GetGameObject().SetActive(shown);
}

// The same test for a bare object. OnFrame calls this one each frame, so in a steady state it
// costs a comparison and no SetActive.
void GarageShow(Engine::GameObject* object, bool shown)
{
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

struct SlotCounts {
    int Open = 0;
    int Depot = 0;
};

// The open slots and the depot count; none without a role.
std::optional<SlotCounts> ReadSlotCounts()
{
    SlotCounts counts;
    // The numbers are copied out inside the callback, so nothing of the role is referred to once
    // ReadRole has returned.
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        counts.Open = role.Bag().BattleCount();
        counts.Depot = role.Bag().GetDepotRobotsCount();
    });
    if (!hasRole)
        return std::nullopt;
    return counts;
}

}

// ---- SlotSliding ----

// A drag begins once the press has moved past the event system's threshold:
// it is measured from where the press went down.
void SlotSliding::OnBeginDrag(Ui::PointerEventData& data) { start = data.PressPosition; }

// Each event is measured from the previous one, because start moves along with the pointer. At
// speed 0.02 a move of 50 units to the right gives a step of 1.0, which ApplyStep subtracts, so
// the rig goes left by 1.0 and the row appears to follow the finger.
void SlotSliding::OnDrag(Ui::PointerEventData& data)
{
    moveValue = (data.Position.x - start.x) * speed;
    start = data.Position;
}

// Drops a step that the late update has not applied yet, so the rig stops with the drag.
void SlotSliding::OnEndDrag(Ui::PointerEventData&) { moveValue = 0.0f; }

void SlotSliding::OnLateUpdate() { ApplyStep(); }

// A positive step lowers x towards leftValue and a negative one raises it towards rightValue. With
// bounds 2 and 6, a next press at x 4 gives 4 - (-2) = 6; a further press is refused because 6 < 6
// is false. A rig that has ended beyond one bound can still move back, since only the bound ahead
// is tested.
void SlotSliding::ApplyStep()
{
    if (Engine::Transform* moved = target.Get()) {
        const Engine::Vector3 at = moved->Position();
        const bool towardsFirst = moveValue > 0.0f;
        if ((towardsFirst && at.x > static_cast<float>(leftValue)) ||
            (!towardsFirst && at.x < static_cast<float>(rightValue)))
            moved->SetPosition(Engine::Vector3(at.x - moveValue, at.y, at.z));
    }
    // Cleared even when the step was refused or there is no target; otherwise a single button
    // press would be repeated on each later frame.
    moveValue = 0.0f;
}

// ---- SlotShowWindow ----

std::span<const WidgetPath> SlotShowWindow::WidgetPaths() const
{
    using W = SlotShowWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // The returned span only points at this table, so the table must be static to outlive the
    // call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::bg>("bg", R),
        Widget<&W::operationPanelObj>("operationPanel", R),
        Widget<&W::developBtn>("operationPanel/developBtn", R),
        Widget<&W::replaceBtn>("operationPanel/replaceBtn", R),
        Widget<&W::selectRobotParent>("selectRobotParent", R),
        Widget<&W::selectRobotBtnModel>("model/selectRobotModel", R),
        Widget<&W::buySlotPanelObj>("slotOpenPanel", R),
        Widget<&W::buySlotBtn>("slotOpenPanel/openSlotBtn", R),
        Widget<&W::moneyIcon>("slotOpenPanel/openSlotBtn/needMoney/glodIcon", R),
        Widget<&W::moneyNum>("slotOpenPanel/openSlotBtn/needMoney/num", R),
        Widget<&W::bottomBtnPanel>("bottom", R),
        Widget<&W::warehouseBtn>("bottom/warehouseBtn", R),
        Widget<&W::shopBtn>("bottom/shopBtn", R),
        Widget<&W::nextBtn>("nextBtn", R),
        Widget<&W::prevBtn>("prevBtn", R),
    };
    return s_Widgets;
}

Engine::GameObject* SlotShowWindow::OperationPanel()
{
    Ui::RectTransform* panel = operationPanelObj.Resolve(*this);
    return panel != nullptr ? &panel->GetGameObject() : nullptr;
}

Engine::GameObject* SlotShowWindow::BuySlotPanel()
{
    Ui::RectTransform* panel = buySlotPanelObj.Resolve(*this);
    return panel != nullptr ? &panel->GetGameObject() : nullptr;
}

// Wires the buttons and makes the two helpers that the rest relies on, the slider on the
// background and the hidden selection effect. A widget that does not resolve is skipped here.
void SlotShowWindow::OnInitMenu()
{
    if (Ui::RectTransform* area = bg.Resolve(*this))
        m_Sliding = area->GetGameObject().GetOrAddComponent<SlotSliding>();
    // The listener keeps the site name and the member pointer by value, while ref is used only
    // during the bind call. The handler runs inside Guarded under its own name. Site must stay
    // valid as long as the listener, which the string literals passed below do.
    auto bind = [this](Ui::WidgetRef<Ui::Button>& ref, const char* site, void (SlotShowWindow::*handler)()) {
        if (Ui::Button* button = ref.Resolve(*this))
            Extensions::SetListener(button->OnClick(),
                                    [this, site, handler] { Guarded(site, [&] { (this->*handler)(); }); });
    };
    bind(developBtn, "OnClickDevelopBtn", &SlotShowWindow::OnClickDevelopBtn);
    bind(replaceBtn, "OnClickReplaceBtn", &SlotShowWindow::OnClickReplaceBtn);
    bind(buySlotBtn, "OnClickBuySlotBtn", &SlotShowWindow::OnClickBuySlotBtn);
    bind(warehouseBtn, "OnClickWarehouseBtn", &SlotShowWindow::OnClickWarehouseBtn);
    bind(shopBtn, "OnClickShopBtn", &SlotShowWindow::OnClickShopBtn);
    if (auto effect = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_SelectEffect)) {
        // Made once and kept hidden until OnValueChangedRobot places it on a robot. If the
        // resource is missing, m_CheckedEff stays null and the users of the effect test for that.
        m_CheckedEff = Engine::Instantiate(*effect);
        if (Engine::GameObject* made = m_CheckedEff.Get())
            made->SetActive(false);
    } else {
        LogicSystem::LogicErrorLog("SlotShowWindow: no selection effect {0}", std::string(c_SelectEffect));
    }
    if (Ui::Button* button = nextBtn.Resolve(*this))
        Extensions::SetListener(button->OnClick(), [this] {
            // The slider is looked up at the time of the click, so a press after it has been
            // dropped does nothing.
            if (SlotSliding* slide = m_Sliding.Get())
                slide->MoveNext();
        });
    if (Ui::Button* button = prevBtn.Resolve(*this))
        Extensions::SetListener(button->OnClick(), [this] {
            if (SlotSliding* slide = m_Sliding.Get())
                slide->MovePrev();
        });
    Subscribe(GfxTopics::GeBuySlotResult,
              [this](std::int32_t result, std::int32_t slotIndex) { OnBuySlotResoult(result, slotIndex); });
}

void SlotShowWindow::OnOpened() { Refresh(); }

// The effect is instantiated without a parent from this window, so it is hidden here explicitly.
void SlotShowWindow::OnClosed() { GarageShow(m_CheckedEff.Get(), false); }

// Releases the hangar models and the effect and forgets the references into them. m_SelectedSlot
// is left alone on purpose of the index: it refers to no object and can be matched to a new bay at
// the next refresh.
void SlotShowWindow::OnDestroyUIContainer()
{
    ModelShowManager::Instance().Destroy();
    if (Engine::GameObject* effect = m_CheckedEff.Get())
        Engine::Destroy(effect);
    m_CheckedEff = nullptr;
    m_SelectItems.clear();
    m_CurChecked = nullptr;
    m_CurCanBuy = nullptr;
    m_SlotCamera = nullptr;
    m_Sliding = nullptr;
}

// The shop table is addressed by purchase number, counted from 1 after the slots a player starts
// with. With 2 initial slots, 2 open slots give row 1 and 3 open slots give row 2. Without a
// player row the initial count is taken as 0. Callers must handle a null row.
const SlotShopConfig* SlotShowWindow::SlotForSaleRow(int openSlots)
{
    const PLBPlayerConfig* player = PLBPlayerConfigProvider::Instance().GetPLBPlayerConfigById(1);
    const int initial = player != nullptr ? player->m_InitRobotSlotNum : 0;
    return SlotShopConfigProvider::Instance().GetSlotShopConfigBySlotIndex(openSlots - initial + 1);
}

// Rebuilds the view from the current role and may be called repeatedly. Without a role it returns
// before anything is changed. The order matters: m_OpenSlots, the cleared sale bay and the checked
// selection must be settled before the hangar calls SetRobotItem, which reads them.
void SlotShowWindow::Refresh()
{
    const std::optional<SlotCounts> counts = ReadSlotCounts();
    if (!counts)
        return;
    m_OpenSlots = counts->Open;
    ModelShowManager& hangar = ModelShowManager::Instance();
    hangar.SetSlotShow();
    Engine::GameObject* rig = hangar.cameraObj();
    if (rig != nullptr)
        rig->GetTransform().SetPosition(Engine::Vector3(c_RigStartX, 0.0f, 0.0f));
    const int slotCount = RoleBag::GetBattleRobotsSlotMaxCount();
    if (SlotSliding* slide = m_Sliding.Get()) {
        slide->target = rig != nullptr ? &rig->GetTransform() : nullptr;
        slide->speed = c_SlideSpeed;
        slide->leftValue = 2;
        // Slot s stands at x = 2s, so the rig stops at the last slot but one: 5 slots give 2 * 5 -
        // 4 = 6, the place of slot 3. The left bound of 2 is slot 1 in the same way.
        slide->rightValue = 2 * slotCount - 4;
    }
    m_SlotCamera = hangar.SlotCamera();
    // Only SetRobotItem sets this again, for the slot right after the open ones. When none is left
    // for sale it stays null and OnFrame keeps the buy panel hidden.
    m_CurCanBuy = nullptr;
    if (m_OpenSlots >= slotCount) {
        GarageShow(BuySlotPanel(), false);
    }
    // A selected slot that lost its robot is no selection any more.
    if (m_SelectedSlot >= 0) {
        // Bay counts from a different start than the battle slots, hence the added constant.
        // Resetting the selection to -1 before the fill lets SetRobotItem fall back to slot 0.
        RobotBgModel* bay = hangar.Bay(m_SelectedSlot + ModelShowManager::CompensationModelNum);
        if (bay == nullptr || bay->robot() == nullptr || m_SelectedSlot >= m_OpenSlots) {
            m_SelectedSlot = -1;
            m_CurChecked = nullptr;
            GarageShow(m_CheckedEff.Get(), false);
        }
    }
    hangar.SetUISlotChildItem(slotCount, [this](Engine::GameObject& bay, int slot) { SetRobotItem(bay, slot); });
}

// Removes both the button object and its entry; a slot without an entry is left as it is, so
// callers need not check first.
void SlotShowWindow::DropSelectItem(int slot)
{
    auto it = std::find_if(m_SelectItems.begin(), m_SelectItems.end(),
                           [slot](const SelectRobotItem& item) { return item.id == slot; });
    if (it == m_SelectItems.end())
        return;
    if (Engine::GameObject* button = it->itemTran.Get())
        Engine::Destroy(button);
    m_SelectItems.erase(it);
}

// Sorts a slot into one of three cases: open with a robot, which gets a selection listener; open
// and empty, which gets a select button; or not open, where only the first such slot is offered
// for sale. With 3 open slots, slot 3 is for sale and slot 4 gets no control.
void SlotShowWindow::SetRobotItem(Engine::GameObject& bayObject, int slot)
{
    auto* bay = bayObject.GetComponent<RobotBgModel>();
    if (bay == nullptr || !LobbyClient::Instance().HasCurrentRole())
        return;
    if (slot < m_OpenSlots && bay->robot() != nullptr) {
        DropSelectItem(slot);
        auto* toggle = bay->robot()->GetComponent<ModelToggle>();
        if (toggle == nullptr)
            return;
        // The fill runs at each refresh, so the old listener goes first; otherwise one change
        // would be reported several times. The new one is added before the switch below, so that a
        // selection made here can reach OnValueChangedRobot.
        toggle->RemoveAllOnValueChangedListener();
        Engine::ObjectRef<RobotBgModel> held(bay);
        toggle->AddListenerToOnValueChanged([this, held](bool isOn) {
            if (RobotBgModel* model = held.Get())
                OnValueChangedRobot(isOn, *model);
        });
        // A kept selection wins; with none, slot 0 is chosen. If slot 0 holds no robot, this
        // branch is not reached for it and nothing is selected by default.
        const bool select = m_SelectedSlot >= 0 ? m_SelectedSlot == bay->id : slot == 0;
        if (select) {
            if (ModelToggleGroup* group = toggle->group())
                group->Switch(*toggle);
            else
                toggle->setIsOn(true);
        }
        return;
    }
    if (slot < m_OpenSlots) {
        auto it = std::find_if(m_SelectItems.begin(), m_SelectItems.end(),
                               [slot](const SelectRobotItem& item) { return item.id == slot; });
        // A button that still exists is reused and only pointed at the current bay. An entry whose
        // object is gone is erased and built anew below.
        if (it != m_SelectItems.end() && it->itemTran) {
            it->bgModel = bay;
            return;
        }
        if (it != m_SelectItems.end())
            m_SelectItems.erase(it);
        Ui::RectTransform* parent = selectRobotParent.Resolve(*this);
        Ui::RectTransform* model = selectRobotBtnModel.Resolve(*this);
        if (parent == nullptr || model == nullptr)
            return;
        Engine::GameObject* made =
            Extensions::AddItemToTransform(parent->GetGameObject().GetTransform(), model->GetGameObject());
        if (made == nullptr)
            return;
        // The copy gets the slot number in its name, such as selectRobotBtn3, while the clickable
        // child inside it is found by the bare name.
        made->SetName(c_SelectButton + std::to_string(slot));
        if (Engine::Transform* child = made->GetTransform().Find(c_SelectButton))
            if (auto* button = child->GetGameObject().GetComponent<Ui::Button>())
                Extensions::SetListener(button->OnClick(), [this, slot] {
                    Guarded("OnClickSelectRobotBtn", [&] { OnClickSelectRobotBtn(slot); });
                });
        m_SelectItems.push_back(SelectRobotItem{slot, bay, made});
        return;
    }
    // A button left from an earlier line-up (a slot now for sale or locked)
    // goes.
    DropSelectItem(slot);
    if (slot == m_OpenSlots) {
        // Set before the panel is filled, because SetBuySlotPanel takes it back when the slot has
        // no price row.
        m_CurCanBuy = bay;
        SetBuySlotPanel();
    }
}

void SlotShowWindow::SetBuySlotPanel()
{
    if (m_OpenSlots >= RoleBag::GetBattleRobotsSlotMaxCount())
        return;
    const SlotShopConfig* row = SlotForSaleRow(m_OpenSlots);
    Ui::Text* price = moneyNum.Resolve(*this);
    Ui::Image* icon = moneyIcon.Resolve(*this);
    if (row == nullptr) {
        // No price for this slot: nothing can be bought there.
        LogicSystem::LogicErrorLog("SlotShowWindow: no slot shop row for open slots {0}", m_OpenSlots);
        m_CurCanBuy = nullptr;
        GarageShow(BuySlotPanel(), false);
        return;
    }
    // A price below 1 counts as free: the text replaces the number and the currency icon is
    // hidden. The paid path must therefore show the icon again.
    if (row->m_Price < 1) {
        if (price != nullptr)
            Extensions::SetText(*price, c_Free);
        GarageShow(icon, false);
        return;
    }
    if (price != nullptr)
        Extensions::SetText(*price, std::to_string(row->m_Price));
    GarageShow(icon, true);
    if (icon != nullptr) {
        const ItemConfig* money = ItemConfigProvider::Instance().GetDataById(row->m_Currency);
        Extensions::SetSprite(*icon, money != nullptr ? money->m_ItemTrueName : std::string(), false);
    }
}

// Off reports are ignored, so when the selection passes from one robot to another, the old toggle
// going off cannot clear the new choice, whichever report comes first.
void SlotShowWindow::OnValueChangedRobot(bool isOn, RobotBgModel& model)
{
    if (!isOn)
        return;
    m_CurChecked = &model;
    m_SelectedSlot = model.id;
    Engine::GameObject* effect = m_CheckedEff.Get();
    if (effect == nullptr)
        return;
    // Switched off, moved and switched on again, so the effect is enabled afresh at the new robot
    // instead of being dragged across while visible.
    effect->SetActive(false);
    if (Engine::GameObject* robot = model.robot())
        effect->GetTransform().SetPosition(robot->GetTransform().Position());
    effect->SetActive(true);
}

// The bays are fixed in the world while the rig slides, so the screen places are worked out anew
// each frame. The operation panel sits right on its robot; the select buttons and the buy panel
// are raised by c_FloatOffset over their bays.
void SlotShowWindow::OnFrame()
{
    RobotBgModel* checked = m_CurChecked.Get();
    Engine::GameObject* operation = OperationPanel();
    if (checked == nullptr || checked->robot() == nullptr) {
        GarageShow(operation, false);
    } else if (operation != nullptr) {
        GarageShow(operation, true);
        Place(*operation, *checked->robot(), Engine::Vector3::Zero());
    }
    const Engine::Vector3 up(0.0f, c_FloatOffset, 0.0f);
    for (const SelectRobotItem& item : m_SelectItems) {
        Engine::GameObject* button = item.itemTran.Get();
        RobotBgModel* bay = item.bgModel.Get();
        if (button != nullptr && bay != nullptr)
            Place(*button, bay->GetGameObject(), up);
    }
    Engine::GameObject* buy = BuySlotPanel();
    RobotBgModel* forSale = m_CurCanBuy.Get();
    if (forSale == nullptr) {
        GarageShow(buy, false);
    } else if (buy != nullptr) {
        GarageShow(buy, true);
        Place(*buy, forSale->GetGameObject(), up);
    }
}

// Tries the stops in rising x and ends at the first where look returns true; with bounds 2 and 6
// and slots 2 apart these are 2, 4 and 6. OnFrame is called directly after each move so that look
// sees the controls in place, and once more after the rig is put back, to restore them.
bool SlotShowWindow::HoldsOnSomePage(const std::function<bool()>& look)
{
    SlotSliding* slide = m_Sliding.Get();
    Engine::Transform* rig = slide != nullptr ? slide->target.Get() : nullptr;
    if (rig == nullptr)
        return false;
    const Engine::Vector3 was = rig->Position();
    bool holds = false;
    for (float x = static_cast<float>(slide->leftValue); !holds && x <= static_cast<float>(slide->rightValue);
         x += ModelShowManager::SlotDistance) {
        rig->SetPosition(Engine::Vector3(x, was.y, was.z));
        OnFrame();
        holds = look();
    }
    rig->SetPosition(was);
    OnFrame();
    return holds;
}

Engine::Vector3 SlotShowWindow::ScenePositionToUIPosition(const Engine::Vector3& p, const Engine::Vector3& offset) const
{
    Engine::Camera* camera = m_SlotCamera.Get();
    Engine::Transform* container = TransUIContainer();
    auto* rect = container != nullptr ? container->GetGameObject().GetComponent<Ui::RectTransform>() : nullptr;
    if (camera == nullptr || rect == nullptr)
        return offset;
    // The viewport runs from 0 to 1 across the camera's view and is stretched over the container's
    // rectangle. For a rectangle starting at x -960 with width 1920, a viewport x of 0.75 gives
    // 0.75 * 1920 - 960 = 480. The offset is added afterwards and so is in container units, not
    // world units.
    const Engine::Vector3 v = camera->WorldToViewportPoint(p);
    const Engine::SpriteRect r = rect->Rect();
    return Engine::Vector3(v.x * r.width + r.x, v.y * r.height + r.y, v.z) + offset;
}

void SlotShowWindow::Place(Engine::GameObject& control, const Engine::GameObject& at,
                           const Engine::Vector3& offset) const
{
    const Engine::Vector3 place = ScenePositionToUIPosition(at.GetTransform().Position(), offset);
    // A UI-layer element is laid out by its rectangle, not its transform.
    if (auto* rect = control.GetComponent<Ui::RectTransform>())
        rect->SetAnchoredPosition(Engine::Vector2(place.x, place.y));
    else
        control.GetTransform().SetLocalPosition(place);
}

// The price row is looked up again at the click. A free slot is requested at once; a priced one
// only after the player confirms.
void SlotShowWindow::OnClickBuySlotBtn()
{
    const SlotShopConfig* row = SlotForSaleRow(m_OpenSlots);
    if (row == nullptr) {
        LogicSystem::LogicErrorLog("SlotShowWindow: no slot shop row for open slots {0}; nothing bought", m_OpenSlots);
        return;
    }
    if (row->m_Price < 1) {
        OnClickBuyConfirmSureBtn();
        return;
    }
    // The answer can come after this window is gone, so the callback holds a reference it tests
    // instead of a bare this. The empty action belongs to cancel, which changes nothing.
    Engine::ObjectRef<SlotShowWindow> self(this);
    UIController::Instance().ConfirmWindow().ShowSureCancelPanel(
        Extensions::ToLocalization(c_ConfirmText), MyAction<>(), MyAction<>([self] {
            if (SlotShowWindow* window = self.Get())
                window->OnClickBuyConfirmSureBtn();
        }),
        Extensions::ToLocalization("cancel"), Extensions::ToLocalization("sure"));
}

// The lobby takes the slot index from its own line-up; the request names
// one slot more.
void SlotShowWindow::OnClickBuyConfirmSureBtn() { LogicSystem::PublishLogicEvent(LogicTopics::GeBuySlot, 1); }

void SlotShowWindow::OnBuySlotResoult(std::int32_t result, std::int32_t)
{
    // Result 0 is the one that leads to a refill. A closed window skips it, since OnOpened
    // refreshes anyway.
    if (result == 0 && IsOpen())
        Refresh();
}

void SlotShowWindow::Leave()
{
    Close();
    if (auto* main = dynamic_cast<UIWindow*>(UIController::Instance().GetUI("MainWindow")); main && main->IsOpen())
        main->Close();
}

void SlotShowWindow::OnClickDevelopBtn()
{
    if (m_CurChecked.Get() == nullptr)
        return;
    // Taken before Leave, so nothing that runs while the windows close can alter the slot handed
    // on.
    const int slot = m_SelectedSlot;
    Leave();
    UIController::Instance().getUI<RobotsDevelopWindow>().OpenDevelopBattleRobots(slot);
}

void SlotShowWindow::OnClickReplaceBtn()
{
    if (m_CurChecked.Get() == nullptr)
        return;
    const int slot = m_SelectedSlot;
    Leave();
    UIController::Instance().getUI<WareHouseWindow>().OpenWarehouseWindow(slot);
}

// The depot is counted at the click, not at the last refresh. With robots in the depot the
// warehouse opens for this slot; with an empty depot, or no role, the shop opens instead and is
// not told the slot.
void SlotShowWindow::OnClickSelectRobotBtn(int slotIndex)
{
    const std::optional<SlotCounts> counts = ReadSlotCounts();
    Leave();
    if (counts && counts->Depot > 0)
        UIController::Instance().getUI<WareHouseWindow>().OpenWarehouseWindow(slotIndex);
    else
        UIController::Instance().OpenUI("RobotsShopWindow");
}

void SlotShowWindow::OnClickWarehouseBtn()
{
    Leave();
    // Here -1 stands for no particular slot, where the replace and select buttons pass a slot
    // index.
    UIController::Instance().getUI<WareHouseWindow>().OpenWarehouseWindow(-1);
}

void SlotShowWindow::OnClickShopBtn()
{
    Leave();
    UIController::Instance().OpenUI("RobotsShopWindow");
}
