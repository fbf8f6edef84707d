/*
 * Turns a drag on an equipment cell into a separate drag image and a drop on a slot into a mount
 * request. OnPress notes the time, OnDragStart checks Allowed, creates and paints the image and
 * switches the cell's hits off, and the image's release callback leads to OnDragDropRelease. That
 * method publishes the request if the drop is valid and restores the cell in either case. The
 * slot's frame is lit through ChangeSlotState for the length of the drag.
 */
#include "frontend/bag/UIDragDropForEquip.h"

#include <cmath>

#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/EnumFields.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIDragScrollView.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/hallui/UIDragDropItemForQOR.h"
#include "frontend/toolkitui/ItemClick.h"

void UIDragDropForEquip::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnPress", &UIDragDropForEquip::OnPress);
    methods.Add("OnDragStart", &UIDragDropForEquip::OnDragStart);
}

void UIDragDropForEquip::ReadFields(Engine::FieldReader& fields)
{
    Ui::ReadEnumByNumber(fields, "restriction", 4, "0 to 3 (none, horizontal, vertical, press and hold)", restriction);
    fields.Read("m_pos", m_pos);
}

// Only the press sets the clock; the release leaves it alone.
void UIDragDropForEquip::OnPress(bool pressed)
{
    if (pressed)
        mPressTime = Engine::Time::UnscaledTime();
}

// Judges the current touch's total movement since it began. A movement of (12, 5) passes
// Horizontal and fails Vertical; equal amounts pass both, as does a missing touch, which counts as
// (0, 0).
bool UIDragDropForEquip::Allowed() const
{
    const Ui::UITouch* touch = Ui::UICamera::CurrentTouch();
    const Engine::Vector2 moved = touch ? touch->TotalDelta : Engine::Vector2();
    switch (restriction) {
    case Restriction::None:
        return true;
    case Restriction::Horizontal:
        return std::abs(moved.x) >= std::abs(moved.y);
    case Restriction::Vertical:
        return std::abs(moved.x) <= std::abs(moved.y);
    case Restriction::PressAndHold:
        // Unscaled time keeps the hold at one real second even when the game's time scale is
        // changed or zero.
        return Engine::Time::UnscaledTime() - mPressTime >= c_HoldSeconds;
    }
    return false;
}

// The scroll forwarder and the collider are switched together; a cell that lacks one of them just
// switches the other.
void UIDragDropForEquip::TakeHits(bool take)
{
    if (auto* forwarder = GetComponent<Ui::UIDragScrollView>())
        forwarder->SetEnabled(take);
    if (auto* collider = GetComponent<Engine::Collider>())
        collider->SetEnabled(take);
}

void UIDragDropForEquip::ChangeSlotState(bool show) const
{
    // -1 means the cell has no matching slot; otherwise the record, its slot object and the
    // "Frame" child may each be absent, and then nothing lights.
    if (m_pos == -1)
        return;
    const Bag::EquipmentInfo* record = GamePokeyManager::GetEquipmentInfo(m_pos);
    Engine::GameObject* slot = record ? record->equipSlot.Get() : nullptr;
    if (Engine::Transform* frame = slot ? slot->GetTransform().Find("Frame") : nullptr)
        frame->GetGameObject().SetActive(show);
}

void UIDragDropForEquip::OnDragStart()
{
    // Checked here because the toolkit's call can reach a component that is disabled.
    if (!Enabled() || !Allowed())
        return;
    // The cell belongs to a bag window that is there.
    if (!GetGameObject().GetComponentInParent<GamePokeyManager>())
        return;
    // Without a drag root or the drag image the gesture cannot become a drag;
    // a broken bag template says so in the log rather than failing silently.
    Ui::UIDragDropRoot* root = Ui::UIDragDropRoot::Current();
    if (!root) {
        LogicSystem::LogicErrorLog("UIDragDropForEquip: no drag-and-drop root is active; the drag of {0} is dropped",
                                   GetGameObject().Name());
        return;
    }
    auto image = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_DragTemplate, true);
    if (!image) {
        LogicSystem::LogicErrorLog("UIDragDropForEquip: no drag image \"{0}\"; the drag of {1} is dropped",
                                   std::string(c_DragTemplate), GetGameObject().Name());
        return;
    }
    Engine::GameObject* drag = Engine::Instantiate(*image, &root->GetTransform());
    if (!drag)
        return;
    // Puts the image under the pointer before the drag begins. Without a UI camera the raw screen
    // coordinates serve as the position.
    if (const Ui::UITouch* touch = Ui::UICamera::CurrentTouch()) {
        const Engine::Camera* ui = Ui::UICamera::MainCamera();
        const Engine::Vector3 screen(touch->Position.x, touch->Position.y, 0.0f);
        drag->GetTransform().SetPosition(ui ? ui->ScreenToWorldPoint(screen) : screen);
    }
    if (const auto* click = GetComponent<ItemClick>()) {
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_slot, drag, click->ID, -1);
        ChangeSlotState(true);
    }
    auto* item = drag->GetComponent<UIDragDropItemForQOR>();
    if (!item)
        return;
    // Done before StartDrag, so the cell is already out of the way when the image takes over. Hits
    // come back through the release callback or the failed start below; a new exit after this line
    // must restore them too.
    TakeHits(false);
    // The callback lives on the image, which can outlast the cell, so it holds a reference that
    // yields null once the cell is destroyed.
    Engine::ObjectRef<UIDragDropForEquip> self(this);
    item->onRealse = [self](Engine::GameObject* surface) {
        if (UIDragDropForEquip* cell = self.Get())
            cell->OnDragDropRelease(surface);
    };
    if (!item->StartDrag()) {
        // Nothing took the gesture: the image goes and the cell takes hits again.
        Engine::Destroy(drag);
        TakeHits(true);
        ChangeSlotState(false);
    }
}

// Reads the one character after "Slot": "Slot3" gives 3, while "Slot", "SlotA" and a null surface
// give -1. The length test comes first so that name[4] exists.
int UIDragDropForEquip::SlotPosition(const Engine::GameObject* surface)
{
    if (!surface)
        return -1;
    const std::string& name = surface->Name();
    if (name.size() <= 4 || name.compare(0, 4, "Slot") != 0 || name[4] < '0' || name[4] > '9')
        return -1;
    return name[4] - '0';
}

void UIDragDropForEquip::OnDragDropRelease(Engine::GameObject* surface)
{
    ChangeSlotState(false);
    // A null surface, meaning a release over nothing, leaves container and target null; nothing is
    // published and the cell is still restored.
    const auto* container = surface ? surface->GetComponentInParent<Ui::UIDragDropContainer>() : nullptr;
    const Engine::Transform* target = container ? container->ReparentTarget() : nullptr;
    const auto* click = GetComponent<ItemClick>();
    if (target && target->GetGameObject().Name() == "Equipment" && click && LobbyClient::Instance().HasCurrentRole() &&
        ItemConfigProvider::Instance().GetDataById(click->ID)) {
        // A digit alone is not enough: the position must also have an equipment record before the
        // request goes out.
        const int position = SlotPosition(surface);
        if (position >= 0 && GamePokeyManager::GetEquipmentInfo(position))
            LogicSystem::PublishLogicEvent(LogicTopics::GeMountEquipment, click->ID, click->PropertyId, position);
    }
    // Stands outside the conditions so that a rejected drop also makes the cell usable again.
    TakeHits(true);
}
