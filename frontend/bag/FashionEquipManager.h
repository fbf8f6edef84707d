#pragma once
// The fashion window ("FashionEquipUI"): the worn fashion and back ornament,
// the tables of owned fashion items, a point for the player's model, and a
// compound panel with two material slots, a result slot and the compound
// button.  Materials come from the equipment property pop-up
// ("ge_componet_putonfashion", a copy of the bag entry: the entry's guid
// tells whether an offer is an item already placed); two of one category
// enable the compound button, which asks "ge_compound_fashion".  The panel
// and the equipped slots are reset and the tables rebuilt at each showing;
// the subscriptions live while the window is shown.  Main thread.
//
// FashionItemManager: one cell of the fashion tables (template
// "UI/FashionEquip/FashionItem"); a click opens "EquipProperty" for its item.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

enum class GeneralOperationResult : int;

// The stand clip of the fashion window's model for the role's class: 1
// "zj_jianshi_001_stand_01", 2 "Cike_Stand_02", 3 "fashi_stand_01", any other
// none.
const char* FashionStandClip(int heroId);

class FashionEquipManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "FashionEquipUI";
    static constexpr const char* c_ItemTemplate = "UI/FashionEquip/FashionItem";
    static constexpr const char* c_SlotTemplate = "UI/FashionEquip/FashionSlot";
    static constexpr const char* c_BookWindow = "FashionBook";
    // The frame sprite of a cleared slot: a name that names no sprite.
    static constexpr const char* c_NoFrame = "null";
    static constexpr int c_BothFullTip = 3000;
    static constexpr int c_AlreadyPlacedTip = 3001;
    static constexpr int c_OtherCategoryTip = 3002;
    static constexpr float c_AvatarScale = 320.0f;

    FashionEquipManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    FashionEquipManager(const FashionEquipManager& other);

    std::span<const WidgetPath> WidgetPaths() const override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

    void AddCorpsSubscribe();
    void UnSubscribe();
    void InitEquip();
    void InitTabel();
    void AddCloth();
    void InitMaterialSlot();
    void PutOnFashion(const ItemDataInfo& info);
    void CompoundClick();
    void HandleFitOn(GeneralOperationResult result, std::uint64_t guid, std::int32_t itemId, std::int32_t type);
    void HandleFitOff(GeneralOperationResult result, std::uint64_t guid, std::int32_t itemId, std::int32_t type);
    void HandleCompound(GeneralOperationResult result, const std::vector<std::uint64_t>& oldItemGuidList,
                        const ItemDataInfo& newFashionItem);
    // The model preview under avatarPoint, made again only for another model.
    Engine::GameObject* GetCurrentModel();
    void UpdateXSoulEquip() { }

    const std::optional<ItemDataInfo>& Material1() const { return material1; }
    const std::optional<ItemDataInfo>& Material2() const { return material2; }

    // Equipped slots.
    Ui::WidgetRef<Engine::Transform> clothSlot;
    Ui::WidgetRef<Ui::UITexture> clothIcon;
    Ui::WidgetRef<Ui::UISprite> clothKuang;
    Ui::WidgetRef<Ui::UILabel> clothLabel;
    Ui::WidgetRef<Engine::Transform> backSlot;
    Ui::WidgetRef<Ui::UITexture> backIcon;
    Ui::WidgetRef<Ui::UISprite> backKuang;
    Ui::WidgetRef<Ui::UILabel> backLabel;
    // Model preview.
    Ui::WidgetRef<Engine::Transform> avatarPoint;
    // Compound panel.
    Ui::WidgetRef<Engine::Transform> materialSlot1;
    Ui::WidgetRef<Ui::UITexture> materialIcon1;
    Ui::WidgetRef<Ui::UISprite> materialKuang1;
    Ui::WidgetRef<Engine::Transform> materialSlot2;
    Ui::WidgetRef<Ui::UITexture> materialIcon2;
    Ui::WidgetRef<Ui::UISprite> materialKuang2;
    Ui::WidgetRef<Engine::Transform> ResultSlot;
    Ui::WidgetRef<Ui::UITexture> resultIcon;
    Ui::WidgetRef<Ui::UISprite> resultKuang;
    Ui::WidgetRef<Ui::UIButton> compoundButton;
    Ui::WidgetRef<Ui::UIButton> bookButton;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    // Item tables.
    Ui::WidgetRef<Ui::UITable> clothTabel;
    Ui::WidgetRef<Ui::UITable> backTabel;
    std::vector<Engine::ObjectRef<Engine::GameObject>> clothSlots;
    std::vector<Engine::ObjectRef<Engine::GameObject>> backSlots;
    int initSlotNum = 15;
    int column = 5;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    // Puts info into one slot (1 or 2) and paints it.
    void Place(int slot, const ItemDataInfo& info);
    void TakeOut(int slot);
    void ClearMaterial(int slot);
    void SetCompoundEnabled(bool enabled);
    void EnableWhenBothPlaced();
    static void ScreenTip(int dictId);

    std::optional<ItemDataInfo> material1;
    std::optional<ItemDataInfo> material2;
    std::shared_ptr<Engine::ObjectTemplate> m_ItemTemplate;
    Engine::ObjectRef<Engine::GameObject> playerAvatar;
    std::string m_Model;
};

class FashionItemManager : public Engine::Component {
public:
    static constexpr const char* c_PropertyWindow = "EquipProperty";

    // The cell stands for info: painted, and its click opens the property pop-up.
    void SetInfo(const ItemDataInfo& info);
    void OnClick();

    const std::optional<ItemDataInfo>& Info() const { return info; }

private:
    std::optional<ItemDataInfo> info;
};
