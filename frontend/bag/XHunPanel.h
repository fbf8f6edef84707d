#pragma once
// The soul injection window ("XHun") and its parts: the title bar (the
// player's diamonds and coins, close, buy coins), the right-hand section
// (three soul kinds, the count held of each, the inject button's state), the
// soul kind cells, the level view entries and the bottom section (four
// attribute bars and four level descriptions).  The hold-to-inject button
// repeats its step every more than 0.3 s while held.  The window sends no
// request: the injection itself has no lobby request in this client, its
// step only checks that the right-hand section is there.  Main thread.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UICenterOnChild.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class TweenProgressBar;

// The first bag entry of that item id, or none.
std::optional<ItemDataInfo> XHunBagItem(int itemid);

// One soul kind: a toggle on its own object, the soul item's name.
// Template fields: "lblName", "lblValue", "texture".
class XHunItem : public Engine::Component {
public:
    // The toggle changed: mirrored; when selected, the right-hand section
    // (on the cell's grandparent) updates the inject button.
    void OnHunChanged();
    // Shows a soul item's name; the same id again does nothing.
    void UpdateView(int id);

    bool isSelect = false;
    int currentId = 0;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblValue;
    Ui::WidgetRef<Ui::UITexture> texture;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
};

// One entry of the level view: a toggle that reports its level when on.
// Template field: "toggle".
class XHunViewItem : public Engine::Component {
public:
    void OnChange();

    int lv = -1;
    Ui::WidgetRef<Ui::UIToggle> toggle;
    std::function<void(int)> onToggleChange;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
};

// Template fields: "labelSmallNum", "labelMiddleNum", "labelBigNum",
// "itemSmall", "itemMiddle", "itemBig", "injectButton".
class RightInjectContainer : public Engine::Component {
public:
    // Small, middle, big: the three soul item ids in that order.
    void UpdateHunNum(std::span<const int> hunIds);
    // 1 small, 2 middle, 3 big (the first selected in that order), 0 none.
    int GetSelectHunType();
    void UpdateInjectButtonState();
    void EnableButton(bool hasNum);
    static std::optional<ItemDataInfo> GetItem(int itemid) { return XHunBagItem(itemid); }

    int numSmall = 0;
    int numMiddle = 0;
    int numBig = 0;
    Ui::WidgetRef<Ui::UILabel> labelSmallNum;
    Ui::WidgetRef<Ui::UILabel> labelMiddleNum;
    Ui::WidgetRef<Ui::UILabel> labelBigNum;
    Ui::WidgetRef<XHunItem> itemSmall;
    Ui::WidgetRef<XHunItem> itemMiddle;
    Ui::WidgetRef<XHunItem> itemBig;
    Ui::WidgetRef<Ui::UIButton> injectButton;

    void ReadFields(Engine::FieldReader& fields) override;
};

// Template fields: "progressHp"/"labelHp", "progressDamage"/"labelDamage",
// "progressArmor"/"labelArmor", "progressMdef"/"labelMdef",
// "labelDes1".."labelDes4" (each with a child label "LabelDesc").
class BottomInfoContainer : public Engine::Component {
public:
    void InitLabels(const ItemDataInfo* itemInfo);
    // Descriptions below the count of thresholds the item's level reached
    // are orange (their child white), the others grey.
    void UpdateView(const ItemDataInfo& itemInfo);
    static void SetProgressValue(Ui::UIProgressBar* progress, Ui::UILabel* label, float current, float max);

    std::optional<std::vector<int>> lvList;
    std::optional<std::vector<Ui::UILabel*>> desLabelList;

    Ui::WidgetRef<Ui::UIProgressBar> progressHp, progressDamage, progressArmor, progressMdef;
    Ui::WidgetRef<Ui::UILabel> labelHp, labelDamage, labelArmor, labelMdef;
    Ui::WidgetRef<Ui::UILabel> labelDes1, labelDes2, labelDes3, labelDes4;

    void ReadFields(Engine::FieldReader& fields) override;

private:
    static Ui::UILabel* DescChild(const Ui::UILabel& label);
};

// Template fields: "lblDiamond", "lblMoneyCoin", "btnClose", "btnBuyCoin",
// "btnBuyDiamond".
class XHunTitle : public Engine::Component {
public:
    void UpdateTitleInfo();
    void OnHideButtonClick();
    void OnBuyCoinClick();
    void OnBuyDiamondClick() { }

    Ui::WidgetRef<Ui::UILabel> lblDiamond;
    Ui::WidgetRef<Ui::UILabel> lblMoneyCoin;
    Ui::WidgetRef<Ui::UIButton> btnClose;
    Ui::WidgetRef<Ui::UIButton> btnBuyCoin;
    Ui::WidgetRef<Ui::UIButton> btnBuyDiamond;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
    void OnEnable() override;
};

class XHunPanel : public WindowBase {
public:
    static constexpr const char* c_WindowName = "XHun";
    static constexpr float injectInterval = 0.3f;
    static constexpr float c_EffectSeconds = 2.0f;

    XHunPanel()
        : WindowBase(WindowFamily::Toolkit)
    { }
    XHunPanel(const XHunPanel& other);

    void Init();
    void UnSubscribe() { DropSubscriptions(); }
    void OnInjectButtonPress();
    void OnInjectButtonRelease() { isInjectBtnPressed = false; }
    bool OnInjectButtonClick();
    void OnExpProgress(float value);
    void OnExpProgressMax() { OnLevelUp(); }
    void OnExpProgressFinish();
    void OnLevelUp();
    static int GetMaxExp() { return 0; }
    static int GetAddedFightScore() { return 0; }
    void UpdateShowSelect();
    void OnViewButtonClick();
    void OnCloseView();
    static std::optional<ItemDataInfo> GetItem(int itemid) { return XHunBagItem(itemid); }
    void UpdateExp(int, int, bool) { }
    void UpdateHunNum() { }
    void InitViews() { }
    void SendChangeShowLv(int) { }

    bool IsInjectHeld() const { return isInjectBtnPressed; }
    // Injection steps run so far (the press and each repeat).
    int InjectSteps() const { return m_InjectSteps; }
    TweenProgressBar* PressTween() const { return pressTween.Get(); }
    std::vector<Engine::ObjectRef<Engine::GameObject>>& ViewList() { return m_ViewList; }

    std::span<const WidgetPath> WidgetPaths() const override;

    int currentId = 0;
    int currentLv = 0;
    int currentExp = 0;
    int showLv = -1;
    int realLv = -1;
    std::string effectUpgrade;

    Ui::WidgetRef<Engine::Transform> posUpgrade;
    Ui::WidgetRef<RightInjectContainer> rightInjectContainer;
    Ui::WidgetRef<Ui::UIProgressBar> progress;
    Ui::WidgetRef<Ui::UILabel> progressLabel;
    Ui::WidgetRef<Engine::Transform> view;
    Ui::WidgetRef<Ui::UICenterOnChild> centerOnChild;
    Ui::WidgetRef<Ui::UIButton> injectButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    bool isInjectBtnPressed = false;
    double pressedTime = 0.0;
    int m_InjectSteps = 0;
    Engine::ObjectRef<TweenProgressBar> pressTween;
    std::vector<Engine::ObjectRef<Engine::GameObject>> m_ViewList;
};
