#pragma once
// The one painter of item cells.  A window hands it a cell from its own
// layout, the code of that layout (ItemIconType), an item id and a count;
// the painter finds the icon texture, the count label and the name label by
// the layout's fixed child paths and fills them from the item table: the
// picture (the shared texture of its true name), the count and the name in
// its quality's colour.  Beside it: the currency item ids, quality names and
// label colours, an equipment item's property list and the forge marks of an
// equipment cell.  No state between calls; main thread only.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math/Color.h"

namespace Engine {
class GameObject;
}
namespace Ui {
class UILabel;
}
class ItemDataInfo;
namespace Skills {
struct SkillRecord;
}

// The cell layouts; the painter's table below gives each one's child paths.
enum class ItemIconType : int {
    Common_t = 0,
    Task_Award = 1,
    Sign_in = 2,
    Store_item = 3,
    Xhun_item = 4,
    Artifact = 5,
    Scene_Star = 6,
    Scene_Award = 7,
    Scene_First = 8,
    Scene_Award2 = 9,
    CombatWin = 10,
    Victory = 11,
    Equip_slot = 12,
    FightInfo_slot = 13,
    Equip_List = 14,
    Item_Property = 15,
    Login_Award = 16,
    Item_Source = 17,
    Partner_Strengthen = 18,
    Partner_Skill = 19,
    Equip_Cell = 20,
    Vip_Award = 21,
};

// One displayed property of an item.
struct EquipProperty {
    std::string name;
    float value = 0.0f;
    bool isPercent = false;
};

class QORItemIconUtils {
public:
    // One layout's parts: child paths under the cell, "." the cell itself,
    // empty when the layout has no such part; Reveal lists what painting
    // makes visible first.
    struct CellLayout {
        std::string_view Icon;
        std::string_view Count;
        std::string_view Name;
        std::array<std::string_view, 4> Reveal{};
    };
    static constexpr int c_LayoutCount = 22;
    // The value type GetAttributeScore and the property values are asked for.
    static constexpr int c_AllAttributes = 0;
    static constexpr int c_FirstQualityText = 375;
    static constexpr int c_AttackText = 602;
    static constexpr int c_AttackPercentText = 603;
    static constexpr const char* c_CommonItemTemplate = "UI/Recharge/1FirstRechargeEquipCell";

    static constexpr int m_Money = 101;
    static constexpr int m_Diamond = 102;
    static constexpr int m_Exp = 103;
    static constexpr int m_ResurrectionStone = 104;
    static constexpr int m_SweptVolume = 105;
    static constexpr int m_Card = 106;

    static QORItemIconUtils& Instance();

    // The layout of a code; null outside 0 to 21.
    static const CellLayout* Layout(int type);

    // Paints cell as the layout of type.  Item id 0 or no cell: nothing.  An
    // item without a row only makes the layout's reveals visible.  A count
    // below 0 shows no count.
    void SetItemInfo(ItemIconType type, Engine::GameObject* cell, int itemId, int count) const;
    void SetItemInfo(int type, Engine::GameObject* cell, int itemId, int count) const;
    // Leaves the cell and the type label as they are: the skill windows call
    // it with their cell, label, copy of the skill and render-queue offset,
    // and paint their skill icons themselves (Skills::PaintSkillIcon).
    void SetSkillInfo(Engine::GameObject* cell, Ui::UILabel* type, const Skills::SkillRecord& skill,
                      int renderQueueOffset) const;
    // A new cell of the common template under parent, painted as Common_t;
    // null when the template is missing.
    Engine::GameObject* GetCommonItem(Engine::GameObject* parent, int itemId, int count) const;

    // The colour of a name of that quality rank, and of a label of that quality
    // (two different tables).
    static Engine::Color NameColor(int rank);
    static Engine::Color QualityColor(int quality);
    static void SetLabelColor(Ui::UILabel* label, int quality);
    // Texts 375 to 380 for qualities 1 to 6, "" otherwise.
    std::string GetQualityName(int quality) const;

    std::vector<EquipProperty> GetProperty(const ItemDataInfo& item) const;
    std::vector<EquipProperty> GetPropertyFromAAC(int id) const;

    // Places the star row "Intensify/Stars" (exactly five stars) at half the
    // cell's width plus half the second star's, when a role is in play.
    void SetForgeInfo(int pos, Engine::GameObject* cell, bool isNextLevel) const;
    // Clears "Intensify/Level" and "Intensify/Stage" to " " and hides the stars.
    void NoneForgeInfo(Engine::GameObject* cell) const;

private:
    QORItemIconUtils() = default;
};
