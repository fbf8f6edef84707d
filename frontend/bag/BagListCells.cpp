/*
 * Fills and runs two kinds of list cell that share a pattern: widget paths are read from the
 * template, a fill call stores the item and paints it, and a click publishes a logic event with
 * the stored ids. In ChipItem each new count goes through ShowCount, which ends in UpdateBtnState,
 * and the flag set there decides what a click does. Widgets are resolved at each use and a missing
 * one is skipped, while the stored values still change.
 */
#include "frontend/bag/BagListCells.h"

#include <algorithm>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/bag/UIItemSourceTips.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// The wing name's colour of a quality rank.
Engine::Color WingNameColor(int rank)
{
    // Channels are given as 0 to 255 and stored as 0 to 1, so 163 becomes about 0.64; alpha is
    // always 1.
    auto rgb = [](int r, int g, int b) { return Engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f); };
    switch (rank) {
    case 2:
        return rgb(0, 251, 74);
    case 3:
        return rgb(65, 192, 255);
    case 4:
        return rgb(255, 0, 255);
    case 5:
        return rgb(255, 163, 0);
    // Ranks 0 and 1, negative ranks and those above 5 all come out white.
    default:
        return rgb(255, 255, 255);
    }
}

}

// ---- ChipItem

void ChipItem::ReadFields(Engine::FieldReader& fields)
{
    lblNum.Read(fields, "lblNum");
    btnCompound.Read(fields, "btnCompound");
    progress.Read(fields, "progress");
    fields.Read("maxNum", maxNum);
}

void ChipItem::OnStart()
{
    // Sets the button before any click can arrive. With the starting count of 0 the chip is not
    // ready, whatever the need.
    UpdateBtnState();
    if (Ui::UIButton* button = btnCompound.Resolve(*this)) {
        // The handler keeps an object reference and not a bare pointer, so a click that outlives
        // the cell finds null and does nothing.
        Engine::ObjectRef<ChipItem> self(this);
        button->onClick.Add([self] {
            if (ChipItem* live = self.Get())
                live->OnClickCompound();
        });
    }
}

void ChipItem::OnClickCompound()
{
    if (!m_CanCompound) {
        Engine::GameObject* tips = UIManager::Instance().GetWindowGoByName(UIItemSourceTips::c_WindowName);
        // A window already open is left as it is, so its current item is not replaced.
        if (!tips || tips->ActiveSelf())
            return;
        if (auto* window = tips->GetComponent<UIItemSourceTips>())
            window->InitSourceTips(id);
        return;
    }
    // Only the item id goes out; the stored property serves the bag lookup in UpdateView.
    LogicSystem::PublishLogicEvent(LogicTopics::CompoundEquip, id);
}

void ChipItem::SetItemInformation(int itemId, int chipProperty, int itemNum)
{
    // The row is checked before any field is written, so an unknown id cannot leave a cell with a
    // new id and an old picture.
    if (!ItemConfigProvider::Instance().GetDataById(itemId))
        return;
    id = itemId;
    property = chipProperty;
    hasNum = itemNum;
    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Equip_List, &GetGameObject(), itemId, -1);
    ShowCount();
}

// The argument is ignored. The count is looked up in the bag by id and property together, so the
// cell must have been filled first.
void ChipItem::UpdateView(int)
{
    LobbyClient::Instance().ReadRole([this](const RoleInfo& role) {
        if (auto item = role.Bag().GetItemData(id, property))
            hasNum = item->ItemNum();
    });
    ShowCount();
}

void ChipItem::ShowCount()
{
    // With 12 held and 30 needed the label reads "12/30" and the bar stands at 0.4; with 45 held
    // the label reads "45/30" but the bar stops at 1.
    if (Ui::UILabel* label = lblNum.Resolve(*this))
        label->SetText(std::to_string(hasNum) + "/" + std::to_string(maxNum));
    if (Ui::UIProgressBar* bar = progress.Resolve(*this))
        // A need not known is an empty bar, not a division by nothing.
        bar->SetValue(maxNum > 0 ? std::min(1.0f, static_cast<float>(hasNum) / static_cast<float>(maxNum)) : 0.0f);
    UpdateBtnState();
}

void ChipItem::UpdateBtnState()
{
    // A need not known (0) offers no compound: at or above 0 every chip,
    // even one not held, would look ready.
    m_CanCompound = maxNum > 0 && hasNum >= maxNum;
    // The button is hidden, not greyed out, while the chip is not ready.
    if (Ui::UIButton* button = btnCompound.Resolve(*this))
        button->GetGameObject().SetActive(m_CanCompound);
}

// ---- WingItem

void WingItem::ReadFields(Engine::FieldReader& fields)
{
    spKuang.Read(fields, "spKuang");
    spIcon.Read(fields, "spIcon");
    lblName.Read(fields, "lblName");
    lblFingtScore.Read(fields, "lblFingtScore");
    btnEquip.Read(fields, "btnEquip");
    btnBuy.Read(fields, "btnBuy");
    goHasEquip.Read(fields, "goHasEquip");
}

void WingItem::OnStart()
{
    if (Ui::UIButton* button = btnEquip.Resolve(*this)) {
        Engine::ObjectRef<WingItem> self(this);
        button->onClick.Add([self] {
            if (const WingItem* live = self.Get())
                live->OnClickEquip();
        });
    }
}

void WingItem::SetItemInformation(int itemId, int propertyid, int fightScore, bool hasOwn)
{
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(itemId);
    if (!row)
        return;
    id = itemId;
    propertyId = propertyid;
    // The position is set on filling and is 0 until then; OnClickEquip sends it with the ids.
    pos = c_WingPosition;
    if (Ui::UILabel* name = lblName.Resolve(*this)) {
        // The name is escaped so that markup characters in the table's text are shown and not
        // interpreted.
        name->SetText(Ui::Markup::Escape(row->m_ItemName));
        name->SetColor(WingNameColor(row->m_PropertyRank));
    }
    if (Ui::UITexture* icon = spIcon.Resolve(*this))
        icon->SetMainTexture(GamePokeyManager::GetTextureByPicName(row->m_ItemTrueName));
    // The frame sprite is chosen by name from the rank: rank 4 gives "EquipFrame4".
    if (Ui::UISprite* frame = spKuang.Resolve(*this))
        frame->SetSpriteName("EquipFrame" + std::to_string(row->m_PropertyRank));
    if (Ui::UILabel* score = lblFingtScore.Resolve(*this))
        score->SetText(std::to_string(fightScore));
    UpdateTopView();
    if (Ui::UIButton* buy = btnBuy.Resolve(*this))
        buy->GetGameObject().SetActive(!hasOwn);
}

void WingItem::UpdateTopView()
{
    // All three widgets must be present or nothing changes. The buy button is only tested here;
    // its visibility is set from hasOwn in SetItemInformation.
    Ui::UIButton* buy = btnBuy.Resolve(*this);
    Ui::UIButton* equip = btnEquip.Resolve(*this);
    Engine::Transform* worn = goHasEquip.Resolve(*this);
    if (!buy || !equip || !worn)
        return;
    equip->GetGameObject().SetActive(true);
    worn->GetGameObject().SetActive(false);
}

void WingItem::OnClickEquip() const
{
    // The id starts at 0, so a cell not yet filled sends no request.
    if (id < 1)
        return;
    LogicSystem::PublishLogicEvent(LogicTopics::GeMountEquipment, id, propertyId, pos);
}
