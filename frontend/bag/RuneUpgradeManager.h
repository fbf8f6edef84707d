#pragma once
// The rune-upgrade tab of the artifact window ("GodEquipUI"): the player's
// runes in bag order, one list item (from "UI/ArtifactPanel/RuneItem") under
// each of 35 slots (from "UI/ArtifactPanel/RuneSlot") in the list's table,
// and the compound panel (three material cells, the result cell, the count
// with its arrows and input, the cost, the upgrade button).  The upgrade
// button asks the lobby with "compound_item" (rune id, count); a changed bag
// ("ge_sort_items") rebuilds the list and selects the rune last compounded,
// and a refused compound ("ge_items_error") shows its code's tip.  The tab
// subscribes while shown.  Main thread.

#include <memory>
#include <span>
#include <vector>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIInput.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/windows/WindowBase.h"

enum class GeneralOperationResult : int;

class RuneUpgradeManager : public WindowBase {
public:
    static constexpr const char* c_RuneItemTemplate = "UI/ArtifactPanel/RuneItem";
    static constexpr const char* c_RuneSlotTemplate = "UI/ArtifactPanel/RuneSlot";
    static constexpr int c_RuneGuide = 20;
    static constexpr int c_RuneUpgradeGuides[] = {24, 25, 26};

    RuneUpgradeManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    RuneUpgradeManager(const RuneUpgradeManager& other);

    // One compound cell's parts: picture, quality frame, count.
    struct CompoundCell {
        Ui::UITexture* Icon = nullptr;
        Ui::UISprite* Kuang = nullptr;
        Ui::UILabel* Num = nullptr;
    };

    void InitCompoundSlot();
    void InitRuneSlot();
    void InitRuneItem();
    void RuneItemClick(Engine::GameObject* go);
    void AddArrowClick(Engine::GameObject* go);
    void SubArrowClick(Engine::GameObject* go);
    void NumInputChange();
    void UpgradeButtonClick(Engine::GameObject* go);
    void RefreshUI();
    void AddCorpsSubscribe();
    void UnSubscribe();

    // Is a rune: an item id whose decimal form begins with 4.
    static bool IsRuneId(int itemId);

    const std::vector<Engine::ObjectRef<Engine::GameObject>>& SlotList() const { return slotList; }
    const std::vector<ItemDataInfo>& RuneInfoList() const { return runeInfoList; }
    int CompoundItemId() const { return compoundItemId; }
    int CompoundNum() const { return compoundNum; }
    const CompoundCell& ResultCell() const { return m_Cells[0]; }
    // Material cell 1 to 3.
    const CompoundCell& MaterialCell(int n) const { return m_Cells[static_cast<std::size_t>(n)]; }

    std::span<const WidgetPath> WidgetPaths() const override;

    int selectedId = 0;
    int initSlotNum = 35;
    // The upper bound of the count and the coins of one compound: 0 after
    // every selection (no table gives them yet).
    int compoundMaxNum = 0;
    int compoundPerCost = 0;

    Ui::WidgetRef<Ui::UITable> table;
    Ui::WidgetRef<Engine::Transform> resultRune;
    Ui::WidgetRef<Engine::Transform> materialRune1;
    Ui::WidgetRef<Engine::Transform> materialRune2;
    Ui::WidgetRef<Engine::Transform> materialRune3;
    Ui::WidgetRef<Ui::UIInput> numInput;
    Ui::WidgetRef<Engine::Transform> addArrowButton;
    Ui::WidgetRef<Engine::Transform> subArrowButton;
    Ui::WidgetRef<Ui::UILabel> costLabel;
    Ui::WidgetRef<Ui::UILabel> compoundNumLabel;
    Ui::WidgetRef<Ui::UILabel> maxHintLabel;
    Ui::WidgetRef<Engine::Transform> UpgradeButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void ClearCell(CompoundCell& cell);
    void PaintCell(CompoundCell& cell, Engine::Transform* owner, int itemId);
    void WriteCountLabels();
    void BindClick(Engine::Transform* button, void (RuneUpgradeManager::*handler)(Engine::GameObject*),
                   const char* site);
    void HandleItemsError(GeneralOperationResult result);
    // The role's runes, in bag order.
    static std::vector<ItemDataInfo> RolesRunes();

    std::shared_ptr<Engine::ObjectTemplate> runeItem;
    std::shared_ptr<Engine::ObjectTemplate> runeSlot;
    std::vector<Engine::ObjectRef<Engine::GameObject>> slotList;
    std::vector<ItemDataInfo> runeInfoList;
    int compoundItemId = 0;
    int compoundNum = 0;
    // Result, then materials 1 to 3.
    CompoundCell m_Cells[4];
    bool m_GuideOnFrame = false;
    bool m_InInputChange = false;
};
