#pragma once
// The item source tips ("ItemSourceTips"): how many of an item the role owns
// (over every stack of the bag; coins and diamonds from the role), the item's
// cell, and three source rows that each name a stage dropping the item and
// open the stage selection on it.  Other windows ask for it with
// "ge_item_come_from" and an item id, or call InitSourceTips.  Main thread.

#include <array>
#include <span>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

// One source row: the stage's kind and name; a press opens the stage
// selection on it once the role has entered that stage.
class UIItemSourceItem : public Engine::Component {
public:
    static constexpr const char* CommonIcon = "guan-jia-biao-xiao(1)";
    static constexpr const char* MasterIcon = "jing-ying-guan-qia-biao-xiao";

    void SetSourceInfo(int sceneId);
    void OnClick();
    int SceneId() const { return m_SceneId; }

    // The row's children: labels "SceneType", "SceneChapter" (never written)
    // and "SceneName", and the sprite "SceneTypeIcon".
    static constexpr const char* c_SceneType = "SceneType";
    static constexpr const char* c_SceneName = "SceneName";
    static constexpr const char* c_SceneTypeIcon = "SceneTypeIcon";

private:
    template <class T>
    T* Child(const char* name) const;

    int m_SceneId = -1;
};

class UIItemSourceTips : public WindowBase {
public:
    static constexpr const char* c_WindowName = "ItemSourceTips";
    static constexpr int c_SourceCount = 3;

    UIItemSourceTips()
        : WindowBase(WindowFamily::Toolkit)
    { }
    UIItemSourceTips(const UIItemSourceTips& other) = default;

    void InitSourceTips(int itemId);
    // What the current role owns of the item: coins, diamonds, or the sum of
    // its bag's stacks; 0 without a role.
    static int GetItemNum(int itemId);
    void OnCloseButtonClick();
    void OnBackgroundButtonClick();

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UILabel> lblItemNum;
    Ui::WidgetRef<Ui::UILabel> lblItemSourceDesc;
    Ui::WidgetRef<UIItemSourceItem> source0;
    Ui::WidgetRef<UIItemSourceItem> source1;
    Ui::WidgetRef<UIItemSourceItem> source2;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UIButton> backgroundButton;

protected:
    void OnInit() override;

private:
    std::array<UIItemSourceItem*, c_SourceCount> SourceItems();
};
