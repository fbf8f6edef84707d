// The item picture loader and the item icon painter: what each of the 22
// layouts paints, the count and colour rules, the quality names, the star
// row, the skill cell call and the common cell.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Texture.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/UITexture.h"
#include "Platform/Ui/UIWidget.h"
#include "frontend/bag/BagFixture.h"
#include "frontend/bag/GamePokeyManager.h"
#include "frontend/skills/SkillRecord.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace FrontendTests {
namespace {

// The template has one child cell per layout, named as in c_LayoutNames.
constexpr const char* c_CellsTemplate = "UI/Fixture/ItemCellLayouts";

const Engine::Color c_PainterWhite(1.0f, 1.0f, 1.0f, 1.0f);
// Takes channels from 0 to 255 and scales them to 0 to 1, so 251 becomes 251 / 255, about 0.984.
// Alpha is always 1.
Engine::Color PainterRgb(int r, int g, int b)
{
    return Engine::Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
                         1.0f);
}

class ItemIconPainterTest : public BagFixture {
protected:
    void SetUp() override
    {
        BagFixture::SetUp();
        m_Cells = LoadTemplate(c_CellsTemplate);
    }
    // Gives null both when the template did not load and when it has no child of that name. Tests
    // that dereference the result at once rely on the cell being there.
    Engine::GameObject* Cell(std::string_view name)
    {
        Engine::Transform* cell = m_Cells ? m_Cells->GetTransform().Find(name) : nullptr;
        return cell ? &cell->GetGameObject() : nullptr;
    }
    // Paths are written as in the layout table, where "." means the cell itself. A missing part
    // and a part without the component W both give null.
    template <class W>
    static W* Part(Engine::GameObject& cell, std::string_view path)
    {
        if (path == ".")
            return cell.GetComponent<W>();
        Engine::Transform* part = cell.GetTransform().Find(path);
        return part ? part->GetGameObject().GetComponent<W>() : nullptr;
    }
    const QORItemIconUtils& Painter() { return QORItemIconUtils::Instance(); }

    Engine::GameObject* m_Cells = nullptr;
};

// The order matters: the index is the layout code given to Layout and SetItemInfo, and the text is
// the name of the cell in the template. "Store_item" at index 3, for example, is the cell painted
// with code 3. When a layout is added its name must be added here at the same index, or the last
// entry is a null pointer that Cell cannot take as a name.
const char* const c_LayoutNames[QORItemIconUtils::c_LayoutCount] = {
    "Common_t",           "Task_Award",     "Sign_in",     "Store_item",    "Xhun_item",   "Artifact",
    "Scene_Star",         "Scene_Award",    "Scene_First", "Scene_Award2",  "CombatWin",   "Victory",
    "Equip_slot",         "FightInfo_slot", "Equip_List",  "Item_Property", "Login_Award", "Item_Source",
    "Partner_Strengthen", "Partner_Skill",  "Equip_Cell",  "Vip_Award",
};

TEST_F(ItemIconPainterTest, ThePictureLoaderGivesCachedTexturesOnly)
{
    EXPECT_EQ(GamePokeyManager::GetTextureByPicName(""), nullptr);
    EXPECT_EQ(GamePokeyManager::GetTextureByPicName("icon_no_such_picture"), nullptr);
    // An object template is no texture.
    EXPECT_EQ(GamePokeyManager::GetTextureByPicName(c_CellsTemplate), nullptr);
    const auto first = GamePokeyManager::GetTextureByPicName("icon_equip_3004");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Width(), 64);
    // Asking twice must give the very same texture object. Other tests build on this when they
    // compare a painted icon with what the loader returns.
    EXPECT_EQ(GamePokeyManager::GetTextureByPicName("icon_equip_3004"), first);
}

// Checks the template against the layout table, so that a wrong path shows up here and not as a
// painting error in the tests below. The icon is required in every layout, while an empty Count or
// Name path means that the layout has no such label.
TEST_F(ItemIconPainterTest, EveryFixtureCellHoldsThePartsOfItsLayout)
{
    ASSERT_NE(m_Cells, nullptr);
    for (int code = 0; code < QORItemIconUtils::c_LayoutCount; ++code) {
        SCOPED_TRACE(c_LayoutNames[code]);
        const QORItemIconUtils::CellLayout* layout = QORItemIconUtils::Layout(code);
        ASSERT_NE(layout, nullptr);
        Engine::GameObject* cell = Cell(c_LayoutNames[code]);
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(Part<Ui::UITexture>(*cell, layout->Icon), nullptr) << layout->Icon;
        if (!layout->Count.empty()) {
            EXPECT_NE(Part<Ui::UILabel>(*cell, layout->Count), nullptr) << layout->Count;
        }
        if (!layout->Name.empty()) {
            EXPECT_NE(Part<Ui::UILabel>(*cell, layout->Name), nullptr) << layout->Name;
        }
    }
    // Valid codes run from 0 to 21. The 22 is a plain number here and in the test of unknown
    // codes, so a new layout means changing both places.
    EXPECT_EQ(QORItemIconUtils::Layout(-1), nullptr);
    EXPECT_EQ(QORItemIconUtils::Layout(22), nullptr);
}

TEST_F(ItemIconPainterTest, EachLayoutPaintsItsIconCountAndName)
{
    ASSERT_NE(m_Cells, nullptr);
    // 3004 "Flak Cannon", rank 2: green names.
    for (int code = 0; code < QORItemIconUtils::c_LayoutCount; ++code) {
        SCOPED_TRACE(c_LayoutNames[code]);
        // That each code has a layout and a cell is checked by the test above, so both are
        // dereferenced directly here.
        const QORItemIconUtils::CellLayout& layout = *QORItemIconUtils::Layout(code);
        Engine::GameObject& cell = *Cell(c_LayoutNames[code]);
        Painter().SetItemInfo(code, &cell, 3004, 7);
        const auto* icon = Part<Ui::UITexture>(cell, layout.Icon);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->MainTexture(), nullptr);
        EXPECT_EQ(icon->MainTexture(), GamePokeyManager::GetTextureByPicName("icon_equip_3004"));
        if (!layout.Count.empty()) {
            // The count 7 is painted as "X7", except by code 3, "Store_item", which writes the
            // bare number.
            EXPECT_EQ(Part<Ui::UILabel>(cell, layout.Count)->Text(), code == 3 ? "7" : "X7");
        }
        if (!layout.Name.empty()) {
            const auto* name = Part<Ui::UILabel>(cell, layout.Name);
            EXPECT_EQ(name->Text(), "Flak Cannon");
            EXPECT_EQ(name->GetColor(), PainterRgb(0, 251, 74));
        }
        // Reveal lists the parts that painting must switch on. Empty entries are skipped, and "."
        // stands for the cell itself, which may start out hidden as a whole.
        for (std::string_view reveal : layout.Reveal) {
            if (reveal.empty())
                continue;
            EXPECT_TRUE(reveal == "." ? cell.ActiveSelf()
                                      : cell.GetTransform().Find(reveal)->GetGameObject().ActiveSelf())
                << reveal;
        }
    }
}

// The two layouts differ in more than the "X". A count of -1 empties the label in both, but
// "Common_t" still writes 0 and 1, while "Store_item" leaves them out and shows 7 as "7".
TEST_F(ItemIconPainterTest, CountsFollowTheLayoutsRule)
{
    ASSERT_NE(m_Cells, nullptr);
    struct Case {
        ItemIconType Type;
        const char* CellName;
        const char* CountPath;
        int Count;
        const char* Text;
    };
    const Case cases[] = {
        {ItemIconType::Common_t, "Common_t", "Label", -1, ""},
        {ItemIconType::Common_t, "Common_t", "Label", 0, "X0"},
        {ItemIconType::Common_t, "Common_t", "Label", 1, "X1"},
        {ItemIconType::Common_t, "Common_t", "Label", 7, "X7"},
        {ItemIconType::Store_item, "Store_item", "kuang/Limit", -1, ""},
        {ItemIconType::Store_item, "Store_item", "kuang/Limit", 0, ""},
        {ItemIconType::Store_item, "Store_item", "kuang/Limit", 1, ""},
        {ItemIconType::Store_item, "Store_item", "kuang/Limit", 7, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.CellName) + " " + std::to_string(c.Count));
        Engine::GameObject& cell = *Cell(c.CellName);
        // The old text makes the empty cases count: the label ends up empty only if the painter
        // clears it, not if it merely skips it.
        Part<Ui::UILabel>(cell, c.CountPath)->SetText("old");
        Painter().SetItemInfo(c.Type, &cell, 104, c.Count);
        EXPECT_EQ(Part<Ui::UILabel>(cell, c.CountPath)->Text(), c.Text);
    }
}

TEST_F(ItemIconPainterTest, NameColoursByRankAndLabelColoursByQualityAreTwoTables)
{
    struct Case {
        int Value;
        Engine::Color Name;
        Engine::Color Label;
    };
    // The tables agree for 0, 1, 4 and 7 and differ for 2, 3, 5 and 6, so one cannot stand in for
    // the other. Values outside 1 to 6 give white.
    const Case cases[] = {
        {0, c_PainterWhite, c_PainterWhite},
        {1, c_PainterWhite, c_PainterWhite},
        {2, PainterRgb(0, 251, 74), PainterRgb(0, 255, 0)},
        {3, PainterRgb(65, 192, 255), PainterRgb(0, 128, 255)},
        {4, PainterRgb(255, 0, 255), PainterRgb(255, 0, 255)},
        {5, PainterRgb(246, 255, 87), PainterRgb(255, 128, 0)},
        {6, PainterRgb(255, 163, 0), PainterRgb(255, 0, 0)},
        {7, c_PainterWhite, c_PainterWhite},
    };
    Engine::GameObject& cell = *Cell("Equip_List");
    auto* label = Part<Ui::UILabel>(cell, "LabelName");
    // One label is used for all the cases, so each call has to overwrite the colour before it. The
    // last case, 7, must turn the red of 6 back to white and not leave it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(QORItemIconUtils::NameColor(c.Value), c.Name);
        QORItemIconUtils::SetLabelColor(label, c.Value);
        EXPECT_EQ(label->GetColor(), c.Label);
    }
    // Painted: the item's rank picks the name colour (60001 is rank 5).
    Painter().SetItemInfo(ItemIconType::Equip_List, &cell, 60001, -1);
    // This is the rank 5 colour of the name table. The label table would give (255, 128, 0), and
    // the loop above left the label white, so the colour can only come from the painting.
    EXPECT_EQ(label->GetColor(), PainterRgb(246, 255, 87));
    // A null label is accepted and ignored; the call passes by returning.
    QORItemIconUtils::SetLabelColor(nullptr, 5);
}

// There are three outcomes to keep apart. Item 0 changes nothing at all. An unknown item still
// switches on the layout's parts, but gets no name, count or picture. An unknown layout code or a
// null cell changes nothing, even for a known item.
TEST_F(ItemIconPainterTest, NothingIsPaintedForItemZeroAndOnlyRevealsForAnUnknownItem)
{
    ASSERT_NE(m_Cells, nullptr);
    Engine::GameObject& win = *Cell("CombatWin");
    Engine::GameObject& victory = *Cell("Victory");
    // The parts must start hidden, or the checks below could not tell whether the painter switched
    // them on.
    ASSERT_FALSE(win.GetTransform().Find("name")->GetGameObject().ActiveSelf());
    ASSERT_FALSE(victory.ActiveSelf());
    Part<Ui::UILabel>(win, "name")->SetText("before");

    Painter().SetItemInfo(ItemIconType::CombatWin, &win, 0, 3);
    Painter().SetItemInfo(ItemIconType::Victory, &victory, 0, 3);
    EXPECT_FALSE(win.GetTransform().Find("name")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(victory.ActiveSelf());

    Painter().SetItemInfo(ItemIconType::CombatWin, &win, 424242, 3);
    Painter().SetItemInfo(ItemIconType::Victory, &victory, 424242, 3);
    for (const char* part : {"Texture", "Sprite", "Label", "name"})
        EXPECT_TRUE(win.GetTransform().Find(part)->GetGameObject().ActiveSelf()) << part;
    EXPECT_TRUE(victory.ActiveSelf());
    // The name's object is now active but its text is untouched, whereas the count label is empty
    // although a count of 3 was passed.
    EXPECT_EQ(Part<Ui::UILabel>(win, "name")->Text(), "before");
    EXPECT_EQ(Part<Ui::UILabel>(win, "Label")->Text(), "");
    EXPECT_EQ(Part<Ui::UITexture>(win, "Texture")->MainTexture(), nullptr);

    // A code outside the table and an absent cell: quietly nothing.
    Painter().SetItemInfo(22, &win, 3004, 1);
    Painter().SetItemInfo(-1, &win, 3004, 1);
    Painter().SetItemInfo(ItemIconType::Common_t, nullptr, 3004, 1);
    // 3004 is a known item, so painting it with any layout that reaches this label would have
    // replaced the text with "Flak Cannon".
    EXPECT_EQ(Part<Ui::UILabel>(win, "name")->Text(), "before");
}

TEST_F(ItemIconPainterTest, AnItemWithoutAPictureClearsTheIcon)
{
    Engine::GameObject& cell = *Cell("Equip_Cell");
    // The cell first gets a real picture, so that the null texture at the end shows it was
    // cleared. Without the clearing, a cell used again for another item would go on showing the
    // picture of the one before.
    Painter().SetItemInfo(ItemIconType::Equip_Cell, &cell, 3004, -1);
    ASSERT_NE(Part<Ui::UITexture>(cell, "Icon")->MainTexture(), nullptr);
    // 9000's picture is not among the resources.
    Painter().SetItemInfo(ItemIconType::Equip_Cell, &cell, 9000, -1);
    EXPECT_EQ(Part<Ui::UITexture>(cell, "Icon")->MainTexture(), nullptr);
}

TEST_F(ItemIconPainterTest, QualityNamesAndTheEmptyPropertyLists)
{
    // Both ends are tried: 0 and 7 lie just outside the named qualities 1 to 6 and give an empty
    // name.
    const std::pair<int, const char*> names[] = {{0, ""}, {1, "Common"}, {5, "Legend"}, {6, "Myth"}, {7, ""}};
    for (auto [quality, text] : names)
        EXPECT_EQ(Painter().GetQualityName(quality), text) << quality;
    // Both lists are empty even for 3004, an item the painter knows and paints by name.
    EXPECT_TRUE(Painter().GetProperty(ItemDataInfo(3004, 1, 1)).empty());
    EXPECT_TRUE(Painter().GetPropertyFromAAC(3004).empty());
}

TEST_F(ItemIconPainterTest, TheStarRowMovesOnlyWithFiveStarsAndARole)
{
    // The common cell has no star row: a cell of the property panel's shape.
    Engine::GameObject* panel = LoadTemplate("UI/Bag/EquipProperty");
    ASSERT_NE(panel, nullptr);
    Engine::GameObject& cell = panel->GetTransform().Find("icon")->GetGameObject();
    Engine::Transform& stars = *cell.GetTransform().Find("Intensify/Stars");
    // Kept to compare with after every call. Only x may change, so y and z are taken from here in
    // the final check too.
    const Engine::Vector3 start = stars.LocalPosition();
    // Without a role nothing moves.
    Painter().SetForgeInfo(0, &cell, false);
    EXPECT_EQ(stars.LocalPosition(), start);

    // The row still has its five stars at this point, so the role was the only thing missing in
    // the call above. From here on the number of stars decides.
    EnterRole();
    // Cell 81 wide, second star 17: 40 + 8.
    cell.GetComponent<Ui::UIWidget>()->SetWidth(81);
    // The second star's width is the one that counts. The copies made below are taken from the
    // first star, so this one keeps its 17.
    stars.GetChild(1)->GetGameObject().GetComponent<Ui::UIWidget>()->SetWidth(17);
    // Four and six stars: nothing moves.
    Engine::GameObject* extra = Engine::Instantiate(stars.GetChild(0)->GetGameObject(), &stars);
    // The row has six stars during this call. Afterwards the copy is destroyed and then the star
    // at index 4, which leaves four for the next call.
    Painter().SetForgeInfo(0, &cell, true);
    EXPECT_EQ(stars.LocalPosition(), start);
    Engine::DestroyNow(extra);
    Engine::DestroyNow(&stars.GetChild(4)->GetGameObject());
    RunFrames(1);
    ASSERT_EQ(stars.ChildCount(), 4);
    Painter().SetForgeInfo(0, &cell, true);
    EXPECT_EQ(stars.LocalPosition(), start);
    Engine::Instantiate(stars.GetChild(0)->GetGameObject(), &stars);
    ASSERT_EQ(stars.ChildCount(), 5);
    // The last argument is false, as in the call made without a role, so it was not that argument
    // that kept the row in place there.
    Painter().SetForgeInfo(3, &cell, false);
    // Each width is halved as a whole number: 81 / 2 = 40 and 17 / 2 = 8, so x is 48. Halving as
    // floats would give 40.5 + 8.5 = 49 and fail, which is why both widths are odd.
    EXPECT_EQ(stars.LocalPosition(), Engine::Vector3(48.0f, start.y, start.z));

    // Clearing writes a single space into both labels, not an empty text, so code that tests them
    // for being empty would not see them as cleared. The stars are switched off one by one.
    Painter().NoneForgeInfo(&cell);
    EXPECT_EQ(cell.GetTransform().Find("Intensify/Level")->GetGameObject().GetComponent<Ui::UILabel>()->Text(), " ");
    EXPECT_EQ(cell.GetTransform().Find("Intensify/Stage")->GetGameObject().GetComponent<Ui::UILabel>()->Text(), " ");
    for (int i = 0; i < stars.ChildCount(); ++i)
        EXPECT_FALSE(stars.GetChild(i)->GetGameObject().ActiveSelf()) << i;
    // A null cell is accepted here as well.
    Painter().NoneForgeInfo(nullptr);
}

// The skill windows hand the painter their skill cells, and paint the icons
// themselves: the call changes neither the cell nor its type label.
TEST_F(ItemIconPainterTest, ASkillCellAndItsLabelStayAsTheyWere)
{
    Engine::GameObject* cell = Engine::CreateGameObject("SkillIcon");
    auto* sprite = cell->AddComponent<Ui::UISprite>();
    // This is a sprite name spelt "null", not a null pointer. It serves as a mark that must still
    // be there after the call.
    sprite->SetSpriteName("null");
    auto* type = Engine::CreateGameObject("Type")->AddComponent<Ui::UILabel>();
    type->SetText("Rage");
    Skills::SkillRecord skill;
    skill.SkillId = 1004;
    skill.SkillLevel = 2;
    skill.Category = SkillCategory::kSkillA;
    Painter().SetSkillInfo(cell, type, skill, 300);
    // Neither the cell nor the label is required; the call only has to return.
    Painter().SetSkillInfo(nullptr, nullptr, skill, 30);
    EXPECT_EQ(sprite->SpriteName(), "null");
    EXPECT_EQ(type->Text(), "Rage");
    Engine::Destroy(cell);
    // The label sits on an object of its own and not under the cell, so it needs its own Destroy.
    Engine::Destroy(&type->GetGameObject());
}

TEST_F(ItemIconPainterTest, EveryCommonItemIsANewPaintedChild)
{
    Engine::GameObject* parent = Engine::CreateGameObject("Rewards");
    // Each call adds a new cell under the parent and never takes up an earlier one, so a caller
    // that fills a list again has to remove the old cells itself.
    Engine::GameObject* first = Painter().GetCommonItem(parent, QORItemIconUtils::m_Money, 500);
    Engine::GameObject* second = Painter().GetCommonItem(parent, QORItemIconUtils::m_Diamond, 3);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(parent->GetTransform().ChildCount(), 2);
    // The counts follow the "Common_t" rule, with an "X" in front of the number.
    EXPECT_EQ(first->GetTransform().Find("Label")->GetGameObject().GetComponent<Ui::UILabel>()->Text(), "X500");
    EXPECT_EQ(second->GetTransform().Find("Label")->GetGameObject().GetComponent<Ui::UILabel>()->Text(), "X3");
    Engine::Destroy(parent);
}

}
}
