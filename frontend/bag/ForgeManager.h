#pragma once
// The forge window ("Forge"): eleven equipment slots with one marked as
// selected, the four forging pages behind a toggle group, a picture of the
// hero class and a fold-out panel of the role's combat properties.  The
// equipment property panel opens it on a page and position (SetForgeType,
// carried out at the next frame while shown); a slot click selects a
// position and refreshes the strengthen, evolution and star-up pages.
//
// It subscribes its results when it is made and drops them on
// "ge_ui_unsubscribe" for good; the items request, the property labels and
// the class picture wait for its first frame shown.
//
// The strengthen result ("ge_upgrade_equipment_result") refreshes the
// strengthen page and plays its effect on success and shows a dialog naming
// the code otherwise.  The other forging results have no publisher yet; the
// window's side of them is here.
//
// GetCurrentModel makes the hero's model preview under the avatar point.
//
// Each showing, each switch to the transform page and each transform done
// fill the transform page's material grid from the bag's equipment.
//
// ForgeButtonEvent holds the property switch and the return button;
// ForgeHelpManager is the small help window "ForgeHelp".  Main thread.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/Interfaces/IForgeChecks.h"
#include "frontend/bag/EquipmentInfo.h"
#include "frontend/bag/ForgePageTarget.h"
#include "frontend/bag/ForgeTabs.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"

class CharacterProperty;
enum class GeneralOperationResult : int;

class ForgeManager : public ForgePageTarget {
public:
    static constexpr const char* c_WindowName = "Forge";
    static constexpr int c_SlotCount = 11;
    static constexpr float c_AvatarScale = 320.0f;
    // The property panel's keys, in the order the labels are written.
    static constexpr std::array<const char*, 18> c_PropertyKeys = {
        "shanghai", "baoji",     "baojishanghai", "beiji",  "pozhao", "huoshang",
        "bingshang", "dushang",  "shengming",     "hujia",  "mokang", "huokang",
        "bingkang", "dukang",    "yidong",        "shengminghuifu", "sp", "nuqi"};

    ForgeManager() = default;
    ForgeManager(const ForgeManager& other) = default;

    // ---- shared by every instance for the program's run
    static int currentPos;
    static std::array<Bag::EquipmentInfo, c_SlotCount>& Equiparry();

    void SetForgeType(ForgeType type, int pos) override;
    void RunGuide(UINewbieGuideTriggerType type);
    void CheckGuide();
    void UnSubscribe();
    void HeroUpdateProperty(const CharacterProperty& info, GeneralOperationResult result);
    void UpgradeEquipResult(std::int32_t result, std::int32_t itemId, std::int32_t position);
    void XSoulUseItemResult(std::int32_t result, std::int32_t xsoulPart, std::int32_t itemId);
    void SetEquipmentSlotCollider(bool enable);
    // The hero's model under the avatar point (the copy made last while its
    // model stays the same); none without a role, a player row or a model.
    Engine::GameObject* GetCurrentModel();
    void CheckHasUpgrade();
    // The property texts of a record, by key (the panel's and the role view's
    // common format; the role view changes the movement line).
    static std::string PropertyText(const CharacterProperty& info, std::string_view key);
    // R(x): x written with one decimal and read back, shown in its shortest text.
    static std::string Decimal(double value);

    // The slot click of a slot object ("Slot7" selects 7).
    void OnSlotClick(Engine::GameObject& slot);
    // The transform page's material grid from the role's bag: each piece of
    // equipment the bag holds, in bag order, is a material it may choose.
    void FillMaterialGrid();

    bool IsCallPending() const { return isCall; }

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<QiangHuaManager> qianghuaManager;
    Ui::WidgetRef<JinJieManager> jinjieManager;
    Ui::WidgetRef<ShengXingManager> shengxingManager;
    Ui::WidgetRef<HuanHuaManager> huanhuaManager;
    Ui::WidgetRef<Ui::UIToggle> qh;
    Ui::WidgetRef<Ui::UIToggle> jj;
    Ui::WidgetRef<Ui::UIToggle> sx;
    Ui::WidgetRef<Ui::UIToggle> hh;
    Ui::WidgetRef<Engine::Transform> avatarPoint;
    Ui::WidgetRef<Ui::UISprite> chartexture;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnFrame() override;
    void OnUnsubscribe() override;

private:
    void InitEquipmentTransform();
    void FirstFrame();
    void MarkFrame(int pos);
    void SetTabsInfo(bool withTransform);
    void LinkTabs();

    bool isCall = false;
    ForgeType callType = ForgeType::QiangHua;
    bool m_Started = false;
    bool m_ShowPending = false;
    Engine::ObjectRef<Engine::Transform> tf;
    Engine::ObjectRef<Engine::GameObject> playerAvatar;
    std::string m_Model;
    std::array<Engine::ObjectRef<Ui::UILabel>, c_PropertyKeys.size()> m_PropertyLabels{};
};

// The property switch and the return button of "Forge".
class ForgeButtonEvent : public Engine::Component {
public:
    ForgeButtonEvent();
    ForgeButtonEvent(const ForgeButtonEvent& other);

    void DetailProperty();
    void ReturnButton();

    void OnStart() override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Engine::Transform> roleInfoContainer;
    Ui::WidgetRef<Ui::UILabel> switchButton;
    Ui::WidgetRef<Ui::UIButton> switchClick;
    Ui::WidgetRef<Ui::UIButton> returnClick;
};

// The help window "ForgeHelp": one text and a close button.
class ForgeHelpManager : public Engine::Component {
public:
    static constexpr const char* c_WindowName = "ForgeHelp";
    ForgeHelpManager();
    ForgeHelpManager(const ForgeHelpManager& other);

    // The text with every backslash-n made a line break.
    void SetInfo(const std::string& text);
    void OnStart() override;

    Ui::WidgetRef<Ui::UILabel> content;
    Ui::WidgetRef<Ui::UIButton> button;
};

// The forge checks the main city asks of the forge pages.
class ForgeChecks final : public IForgeChecks {
public:
    bool CanUpLevel(std::int32_t position) override { return QiangHuaManager::CanUpLevel(position, false); }
    bool CanEvolution(std::int32_t position) override { return JinJieManager::CanEvolution(position, false); }
    bool CanUpStar(std::int32_t position) override { return ShengXingManager::CanUpStar(position, false); }
};
