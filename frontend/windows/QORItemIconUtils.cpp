/*
 * Paints item cells of many layouts through one table of child paths. SetItemInfo picks the table
 * row for a layout code, reveals the parts it lists, then writes picture, count and name from the
 * item's table row; PartOf and WidgetOf turn the paths into widgets, and a part that is not found
 * is skipped. GetCommonItem makes a cell and paints it the same way. The remaining methods supply
 * colours, quality names and property lists, or adjust the forge marks of a cell.
 */
#include "frontend/windows/QORItemIconUtils.h"

#include <memory>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/windows/ItemPictures.h"

namespace {

using Layout = QORItemIconUtils::CellLayout;

// Indexed by ItemIconType.
constexpr Layout c_Layouts[QORItemIconUtils::c_LayoutCount] = {
    /* Common_t */ {"icon", "Label", ""},
    /* Task_Award */ {".", "Label", ""},
    /* Sign_in */ {"IconKuang/Icon", "namber", ""},
    /* Store_item */ {"kuang/Texture", "kuang/Limit", ""},
    /* Xhun_item */ {"Sprite/Texture", "LabelNum", ""},
    /* Artifact */ {"xiaohao/Texture", "xiaohao/lv_iconNum", ""},
    /* Scene_Star */ {"item", "", ""},
    /* Scene_Award */ {"Sprite", "Label", ""},
    /* Scene_First */ {"kuang/Texture", "", ""},
    /* Scene_Award2 */ {".", "Label", ""},
    /* CombatWin */ {"Texture", "Label", "name", {"Texture", "Sprite", "Label", "name"}},
    /* Victory */ {".", "lblnum", "name", {"."}},
    /* Equip_slot */ {"icon", "", ""},
    /* FightInfo_slot */ {"Texture", "", ""},
    /* Equip_List */ {"Icon", "", "LabelName"},
    /* Item_Property */ {"Texture", "", "LabelName"},
    /* Login_Award */ {"Item/IconKuang/Icon", "Item/item_num", ""},
    /* Item_Source */ {"Item/icon/Texture", "", "Item/lblName"},
    /* Partner_Strengthen */ {"CostItem/ItemSprite/item-icon", "", ""},
    /* Partner_Skill */ {"LiftMaterial/item/Texture", "", "LiftMaterial/item/name"},
    /* Equip_Cell */ {"Icon", "", ""},
    /* Vip_Award */ {"Icon", "ItemCount", ""},
};

// The empty path must be caught before Find: it means the layout has no such part, while "." means
// the cell itself.
Engine::Transform* PartOf(Engine::GameObject& cell, std::string_view path)
{
    if (path.empty())
        return nullptr;
    if (path == ".")
        return &cell.GetTransform();
    return cell.GetTransform().Find(path);
}

// Null when the part is missing or lacks a W component, so callers need one test for both.
template <class W>
W* WidgetOf(Engine::GameObject& cell, std::string_view path)
{
    Engine::Transform* part = PartOf(cell, path);
    return part ? part->GetGameObject().GetComponent<W>() : nullptr;
}

constexpr Engine::Color Rgb(int red, int green, int blue)
{
    return Engine::Color(static_cast<float>(red) / 255.0f, static_cast<float>(green) / 255.0f,
                         static_cast<float>(blue) / 255.0f, 1.0f);
}

// A negative count gives empty text, which clears what a reused cell showed before. Store_item
// shows a bare number, and only above 1: 1 gives "", 5 gives "5". Other layouts put an X in front
// and show zero too: 0 gives "X0", 5 gives "X5".
std::string CountText(ItemIconType type, int count)
{
    if (count < 0)
        return {};
    if (type == ItemIconType::Store_item)
        return count > 1 ? std::to_string(count) : std::string();
    return "X" + std::to_string(count);
}

}

QORItemIconUtils& QORItemIconUtils::Instance()
{
    static QORItemIconUtils s_Instance;
    return s_Instance;
}

const QORItemIconUtils::CellLayout* QORItemIconUtils::Layout(int type)
{
    // Callers may pass a plain int, so the code is checked before it indexes the table. The rows
    // must stay in the order of ItemIconType, and c_LayoutCount must grow with them.
    if (type < 0 || type >= c_LayoutCount)
        return nullptr;
    return &c_Layouts[type];
}

void QORItemIconUtils::SetItemInfo(ItemIconType type, Engine::GameObject* cell, int itemId, int count) const
{
    SetItemInfo(static_cast<int>(type), cell, itemId, count);
}

void QORItemIconUtils::SetItemInfo(int type, Engine::GameObject* cell, int itemId, int count) const
{
    if (itemId == 0 || !cell)
        return;
    const CellLayout* layout = Layout(type);
    if (!layout)
        return;
    // Reveal has four slots; unused ones are empty paths, for which PartOf returns null. CombatWin
    // fills all four, Victory only the first with the cell itself. This runs before the item
    // lookup, so an unknown item still gets its parts shown.
    for (std::string_view path : layout->Reveal)
        if (Engine::Transform* part = PartOf(*cell, path))
            part->GetGameObject().SetActive(true);
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(itemId);
    // Without a row the cell keeps the picture, count and name it had.
    if (!row)
        return;
    // An item's picture is the shared texture named by its true name, as the bag loads it.
    if (auto* icon = WidgetOf<Ui::UITexture>(*cell, layout->Icon))
        icon->SetMainTexture(ItemPictures::TextureByPicName(row->m_ItemTrueName));
    if (auto* label = WidgetOf<Ui::UILabel>(*cell, layout->Count))
        label->SetText(CountText(static_cast<ItemIconType>(type), count));
    // The name takes its colour from NameColor, not from QualityColor, whose shades differ for
    // most ranks.
    if (auto* name = WidgetOf<Ui::UILabel>(*cell, layout->Name)) {
        name->SetText(row->m_ItemName);
        name->SetColor(NameColor(row->m_PropertyRank));
    }
}

Engine::GameObject* QORItemIconUtils::GetCommonItem(Engine::GameObject* parent, int itemId, int count) const
{
    auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CommonItemTemplate, true);
    if (!original)
        return nullptr;
    // The new cell is returned even when itemId is 0 or has no row; it then keeps the template's
    // own contents.
    Engine::GameObject* cell = Engine::Instantiate(*original, parent ? &parent->GetTransform() : nullptr);
    SetItemInfo(ItemIconType::Common_t, cell, itemId, count);
    return cell;
}

// Rank 1 and any rank outside 2 to 6 come out white.
Engine::Color QORItemIconUtils::NameColor(int rank)
{
    switch (rank) {
    case 2:
        return Rgb(0, 251, 74);
    case 3:
        return Rgb(65, 192, 255);
    case 4:
        return Rgb(255, 0, 255);
    case 5:
        return Rgb(246, 255, 87);
    case 6:
        return Rgb(255, 163, 0);
    default:
        return Rgb(255, 255, 255);
    }
}

// Agrees with NameColor only at 4 and in the white default; 2, 3, 5 and 6 have their own shades,
// so the two are not interchangeable.
Engine::Color QORItemIconUtils::QualityColor(int quality)
{
    switch (quality) {
    case 2:
        return Rgb(0, 255, 0);
    case 3:
        return Rgb(0, 128, 255);
    case 4:
        return Rgb(255, 0, 255);
    case 5:
        return Rgb(255, 128, 0);
    case 6:
        return Rgb(255, 0, 0);
    default:
        return Rgb(255, 255, 255);
    }
}

void QORItemIconUtils::SetLabelColor(Ui::UILabel* label, int quality)
{
    if (label)
        label->SetColor(QualityColor(quality));
}

std::string QORItemIconUtils::GetQualityName(int quality) const
{
    if (quality < 1 || quality > 6)
        return {};
    // The texts lie in a row from c_FirstQualityText, and qualities start at 1, hence the minus 1:
    // quality 3 reads text 377.
    return StrDictionaryProvider::Instance().GetDictString(c_FirstQualityText + quality - 1);
}

std::vector<EquipProperty> QORItemIconUtils::GetProperty(const ItemDataInfo& item) const
{
    std::vector<EquipProperty> properties;
    const auto& texts = StrDictionaryProvider::Instance();
    // Only values above zero are listed, the flat attack before the percentage, so an item with
    // neither gives an empty list. Both entries carry isPercent false.
    if (const float attack = item.GetAddAd(0, 0, c_AllAttributes); attack > 0)
        properties.push_back({texts.GetDictString(c_AttackText), attack, false});
    if (const float percent = item.GetAddADp(0, 0, c_AllAttributes); percent > 0)
        properties.push_back({texts.GetDictString(c_AttackPercentText), percent, false});
    return properties;
}

std::vector<EquipProperty> QORItemIconUtils::GetPropertyFromAAC(int) const { return {}; }

// Only the star row is moved; the position code and the next-level flag have no effect. A missing
// role, star row or width leaves the cell as it was.
void QORItemIconUtils::SetForgeInfo(int, Engine::GameObject* cell, bool) const
{
    if (!cell || !LobbyClient::Instance().HasCurrentRole())
        return;
    const auto* widget = cell->GetComponent<Ui::UIWidget>();
    const int width = widget ? widget->Width() : 0;
    Engine::Transform* stars = cell->GetTransform().Find("Intensify/Stars");
    if (!stars || stars->ChildCount() != 5)
        return;
    // Child 1 is the second star; the check for five children above guarantees that it exists.
    const auto* second = stars->GetChild(1)->GetGameObject().GetComponent<Ui::UIWidget>();
    const int starWidth = second ? second->Width() : 0;
    if (width < 1 || starWidth < 1)
        return;
    // The position is read first and only x replaced, so the row keeps its height and depth.
    Engine::Vector3 position = stars->LocalPosition();
    // Each half is cut to a whole number by itself: widths 101 and 25 give 50 + 12 = 62, not 63.
    const int x = width / 2 + starWidth / 2;  // whole units
    position.x = static_cast<float>(x);
    stars->SetLocalPosition(position);
}

// Cells without these parts pass through unchanged, and the stars are hidden whatever their
// number, while SetForgeInfo insists on five.
void QORItemIconUtils::NoneForgeInfo(Engine::GameObject* cell) const
{
    if (!cell)
        return;
    for (std::string_view path : {"Intensify/Level", "Intensify/Stage"})
        if (auto* label = WidgetOf<Ui::UILabel>(*cell, path))
            label->SetText(" ");
    if (Engine::Transform* stars = cell->GetTransform().Find("Intensify/Stars"))
        for (int i = 0; i < stars->ChildCount(); ++i)
            stars->GetChild(i)->GetGameObject().SetActive(false);
}

void QORItemIconUtils::SetSkillInfo(Engine::GameObject*, Ui::UILabel*, const Skills::SkillRecord&, int) const { }
