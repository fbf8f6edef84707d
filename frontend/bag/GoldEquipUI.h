#pragma once
// The rune inlay panel of the artifact window ("GodEquipUI"): a press on an
// open rune slot opens the inlay pane for it, whose candidate runes the
// artifact window fills (InitInsetRune); a press on a candidate shows its
// name, description and properties; the inset and remove buttons ask the
// lobby with "ge_legacy_mount_stone" / "ge_legacy_unmount_stone".  An inset
// result opens the pane again for its slot whatever indexes it names; a
// remove result acts only for the pane's artifact and slot.  Main thread.

#include <span>
#include <vector>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITable.h"
#include "Platform/Ui/UITexture.h"
#include "frontend/bag/GoldEquipRecords.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class MethodTable;
}

class GoldEquipUI : public WindowBase {
public:
    static constexpr const char* c_WindowName = "GodEquipUI";
    static constexpr const char* c_RuneItemTemplate = "UI/ArtifactPanel/RuneItem";
    static constexpr int c_LegacyGuide = 20;
    static constexpr int c_MaxCandidates = 1000;

    GoldEquipUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    GoldEquipUI(const GoldEquipUI& other) = default;

    // A slot was pressed: the inlay pane for it, its candidates emptied.
    void OnRuneItemClick(RuneSlot* slot);
    void RuneSlotClick(RuneItemManager& rune);
    // An artifact cell's click (its message to this panel): that artifact is
    // the one on show, the inlay requests name it, and it alone is marked.
    void OnArtifactItemClick(ArtifactItem* artifact);
    static void DeclareMethods(Engine::MethodTable& methods);
    void InitInsetRune(const std::vector<ItemDataInfo>& runes);
    void ClearInsetWindow();
    void LegacySelect();
    void InitSlots();
    void InSetButton();
    // The same as the inset button.
    void OnInsetClick() { InSetButton(); }
    void PutOutButton();
    void HandleInsetResult(int result, int artifactIndex, int slotIndex, int itemId);
    void HandlePutOutResult(int result, int artifactIndex, int slotIndex, int itemId);
    // The property text of a rune: "name:  +value\r\n" a line, ":   +" and "%" for a percentage.
    static std::string RuneProperties(std::span<const EquipProperty> properties);

    // The artifact window says which artifact is on show.
    void SetCurrArtifactItem(ArtifactItem* artifact) { currArtifactItem = artifact; }
    RuneSlot* CurrRuneSlot() const { return currRuneSlot.Get(); }
    RuneItemManager* CurrClickRune() const { return currClickRune.Get(); }
    std::size_t CandidateCount();

    std::span<const WidgetPath> WidgetPaths() const override;

    Ui::WidgetRef<Ui::UIButton> currSpriteBtn;
    Ui::WidgetRef<Ui::UITexture> currTexture;
    Ui::WidgetRef<Ui::UISprite> ArtifactInfoWindow;
    Ui::WidgetRef<Ui::UIButton> insetButton;
    Ui::WidgetRef<Ui::UIButton> putOutButton;
    Ui::WidgetRef<Ui::UISprite> InsetRuneUI;
    Ui::WidgetRef<Ui::UITable> table;
    Ui::WidgetRef<Ui::UISprite> m_None;
    Ui::WidgetRef<Ui::UISprite> Inseted;
    Ui::WidgetRef<Ui::UISprite> RuneInfo;
    Ui::WidgetRef<Ui::UILabel> runeName;
    Ui::WidgetRef<Ui::UILabel> runeDes;
    Ui::WidgetRef<Ui::UILabel> runeShuxing;
    Ui::WidgetRef<Ui::UISprite> rightGo;
    Ui::WidgetRef<RuneSlot> slot0, slot1, slot2, slot3;
    Ui::WidgetRef<ArtifactItem> artifact0, artifact1, artifact2;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    std::vector<RuneSlot*> RuneSlots();
    std::vector<ArtifactItem*> ArtifactItems();

    Engine::ObjectRef<ArtifactItem> currArtifactItem;
    Engine::ObjectRef<RuneSlot> currRuneSlot;
    Engine::ObjectRef<RuneItemManager> currClickRune;
};
