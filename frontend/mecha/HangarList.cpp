/*
 * Fills a horizontally scrolling list with rows copied from a template, moves the camera rig along
 * a line of models, and writes robot and equipment figures into labels. Init takes the template
 * out of the content, AddRow copies it, and Finish sizes the content from the number of rows, so
 * it has to follow the last AddRow. The panel functions look up config rows by id and pass their
 * values through the HangarWidgets helpers, which skip null widgets. Slide ties the two halves
 * together by changing the selected index and moving the rig one slot.
 */
#include "frontend/mecha/HangarList.h"

#include <cstdio>
#include <utility>

#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfig.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UIStringValues.h"
#include "frontend/hallui/UIWindow.h"
#include "frontend/mecha/WeaponScrollRect.h"

// ---- HangarList ----

std::string HangarList::RowName(int level, const std::string& name)
{
    // c_OrangeOpen has to open the colour tag that the literal at the end closes; the level stays
    // outside the colour.
    return "Lv." + std::to_string(level) + "  " + c_OrangeOpen + name + "</color>";
}

void HangarList::Init(const char* owner, Ui::ScrollRect* view, Ui::RectTransform* content, Ui::RectTransform* panel,
                      Ui::Button* next, Ui::Button* prev, std::function<void(int)> onPosition)
{
    m_View = view;
    m_Content = content;
    if (view != nullptr) {
        m_Scroll = view->GetGameObject().GetOrAddComponent<WeaponScrollRect>();
        // The component may already exist from an earlier Init, so old listeners go first;
        // otherwise one move would report its position more than once.
        m_Scroll->OnPositionChanged.RemoveAllListeners();
        m_Scroll->OnPositionChanged.AddListener(std::move(onPosition));
    }
    if (content != nullptr) {
        Engine::Transform& list = content->GetGameObject().GetTransform();
        if (list.ChildCount() > 0) {
            // The content's first child serves as the template. With a panel given it leaves the
            // content, so it does not sit among the rows; it is hidden either way.
            Engine::GameObject& row = list.GetChild(0)->GetGameObject();
            if (panel != nullptr)
                row.GetTransform().SetParent(&panel->GetGameObject().GetTransform(), false);
            row.SetActive(false);
            m_Template = &row;
        } else {
            LogicSystem::LogicErrorLog("{0}: the weapon list has no row template", owner);
        }
    }
    // Both handlers capture this, so the list must stay at its address for as long as the buttons
    // can call them. They resolve m_Scroll at the click, which makes a click after Forget do
    // nothing.
    HangarWidgets::OnClick(next, [this] {
        if (WeaponScrollRect* scroll = m_Scroll.Get())
            scroll->MoveNext();
    });
    HangarWidgets::OnClick(prev, [this] {
        if (WeaponScrollRect* scroll = m_Scroll.Get())
            scroll->MovePrev();
    });
}

WeaponScrollRect* HangarList::Scroll() const { return m_Scroll.Get(); }

void HangarList::Clear()
{
    for (auto& row : m_Rows)
        if (Engine::GameObject* made = row.Get()) {
            // Hidden first, so the row is out of sight whenever Destroy takes effect.
            made->SetActive(false);
            Engine::Destroy(made);
        }
    m_Rows.clear();
}

// A null item still adds a row, which keeps the template's content and counts towards the width
// set in Finish. Null comes back when the content, the template or the copy is missing, and then
// nothing is recorded.
Engine::GameObject* HangarList::AddRow(const ItemConfig* item, int level)
{
    Ui::RectTransform* content = m_Content.Get();
    Engine::GameObject* model = m_Template.Get();
    if (content == nullptr || model == nullptr)
        return nullptr;
    Engine::GameObject* made = Extensions::AddItemToTransform(content->GetGameObject().GetTransform(), *model);
    if (made == nullptr)
        return nullptr;
    m_Rows.emplace_back(made);
    if (item != nullptr)
        FillRow(*made, *item, level);
    return made;
}

// A row without an "icon" or "name" child, or without the expected component on it, just goes
// without that part. The sprite is looked up by m_ItemTrueName, while the label shows m_ItemName.
void HangarList::FillRow(Engine::GameObject& row, const ItemConfig& item, int level)
{
    if (Engine::Transform* icon = row.GetTransform().Find("icon"))
        if (auto* image = icon->GetGameObject().GetComponent<Ui::Image>())
            Extensions::SetSprite(*image, item.m_ItemTrueName, false);
    if (Engine::Transform* name = row.GetTransform().Find("name"))
        if (auto* label = name->GetGameObject().GetComponent<Ui::Text>())
            Extensions::SetText(*label, RowName(level, item.m_ItemName));
}

void HangarList::Finish()
{
    if (Ui::RectTransform* content = m_Content.Get()) {
        Engine::Vector2 size = content->SizeDelta();
        // Ten rows give ten times c_RowWidth, and an empty list gives width 0. The view then goes
        // back to its left end.
        size.x = c_RowWidth * static_cast<float>(m_Rows.size());
        content->SetSizeDelta(size);
        content->SetAnchoredPosition(Engine::Vector2(0.0f, 0.0f));
    }
    if (Ui::ScrollRect* view = m_View.Get())
        view->SetHorizontalNormalizedPosition(0.0f);
}

// Drops the references without destroying anything. Clear can no longer reach the rows after this,
// so call it first if they should go; Init is needed before rows can be added again.
void HangarList::Forget()
{
    m_Rows.clear();
    m_Template = nullptr;
    m_Scroll = nullptr;
    m_Content = nullptr;
    m_View = nullptr;
}

// ---- HangarShowcase ----

ModelSliding* HangarShowcase::AttachSliding(Engine::GameObject& area, std::function<void(bool)> onEnd,
                                            float slidingDistance)
{
    auto* sliding = area.GetOrAddComponent<ModelSliding>();
    // A negative distance means that the component keeps the one it has; 0 is taken as a real
    // value.
    if (slidingDistance >= 0.0f)
        sliding->slidingDis = slidingDistance;
    sliding->SlidingEndCallBack.RemoveAllListeners();
    sliding->SlidingEndCallBack.AddListener(std::move(onEnd));
    return sliding;
}

// The handlers hold a reference to the caller's ObjectRef, not a copy. It must outlive the
// buttons' listeners and must not be a temporary; in return, a sliding assigned to it later is
// used at the next click.
void HangarShowcase::BindButtons(Ui::Button* next, Ui::Button* prev, const Engine::ObjectRef<ModelSliding>& sliding)
{
    HangarWidgets::OnClick(next, [&sliding] {
        if (ModelSliding* slide = sliding.Get())
            slide->MoveNext();
    });
    HangarWidgets::OnClick(prev, [&sliding] {
        if (ModelSliding* slide = sliding.Get())
            slide->MovePrev();
    });
}

void HangarShowcase::MoveRig(float dx)
{
    Engine::GameObject* rig = ModelShowManager::Instance().cameraObj();
    if (rig == nullptr)
        return;
    const Engine::Vector3 at = rig->GetTransform().Position();
    rig->GetTransform().SetPosition(Engine::Vector3(at.x + dx, at.y, at.z));
}

// Sets an absolute place, unlike MoveRig: index 2 puts x at twice SlotDistance, and y and z become
// 0 whatever they were.
void HangarShowcase::CentreRig(int index)
{
    if (Engine::GameObject* rig = ModelShowManager::Instance().cameraObj())
        rig->GetTransform().SetPosition(
            Engine::Vector3(ModelShowManager::SlotDistance * static_cast<float>(index), 0.0f, 0.0f));
}

// ---- HangarWidgets ----

void HangarWidgets::Show(Engine::GameObject* object, bool shown)
{
    // SetActive is called only on a real change, so showing something already shown costs nothing
    // and sets off no activation again.
    if (object != nullptr && object->ActiveSelf() != shown)
        object->SetActive(shown);
}

void HangarWidgets::Show(Engine::Component* widget, bool shown)
{
    Show(widget != nullptr ? &widget->GetGameObject() : nullptr, shown);
}

void HangarWidgets::SetText(Ui::Text* label, const std::string& text)
{
    if (label != nullptr)
        Extensions::SetText(*label, text);
}

void HangarWidgets::OnClick(Ui::Button* button, std::function<void()> call)
{
    if (button != nullptr)
        Extensions::SetListener(button->OnClick(), std::move(call));
}

// Two steps: the item id finds the item, and its m_ExactId finds the equipment row. Null if either
// is missing, so callers must check.
const EquipConfig* HangarWidgets::EquipRowOf(int itemId)
{
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(itemId);
    return item != nullptr ? EquipConfigProvider::Instance().GetEquipConfigById(item->m_ExactId) : nullptr;
}

std::string HangarWidgets::SpeedText(int addSpd)
{
    char text[40];
    // Fifteen digits hide the rounding noise of the product and %g drops trailing zeros: 100 gives
    // "36KM/H" and 110 gives "39.6KM/H".
    std::snprintf(text, sizeof text, "%.15g", static_cast<double>(addSpd) * 0.36);
    return std::string(text) + "KM/H";
}

std::string HangarWidgets::ShortFloat(float value)
{
    char text[32];
    // Seven digits keep a float's noise out of the text, so 0.1f shows as "0.1". From ten million
    // on, %g switches to an exponent, as in "1e+07".
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

// ---- HangarPanels ----

void HangarPanels::ShowRobotStats(int robotId, Ui::Text* speed, Ui::Text* hp)
{
    const RobotConfig* row = RobotConfigProvider::Instance().GetRobotConfigById(robotId);
    // An unknown id leaves the labels with their former text; the other panel functions treat a
    // missing row the same way.
    if (row == nullptr)
        return;
    HangarWidgets::SetText(speed, HangarWidgets::SpeedText(row->m_AddSpd));
    // The cast cuts off the fraction before formatting, so 1234.9 is shown as 1234.
    HangarWidgets::SetText(hp,
                           Extensions::ToNumString(static_cast<int>(row->m_AttrData.GetAddHpMax(0.0f, row->m_Level))));
}

void HangarPanels::ShowRobotHelp(int robotId, Ui::Text* name, Ui::Text* dec, Ui::Text* dec2)
{
    const RobotConfig* row = RobotConfigProvider::Instance().GetRobotConfigById(robotId);
    if (row == nullptr)
        return;
    HangarWidgets::SetText(name, row->m_Name);
    HangarWidgets::SetText(dec, row->m_RobotIntroduce1);
    HangarWidgets::SetText(dec2, row->m_RobotIntroduce2);
}

void HangarPanels::ShowEquipStats(int itemId, Ui::Text* damage, Ui::Text* range, Ui::Text* reload)
{
    const EquipConfig* row = HangarWidgets::EquipRowOf(itemId);
    if (row == nullptr)
        return;
    HangarWidgets::SetText(damage, HangarWidgets::ShortFloat(row->m_AttrData.GetAddAd(0.0f, 0)));
    HangarWidgets::SetText(range, HangarWidgets::ShortFloat(row->m_AttrData.GetAddAttackRange(0.0f, 0)) + "m");
    HangarWidgets::SetText(reload, HangarWidgets::ShortFloat(row->m_ReloadDuration) + "s");
}

void HangarPanels::ShowEquipHelp(int itemId, Ui::Text* name, Ui::Text* type, Ui::Text* desc,
                                 std::string (*typeText)(int))
{
    // The name needs only the item row, so it is set even when the item has no equipment row; type
    // and description then stay as they were.
    if (const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(itemId))
        HangarWidgets::SetText(name, item->m_ItemName);
    if (const EquipConfig* row = HangarWidgets::EquipRowOf(itemId)) {
        // A null typeText selects the localized standard name of the type.
        HangarWidgets::SetText(type, typeText ? typeText(row->m_Type)
                                              : Extensions::ToLocalization(UIStringValues::GetEquipTypeName(
                                                    static_cast<EquipmentType>(row->m_Type))));
        HangarWidgets::SetText(desc, row->m_Desc);
    }
}

// maxIndex gives the last valid index, not a count: at 3, a left slide takes 2 to 3 and then
// stops, and a right slide stops at 0. Index and rig change together or not at all, so they stay
// in step if the rig started at the slot of index.
void HangarPanels::Slide(int index, bool isLeft, const std::function<int()>& maxIndex,
                         const std::function<void(int)>& select)
{
    if (isLeft) {
        if (index < maxIndex()) {
            select(index + 1);
            HangarShowcase::MoveRig(ModelShowManager::SlotDistance);
        }
    } else if (index >= 1) {
        select(index - 1);
        HangarShowcase::MoveRig(-ModelShowManager::SlotDistance);
    }
}

// Hands its argument back, so a caller can show the tip and leave in one condition.
bool HangarPanels::TipIfBusy(bool busy)
{
    if (busy)
        FloatTipsWindow::AddMessage(Extensions::ToLocalization("Workshop Busying"));
    return busy;
}

void HangarPanels::OpenEquipLevelUp(const RoleEquipInfo* piece, bool top)
{
    if (piece == nullptr)
        return;
    // A piece at its top level gets only the tip; the level-up window is not opened.
    if (top) {
        FloatTipsWindow::AddMessage(Extensions::ToLocalization("Top Level"));
        return;
    }
    UIController::Instance().getUI<EquipLevelUpWindow>().OpenRobotLevelUpWindow(*piece, false);
}

void HangarPanels::ReturnToGarage(UIWindow& window)
{
    window.Close();
    UIController::Instance().OpenUI("MainWindow");
    UIController::Instance().OpenUI("SlotShowWindow");
}
