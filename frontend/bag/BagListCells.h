#pragma once
// The cells of the bag's chip and wing lists.
//
// ChipItem: one kind of equipment chip held: its icon and name (painted as an
// Equip_List cell), the count held over the count one compound needs, a bar
// of their ratio capped at 1 and, at or above the need, its compound button.
// The bag window fills it and, after a compound, refreshes its count from
// the role's bag.  Its compound button asks for the compound; a chip short of
// its need opens the item source tips instead.  Template fields: "lblNum",
// "btnCompound", "progress" (paths under the cell) and "maxNum" (the count
// one compound needs; 0, the default, is a need not known: an empty bar and
// never ready, so a tap shows where to get the chip).
//
// WingItem: one wing: icon, rank frame, name in its rank's colour, fighting
// score, the equip button (it asks the lobby to wear the wing at position 7)
// and the buy button, shown for a wing not owned.  Template fields:
// "spKuang", "spIcon", "lblName", "lblFingtScore", "btnEquip", "btnBuy",
// "goHasEquip".
//
// Main thread only.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/WidgetRef.h"

class ChipItem : public Engine::Component {
public:
    // Fills the cell; an item without a row leaves it as it was.
    void SetItemInformation(int itemId, int property, int itemNum);
    // The count from the role's bag; a chip no longer held keeps its last count.
    void UpdateView(int itemNum);
    void UpdateBtnState();
    // Below the need (or with none known): the item source tips for the chip,
    // when that window is loaded and hidden.  Ready: the compound request.
    void OnClickCompound();

    bool CanCompound() const { return m_CanCompound; }
    int Id() const { return id; }
    int Property() const { return property; }
    int HasNum() const { return hasNum; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UILabel> lblNum;
    Ui::WidgetRef<Ui::UIButton> btnCompound;
    Ui::WidgetRef<Ui::UIProgressBar> progress;
    int maxNum = 0;

protected:
    void OnStart() override;

private:
    void ShowCount();

    int id = 0;
    int property = 0;
    int hasNum = 0;
    bool m_CanCompound = false;
};

class WingItem : public Engine::Component {
public:
    static constexpr int c_WingPosition = 7;

    // Fills the cell; an item without a row leaves it as it was.
    void SetItemInformation(int itemId, int propertyid, int fightScore, bool hasOwn);
    // Asks to wear the wing; nothing for an id below 1.
    void OnClickEquip() const;
    void OnClickBuy() const { }
    static bool HasEquipThis(int) { return false; }
    void UpdateTopView();

    int Id() const { return id; }
    int PropertyId() const { return propertyId; }
    int Pos() const { return pos; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UISprite> spKuang;
    Ui::WidgetRef<Ui::UITexture> spIcon;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UILabel> lblFingtScore;
    Ui::WidgetRef<Ui::UIButton> btnEquip;
    Ui::WidgetRef<Ui::UIButton> btnBuy;
    Ui::WidgetRef<Engine::Transform> goHasEquip;

protected:
    void OnStart() override;

private:
    int id = 0;
    int propertyId = 0;
    int pos = 0;
};
