#pragma once
// The artifact window's ("ArtifactPanel") right-hand information and its
// operation area.
//
// ArtifactRightInfo: a column of seven buttons (each a sprite, a button and
// a highlight child "bg"), seven divider lines, seven tip buttons and the
// attribute text.  SetInfo paints the buttons with the base sprite "di",
// hides the lines and writes the four attribute lines (texts 101 to 104,
// each followed by 0).  Template fields: "buttons", "lines", "tipsBtn"
// (lists of child paths) and "lblLegacyAttr".
//
// ArtifactOperation: the cost item's name, its sources (the item source
// tips), and the way from a locked artifact to the chapter of the mission
// that unlocks it.  Its level-up button has no request in this client.
// Template fields: "lblCostItemName", and the buttons "itemButton",
// "unlockSearchButton" and "levelUpButton" (child paths).
//
// Main thread.

#include <optional>
#include <string>
#include <vector>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/WidgetRef.h"

namespace Engine {
class GameObject;
class Transform;
}

class ArtifactRightInfo : public Engine::Component {
public:
    static constexpr int c_ButtonNumber = 7;
    static constexpr const char* c_ButtonSprite = "di";

    void SetInfo();
    // Only the highlight of the button at index; outside 0 to 6 none.
    void SetButtonBg(int index);
    void OnButtonClick(Engine::GameObject*) { }
    void OnTipsPress(Engine::GameObject* tip, bool pressed);
    // The four attribute lines.
    static std::string AttributeText();

    std::vector<Ui::WidgetRef<Engine::Transform>> buttons;
    std::vector<Ui::WidgetRef<Engine::Transform>> lines;
    std::vector<Ui::WidgetRef<Engine::Transform>> tipsBtn;
    Ui::WidgetRef<Ui::UILabel> lblLegacyAttr;
    int m_CurrentArtifactId = -1;

    void ReadFields(Engine::FieldReader& fields) override;
    void OnStart() override;
};

class ArtifactOperation : public Engine::Component {
public:
    static constexpr const char* c_PanelName = "ArtifactPanel";
    static constexpr const char* c_SceneSelectName = "SceneSelect";

    void SetOperationInfo(int currentArtifactId) { m_CurrentArtifactId = currentArtifactId; }
    void SetCostItem(int itemId);
    static std::optional<ItemDataInfo> GetItemDataInfoById(int itemId);
    static std::optional<ItemDataInfo> GetArtifactInfoById(int) { return std::nullopt; }
    void OnItemBtnClick();
    void OnUnlockSearchClick();
    void OnLevelUpButtonClick() { }

    int CostItemId() const { return m_CostItemId; }
    int CurrentArtifactId() const { return m_CurrentArtifactId; }

    Ui::WidgetRef<Ui::UILabel> lblCostItemName;
    Ui::WidgetRef<Ui::UIButton> itemButton;
    Ui::WidgetRef<Ui::UIButton> unlockSearchButton;
    Ui::WidgetRef<Ui::UIButton> levelUpButton;

    void OnStart() override;
    static void DeclareMethods(Engine::MethodTable& methods);
    void ReadFields(Engine::FieldReader& fields) override;

private:
    int m_CostItemId = -1;
    int m_CurrentArtifactId = -1;
};
