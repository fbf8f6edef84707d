#pragma once
// The bag window ("GamePokey"): the role panel (name, hero pictures, level,
// attack, experience, coins, diamonds, maximum hp) and its eighteen detailed
// properties, the nine equipment slots, the knapsack with its lock cell, the
// equipment list, and the window's buttons.  What it shows of the player
// comes from the role, read inside LobbyClient::ReadRole and copied out: the
// worn positions fill the slot records, the bag's items fill the knapsack
// and the equipment list on every showing and after "ge_sort_items",
// "ge_add_item" and "ge_delete_item" (the cells are re-filled, never left
// empty).  The window is loaded hidden where its row asks; it never hides
// itself at start.  Its per-frame role panel rewrites only labels whose
// value changed, so an unchanged frame allocates nothing.
//
// Besides the window, the class holds the picture loader every item cell
// uses, and the class-wide records of the nine equipment positions.  Main
// thread only.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIPanel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UIScrollBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/bag/EquipmentInfo.h"
#include "frontend/toolkitui/UIGridForQOR.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class ObjectTemplate;
class Texture;
}
class CharacterProperty;
class ChipItem;
enum class GeneralOperationResult : int;
struct HeroEquipment;
class RoleInfo;

class GamePokeyManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "GamePokey";
    static constexpr int CanUpgradeCount = 9;
    static constexpr const char* c_CellTemplate = "UI/GamePokey/KnapsackCell";
    static constexpr const char* c_LockTemplate = "UI/GamePokey/KnapsackLockCell";
    static constexpr const char* c_KnapsackItemTemplate = "UI/GamePokey/KnapsackItem";
    static constexpr const char* c_EquipCellTemplate = "UI/GamePokey/ItemCell";
    static constexpr const char* c_WingCellTemplate = "UI/GamePokey/WingCell";
    static constexpr const char* c_ChipCellTemplate = "UI/GamePokey/ChipCell";
    // The hero preview: the model's scale under its point, and the children
    // of a model that stay out of the window.
    static constexpr float c_AvatarScale = 320.0f;

    // One bag entry as the window keeps it (a copy of the role's).
    struct BagEntry {
        int ItemId = 0;
        int Property = 0;
        int Count = 0;
        int Level = 0;
        std::uint64_t Guid = 0;
    };

    // A better piece of equipment the better-equipment pop-up offers.
    struct ChangeNewEquip {
        int id = 0;
        int propertyid = 0;
        float fightscore = 0.0f;
        int needlevel = 0;
    };

    GamePokeyManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    GamePokeyManager(const GamePokeyManager& other) = default;

    // The texture at picturename; null for an empty or unknown path and for a
    // resource of another kind.  Quiet: callers keep or clear their picture.
    static std::shared_ptr<Engine::Texture> GetTextureByPicName(const std::string& picturename);
    // The record of an equipment position 0 to 8; null otherwise.
    static Bag::EquipmentInfo* GetEquipmentInfo(int pos);
    // Back to nine empty records (tests, a second launch).
    static void ResetEquipmentInfos();
    // The offer queue of better equipment, by key; emptied when the window
    // starts.  The pop-up takes an offer out once it is closed or worn.
    static std::map<int, ChangeNewEquip>& ChangeItemDic();

    // The number the text of f with one decimal parses back to.
    static double FormatDecimal(double f);
    // A number in the default number text: 12 for 12.0, 12.3 for 12.3.
    static std::string NumberText(double value);

    // ---- role panel and detailed properties
    void SetRoleDynamicProperty();
    // On "ge_update_role_dynamic_property", shown or hidden: the role panel
    // again, every label rewritten, and the role's property asked for, which
    // brings the attack and the maximum hp.
    void UpdateDynamicProperty();
    void HeroUpdateProperty(const CharacterProperty& info, GeneralOperationResult result);
    void HandleError(GeneralOperationResult result);

    // ---- slots
    void HeroPutOnEquipment(std::int32_t id, std::int32_t position, std::int32_t level, std::int32_t property,
                            GeneralOperationResult result);
    void CheckHasUpgrade();
    void SlotButtonClick(const Engine::GameObject& slot);
    void ShowEquipProperty(int pos, int type);
    void UpgradeItem(std::int32_t position, std::int32_t id, std::int32_t level, std::int32_t property,
                     GeneralOperationResult result);

    // ---- hero preview
    // The role's hero model under the avatar point, on the UI layer: the shown
    // one while its path is unchanged; null without a role, its player row,
    // the point or the template.  The window asks for it at every showing.
    Engine::GameObject* GetCurrentModel();
    Engine::GameObject* PlayerAvatar() const { return playerAvatar.Get(); }

    // ---- knapsack and lists
    // The role's bag into the knapsack cells and the equipment list.
    void RefreshItems();
    void UnlockBag();
    void UnlockBagClick(std::int32_t button);
    void OpenUnlockedBag();
    // The conditions text of the step to the next bag level.
    static std::string UnlockConditions(int vipLimit, int costMoney, int costGold);
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& UnlockCells() const { return m_UnlockCells; }
    const std::vector<Engine::ObjectRef<Engine::GameObject>>& KnapsackItems() const { return m_KnapsackItems; }

    // ---- wing and chip lists
    // Lays the three lists out again, each by its grid's own sort; the first
    // call also forgets the wing ids.
    void AddItem(const std::vector<std::int32_t>& ids, const std::vector<std::int32_t>& counts,
                 const std::vector<std::int32_t>& properties);
    // A wing cell under the wing list (owned; fight score 0) and a chip cell
    // under the chip list, named from the window's cell counter as the
    // equipment list's cells are.  The item table marks no item as a wing
    // or a chip, so the bag's refresh fills neither: these are for the
    // windows that hand the bag its wings and chips.
    Engine::GameObject* AddWingGo(int itemId, int appendProperty, bool owned);
    Engine::GameObject* AddChipGo(int itemId, int property, int count);
    // After a compound: each chip cell shows its count from the role's bag or
    // goes when none is left, then the chip tab's tip follows.  A failure
    // only writes its code to the console.
    void CompoundResult(GeneralOperationResult result);
    void CheckHasCompound();
    void SetCanCompound(bool can);
    bool CanCompound() const { return m_CanCompound; }
    void UpdateToggleChipTip();
    void OnToggleChipChange() { UpdateToggleChipTip(); }
    std::size_t ChipCount() const { return chipItemList.size(); }
    Engine::GameObject* LockCell() const;

    // ---- buttons
    void DetailProperty();
    void OnCilckClose();
    void ReturnButton();
    void BuyGold();
    void ArrangeButton();
    // Hides the child "Xhunview".
    void CloseXhunView();
    // Shows the fashion window.
    void FashionButton();
    void BulksaleButton();
    bool ShowsDetails() const;

    std::span<const WidgetPath> WidgetPaths() const override;

    // The role panel.
    Ui::WidgetRef<Ui::UILabel> m_NameLabel;
    Ui::WidgetRef<Ui::UISprite> m_CharTexture;
    Ui::WidgetRef<Ui::UISprite> m_HeadPic;
    Ui::WidgetRef<Ui::UILabel> labellv;
    Ui::WidgetRef<Ui::UILabel> labellvfight;
    Ui::WidgetRef<Ui::UILabel> labelexp;
    Ui::WidgetRef<Ui::UIProgressBar> progressupb;
    Ui::WidgetRef<Ui::UILabel> money;
    Ui::WidgetRef<Ui::UILabel> diamond;
    Ui::WidgetRef<Ui::UILabel> labelhpmax;
    // The detailed properties, in the order of DetailNames().
    Ui::WidgetRef<Ui::UILabel> m_Shanghai, m_Baoji, m_Baojishanghai, m_Beiji, m_Pozhao, m_Huoshang, m_Bingshang,
        m_Dushang, m_Shengming, m_Hujia, m_Mokang, m_Huokang, m_Bingkang, m_Dukang, m_Yidong, m_Shengminghuifu, m_Sp,
        m_Nuqi;
    // The slots.
    Ui::WidgetRef<Ui::UISprite> m_Slot0, m_Slot1, m_Slot2, m_Slot3, m_Slot4, m_Slot5, m_Slot6, m_Slot7, m_Slot8;
    // The containers, the knapsack and the list.
    Ui::WidgetRef<Ui::UIPanel> pockeyContainer;
    Ui::WidgetRef<Ui::UIPanel> roleInfoContainer;
    Ui::WidgetRef<Ui::UITable> knapsackTable;
    Ui::WidgetRef<UIGridForQOR> gridEquip;
    Ui::WidgetRef<Ui::UIScrollBar> m_EquipScrollBar;
    Ui::WidgetRef<Ui::UIPanel> wingContainer;
    Ui::WidgetRef<UIGridForQOR> gridWingTop;
    Ui::WidgetRef<UIGridForQOR> gridChip;
    Ui::WidgetRef<Ui::UIToggle> tgChip;
    Ui::WidgetRef<Engine::Transform> avatarPoint;
    // The buttons.
    Ui::WidgetRef<Ui::UIButton> m_DetailButton;
    Ui::WidgetRef<Ui::UILabel> m_SwitchLabel;
    Ui::WidgetRef<Ui::UIButton> m_CloseButton;
    Ui::WidgetRef<Ui::UIButton> m_ReturnButton;
    Ui::WidgetRef<Ui::UIButton> m_BuyGoldButton;
    Ui::WidgetRef<Ui::UIButton> m_ArrangeButton;
    Ui::WidgetRef<Ui::UIButton> m_BulksaleButton;
    Ui::WidgetRef<Ui::UIButton> m_FashionButton;
    // The soul-injection view and its close button.
    Ui::WidgetRef<Engine::Transform> m_XhunView;
    Ui::WidgetRef<Ui::UIButton> m_XhunViewClose;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;

private:
    // What the role panel last wrote; a frame rewrites a label only when its
    // value changed.
    struct PanelValues {
        int Level = -1;
        int Money = -1;
        int Gold = -1;
        int Exp = -1;
        int Attack = -1;
        int HpMax = -1;
    };

    void SetStaticRoleInfo();
    void InitEquipmentTransform();
    void FillSlots(const std::array<HeroEquipment, CanUpgradeCount>& worn);
    void InitKnapsack();
    void AddCell(const Engine::ObjectTemplate& cell, Engine::Transform& table);
    Engine::GameObject* MakeLockCell(Engine::Transform& table);
    // The bag's entries, then the partners (GetPartner), into the cells.
    void FillKnapsack(const std::vector<BagEntry>& entries, const std::vector<int>& partners);
    // The role's partners in the partner table's order.
    static std::vector<int> GetPartner(const RoleInfo& role);
    // The bag-full dialog for a bag of more entries than cells: once a
    // showing, while the player has the bag open, and again only after the
    // bag has had room.
    void TellBagFull(bool full);
    void FillEquipList(const std::vector<BagEntry>& entries);
    void RepaintSlot(int position);
    std::string NextCellName();
    void ShowContainer(Ui::UIPanel* shown);
    void ShowPage(bool details);
    void UpdateEx(int level, int exp);
    Engine::GameObject* SlotObject(int pos);

    PanelValues m_Shown;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_UnlockCells;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_KnapsackItems;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_EquipCells;
    Engine::ObjectRef<Engine::GameObject> m_LockCell;
    std::vector<Engine::ObjectRef<ChipItem>> chipItemList;
    std::vector<int> wingIdList;
    bool m_FirstAddItem = true;
    bool m_CanCompound = false;
    Engine::ObjectRef<Engine::GameObject> playerAvatar;
    std::string m_Model;
    bool m_Showing = false;
    bool m_BagFullTold = false;
    bool signForInitPos = true;
    std::int64_t itemcount = 99999;
};
