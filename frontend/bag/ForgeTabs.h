#pragma once
// The four pages of the forge window ("Forge"), each a component on its own
// page object: strengthen (QiangHuaManager), star-up (ShengXingManager),
// evolution (JinJieManager) and transform (HuanHuaManager), the transform's
// material cell (MaterialItemManager) and the guide starters of the pages.
//
// Only strengthen reaches the lobby: its button asks to strengthen the piece
// worn at the forge's selected position ("ge_upgrade_item", group "lobby":
// position, item id, false), and the forge plays its effect when the result
// comes back.  Star-up, evolution and transform show their widgets, help and
// effects and send nothing; their checks answer false.
//
// Each page finds its widgets by child path below its own object (the
// tables below); the forge window hands each page its tab toggle.  Main
// thread.

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Routine.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIGrid.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"

class ItemDataInfo;
class ForgeManager;
namespace Engine {
class ObjectTemplate;
}

// What a page looks up below its own object: the paths of its widgets.
struct ForgeTabPath {
    std::string_view Path;
    enum class Kind { Object, Label, Button, Sprite, Bar, Grid, Texture } Type;
};

// Runs a step of a page and logs what it throws: a page goes on.
void ForgeTabGuarded(std::string_view site, const std::function<void()>& body);

// The piece the role wears at an equipment position (0 to 8): item id, level
// and random property; none for an empty or another position.
struct WornPiece {
    int ItemId = 0;
    int Level = 0;
    int RandomProperty = 0;
};
std::optional<WornPiece> WornAt(int position);

// What the forge knows of a position's upgrades, which the pages' checks
// answer.  Nothing tells it yet (the lobby sends no prices or limits for
// forging), so it answers no; a test puts its own answers in.
class ForgeUpgradeRules {
public:
    virtual ~ForgeUpgradeRules() = default;
    virtual bool CanUpLevel(int) const { return false; }
    virtual bool CanEvolution(int) const { return false; }
    virtual bool CanUpStar(int) const { return false; }

    static const ForgeUpgradeRules& Current();
    // Null puts the forge's own answers back.
    static void SetForTests(const ForgeUpgradeRules* rules);
};

// ---- strengthen
class QiangHuaManager : public Engine::Component {
public:
    QiangHuaManager();
    QiangHuaManager(const QiangHuaManager& other);

    static std::span<const ForgeTabPath> Paths();
    // Whether a position can be strengthened (ForgeUpgradeRules).
    static bool CanUpLevel(int pos, bool needHint);

    // Enables the buttons and shows the piece worn at the selected position:
    // a position without one disables the strengthen button.
    void SetInfo();
    // Asks the lobby to strengthen the selected position's piece.
    void QiangHuaButtonClick();
    void QiangHuaBatchButtonClick() { }
    // The strengthen effect: the hammer back to its start, the effect restarted.
    void SendUpLevelMessage();
    void SendUpLevelBatchMessage() { SendUpLevelMessage(); }

    void OnDisable() override;
    void OnStart() override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Ui::UIButton> normalButton;
    Ui::WidgetRef<Ui::UIButton> onceButton;
    Ui::WidgetRef<Engine::Transform> hammer;
    Ui::WidgetRef<Engine::Transform> qianghuaFX;
    Ui::WidgetRef<Ui::UILabel> name;
    Ui::WidgetRef<Ui::UILabel> level;
    Ui::WidgetRef<Ui::UILabel> hint;
    Ui::WidgetRef<Ui::UIToggle> toggle;
};

// ---- star-up
class ShengXingManager : public Engine::Component {
public:
    ShengXingManager();
    ShengXingManager(const ShengXingManager& other);

    static std::span<const ForgeTabPath> Paths();
    static bool CanUpStar(int pos, bool needHint);

    // With its toggle on: asks the forge to refresh the soul parts and writes
    // the help line (text 1913 with 5).
    void SetInfo();
    void ShengXingButtonClick() { }
    void SendUpStarMessage() { }
    void CallBack(int star, int exp);
    // One success effect: a triple (cast, star, collect) from the pool or
    // new, the star flying to the bar's fill edge; recycled 3 s later.
    void PlaySuccessFX();
    void RecycleFX();
    void DisableFX();
    // The point of the bar's fill edge, the bar's centre at x = 0.
    Engine::Vector3 TargetPoint();
    // The templates of a triple, in its order: cast effect, star, collect effect.
    static constexpr std::array<const char*, 3> c_EffectTemplates = {
        "UI_Fx/FX_UI_shengxing_shifa", "UI_Fx/FX_UI_shengxing_xingxing", "UI_Fx/FX_UI_shengxing_shouji"};
    // The bar's fill from start to end, one hundredth a frame at the end of
    // the frame, the label counting the experience up from currentExp while
    // below endExp (of totalExp); SetInfo when the bar is full.  For
    // StartRoutine.
    Engine::Routine BarAnimation(float start, float end, int endExp, int totalExp);
    // One step of the bar routine's count: the label's text for a count.
    void BarStep(float value, int count, int endExp, int totalExp);

    std::size_t PooledCount() const { return fxContainer.size(); }
    std::size_t InUseCount() const { return fxUsingQueue.size(); }
    // The effect objects of the triple in use at index (0 the oldest).
    std::array<Engine::GameObject*, 3> InUse(std::size_t index) const;

    void OnStart() override;
    void OnDisable() override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Ui::UIToggle> toggle;
    Ui::WidgetRef<Ui::UIButton> helpButton;
    Ui::WidgetRef<Ui::UILabel> helpLabel;
    Ui::WidgetRef<Ui::UIProgressBar> bar;
    Ui::WidgetRef<Ui::UILabel> barLabel;
    Ui::WidgetRef<Ui::UISprite> fore;
    Ui::WidgetRef<Engine::Transform> startFXPos;
    Ui::WidgetRef<Engine::Transform> moveFXPos;
    Ui::WidgetRef<Engine::Transform> endFXPos;
    float starMoveDuration = 0.4f;
    int foreWidth = 0;
    int currentExp = 0;

private:
    using Triple = std::array<Engine::ObjectRef<Engine::GameObject>, 3>;
    void StartFlight(Engine::GameObject& star);

    std::vector<Triple> fxContainer;
    std::deque<Triple> fxUsingQueue;
};

// ---- evolution
class JinJieManager : public Engine::Component {
public:
    JinJieManager();
    JinJieManager(const JinJieManager& other);

    static std::span<const ForgeTabPath> Paths();
    static bool CanEvolution(int pos, bool needHint);

    void SetInfo();
    void JinJieButtonClick() { }
    void SendEvolutionMessage() { }

    void OnStart() override;
    void OnDisable() override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Ui::UIButton> evolutionButton;
    Ui::WidgetRef<Engine::Transform> jinjieFX;
    Ui::WidgetRef<Ui::UIButton> helpButton;
    Ui::WidgetRef<Ui::UIToggle> toggle;
};

// ---- transform
class HuanHuaManager : public Engine::Component {
public:
    HuanHuaManager();
    HuanHuaManager(const HuanHuaManager& other);

    static std::span<const ForgeTabPath> Paths();
    static constexpr float c_EquipScale = 320.0f;
    static constexpr const char* c_MaterialSlotTemplate = "UI/XHun/MaterialSlot";
    static constexpr const char* c_MaterialItemTemplate = "UI/XHun/MaterialItem";

    void SetInfo();
    void SetMaterialUseSlotState(bool hasMaterial);
    void SetPreviewInfo(std::shared_ptr<ItemDataInfo> info);
    void HuanHuaButtonClick();
    void SetHuanHuaMessage();
    void InitMaterialSlot()
    {
        SetMaterialUseSlotState(false);
        SetPreviewInfo(nullptr);
    }
    void InitMaterialList() { ClearList(); }
    void InitMaterialSlot(const std::vector<std::shared_ptr<ItemDataInfo>>& list);
    void ClearList();
    void SetPreviewEquip(const std::string& path);

    const std::shared_ptr<ItemDataInfo>& CurrentUseMaterial() const { return currentUseMaterial; }
    std::size_t SlotCount() const { return materialSlotList.size(); }
    std::size_t CellCount() const { return materialItemList.size(); }
    Engine::GameObject* Slot(std::size_t index) const;
    Engine::GameObject* Cell(std::size_t index) const;
    Engine::GameObject* PreviewEquip() const { return previewEquip.Get(); }

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Ui::UIButton> button;
    Ui::WidgetRef<Ui::UIToggle> toggle;
    Ui::WidgetRef<Ui::UILabel> currentName;
    Ui::WidgetRef<Ui::UILabel> previewName;
    Ui::WidgetRef<Ui::UILabel> currentInfo;
    Ui::WidgetRef<Ui::UILabel> previewInfo;
    Ui::WidgetRef<Engine::Transform> materialUseSlot;
    Ui::WidgetRef<Engine::Transform> huanhuaFX01;
    Ui::WidgetRef<Engine::Transform> huanhuaFX02;
    Ui::WidgetRef<Ui::UIGrid> materialGrid;
    Ui::WidgetRef<Engine::Transform> previewEquipPoint;
    int initSlots = 20;

private:
    void LoadTemplates();

    std::shared_ptr<ItemDataInfo> currentUseMaterial;
    std::shared_ptr<Engine::ObjectTemplate> materialSlot;
    std::shared_ptr<Engine::ObjectTemplate> materialItem;
    std::vector<Engine::ObjectRef<Engine::GameObject>> materialSlotList;
    std::vector<Engine::ObjectRef<Engine::GameObject>> materialItemList;
    Engine::ObjectRef<Engine::GameObject> previewEquip;
};

// A transform material cell (from "UI/XHun/MaterialItem").
class MaterialItemManager : public Engine::Component {
public:
    MaterialItemManager();
    MaterialItemManager(const MaterialItemManager& other);

    // What the cell looks up below its own object, the painter's icon included.
    static std::span<const ForgeTabPath> Paths();

    void SetInfo(std::shared_ptr<ItemDataInfo> data);

    Ui::WidgetRef<Ui::UILabel> num;
    std::shared_ptr<ItemDataInfo> itemData;
};

// ---- guide starters: each time the page becomes active.
class QiangHuaGuide : public Engine::Component {
public:
    void OnEnable() override;
};
class ShengXingGuide : public Engine::Component {
public:
    void OnEnable() override;
};
class JinjieGuide : public Engine::Component {
public:
    void OnEnable() override;
};
class HuanHuaGuide : public Engine::Component {
public:
    void OnEnable() override;
};
class LegacyGuide : public Engine::Component {
public:
    void OnEnable() override;
    void Guide();
    static void DeclareMethods(Engine::MethodTable& methods);
};
