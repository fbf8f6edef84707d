/*
 * Builds the level cells once at init and keeps their marks and the detail widgets in step with
 * one selected level. A click travels from the cell over the gfx event channel to the panel's
 * subscription and ends in SelectTheVip, which a showing calls directly, so both ways of selecting
 * share one path. The cell list made at init serves both the marking and the centring, so the
 * build has to come before the first showing.
 */
#include "frontend/shops/VipPanel.h"

#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

VipItem::VipItem()
{
    chose.SetPath("Chose");
    level.SetPath("Level");
}

void VipItem::ReadFields(Engine::FieldReader& fields)
{
    chose.Read(fields, "chose");
    level.Read(fields, "level");
}

void VipItem::DeclareMethods(Engine::MethodTable& methods) { methods.Add("OnClick", &VipItem::OnClick); }

// The level is stored only once the label is found, so a cell without a label keeps level 0 and
// its click publishes 0.
void VipItem::InitLevel(int vip)
{
    Ui::UILabel* label = level.Resolve(*this);
    if (!label)
        return;
    label->SetText(std::to_string(vip));
    vipLevel = vip;
}

void VipItem::SelectTheItem(bool selected)
{
    if (Ui::UISprite* mark = chose.Resolve(*this))
        mark->GetGameObject().SetActive(selected);
}

void VipItem::OnClick()
{
    // The mark appears before the event goes out. The panel's handler then sets the mark of every
    // cell, which is what clears the one selected before.
    SelectTheItem(true);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ClickVipRecharge, vipLevel);
}

std::span<const WidgetPath> VipPanel::WidgetPaths() const
{
    using W = VipPanel;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::view>("ScrollView", R, "view"),
        Widget<&W::grid>("ScrollView/Grid", R, "grid"),
        Widget<&W::centerOnChild>("ScrollView/Grid", O, "centerOnChild"),
        Widget<&W::vipLevel>("VipLevel", O, "vipLevel"),
        Widget<&W::vipIntroduce>("Introduce", O, "vipIntroduce"),
        Widget<&W::btnRecharge>("Recharge", O, "btnRecharge"),
        Widget<&W::btnLabel>("Recharge/Label", O, "btnLabel"),
    };
    return s_Widgets;
}

void VipPanel::DeclareMethods(Engine::MethodTable& methods) { methods.Add("BtnRecharge", &VipPanel::BtnRecharge); }

void VipPanel::OnInit()
{
    Subscribe(GfxTopics::ClickVipRecharge, [this](std::int32_t level) { SelectTheVip(level); });
    if (Ui::UIButton* button = btnRecharge.Resolve(*this))
        button->onClick.Add([this] { Guarded("BtnRecharge", [this] { BtnRecharge(); }); });
    BuildCells();
}

// Makes the cells in table order. The zero-padded names sort like the levels: "00005" comes before
// "00010", while "5" would sort after "10".
void VipPanel::BuildCells()
{
    Ui::UIGrid* cellGrid = grid.Resolve(*this);
    const auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CellTemplate, true);
    // Leaving here keeps the cell list empty, which CentreShownCell later reports as an error if
    // the panel has a centring component.
    if (!cellGrid || !original) {
        LogicSystem::LogicErrorLog("VipPanel: no grid or no cell template {0}", std::string(c_CellTemplate));
        return;
    }
    for (const auto& entry : VipConfigProvider::Instance().VipConfigMgr().GetData()) {
        Engine::GameObject* cell = Engine::Instantiate(*original, &cellGrid->GetGameObject().GetTransform());
        // A failed copy leaves no gap in the list, so an index into vipItemList counts the cells
        // made and not the table rows.
        if (!cell)
            continue;
        // List cells are named by their level, five digits.
        cell->SetName(StringFormat("{0:D5}", MakeArgs(entry.Value->m_VipLevel)));
        if (auto* item = cell->GetComponent<VipItem>())
            item->InitLevel(entry.Value->m_VipLevel);
        vipItemList.emplace_back(cell);
    }
}

std::string VipPanel::Privileges(const VipConfig& row)
{
    const StrDictionaryProvider& texts = StrDictionaryProvider::Instance();
    std::string list;
    int line = 0;
    const auto add = [&](int value, int text) {
        if (value < 1)
            return;
        list += std::to_string(++line) + "、" + texts.Format(text, MakeArgs(value)) + "\n";
    };
    add(row.m_Stamina, c_StaminaText);
    add(row.m_BuyGold, c_BuyGoldText);
    add(row.m_EliteTime, c_EliteText);
    return list;
}

void VipPanel::SelectTheVip(int level)
{
    // The marks change before the table lookup. A level without a row therefore still moves the
    // marks, while the texts and the button stay as they were.
    for (const auto& ref : vipItemList)
        if (Engine::GameObject* cell = ref.Get())
            if (auto* item = cell->GetComponent<VipItem>())
                item->SelectTheItem(item->VipLevel() == level);
    const VipConfig* row = VipConfigProvider::Instance().GetDataById(level);
    if (!row)
        return;
    if (Ui::UILabel* label = vipLevel.Resolve(*this))
        label->SetText(std::to_string(row->m_VipLevel));
    if (Ui::UILabel* label = vipIntroduce.Resolve(*this))
        label->SetText(Privileges(*row));
    if (Ui::UIButton* button = btnRecharge.Resolve(*this))
        button->SetIsEnabled(true);
    if (Ui::UILabel* label = btnLabel.Resolve(*this))
        label->SetText(StrDictionaryProvider::Instance().GetDictString(c_ButtonText));
}

void VipPanel::OnShow()
{
    // The grid is laid out with the scroll object off and once more after it is back on, so the
    // final layout is made with the view active.
    if (Ui::UIGrid* cellGrid = grid.Resolve(*this)) {
        Engine::Transform* scroll = view.Resolve(*this);
        if (scroll)
            scroll->GetGameObject().SetActive(false);
        cellGrid->Reposition();
        if (scroll)
            scroll->GetGameObject().SetActive(true);
        cellGrid->Reposition();
    }
    // Selecting comes before centring because the centring may throw; the level's texts are then
    // already in place.
    SelectTheVip(c_ShownLevel);
    CentreShownCell();
}

// Centres the sixth cell.  With fewer cells the step fails (the hook's
// boundary logs it) and leaves the centring component enabled.
void VipPanel::CentreShownCell()
{
    Ui::UICenterOnChild* centre = centerOnChild.Resolve(*this);
    if (!centre)
        return;
    centre->SetEnabled(true);
    // The constant is an index, so six cells are needed: with five cells the test reads 5 <= 5 and
    // throws.
    if (vipItemList.size() <= c_CentredCell)
        throw ClientException(
            StringFormat("VipPanel: no cell at index {0} to centre on ({1} cells)",
                         MakeArgs(static_cast<int>(c_CentredCell), static_cast<int>(vipItemList.size()))));
    Engine::GameObject* target = vipItemList[c_CentredCell].Get();
    if (!target)
        throw ClientException("VipPanel: the cell to centre on is gone");
    centre->CenterOn(&target->GetTransform());
    // Reached only when the centring succeeded, so the component is then enabled no longer than
    // this call.
    centre->SetEnabled(false);
}

void VipPanel::BtnRecharge() { LogicSystem::EventChannelForGfx().Publish(GfxTopics::FirstpayToRecharge); }
