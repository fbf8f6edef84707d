/*
 * Builds the offers panel once, from offer values fixed in code and the hero id of the role.
 * OnStart paints the title first, then clones one template cell per entry of Offers() and passes
 * each offer to the cell's RechargeItem, whose InitInfo picks the sprites and texts. Title widgets
 * that do not resolve are skipped, while a missing grid or cell template throws ClientException
 * inside the Guarded call.
 */
#include "frontend/shops/RechargePanel.h"

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"

RechargeItem::RechargeItem()
{
    // These child paths are relative to the cell and belong to its template, so a node renamed
    // there has to be renamed here as well.
    diamond.SetPath("Diamond");
    note.SetPath("Note");
    price.SetPath("Price");
    icon.SetPath("Icon");
    bg.SetPath("Bg");
    limitBuy.SetPath("LimitBuy");
    sellOut.SetPath("SellOut");
}

void RechargeItem::ReadFields(Engine::FieldReader& fields)
{
    diamond.Read(fields, "diamond");
    note.Read(fields, "note");
    price.Read(fields, "price");
    icon.Read(fields, "icon");
    bg.Read(fields, "bg");
    limitBuy.Read(fields, "limitBuy");
    sellOut.Read(fields, "sellOut");
}

std::string RechargeItem::GetStr(int id, int num)
{
    // -1 is the marker for "no number", so it can never be shown as a number itself. 0 is an
    // ordinary argument and does get formatted, as with the month card's give of 0.
    if (num == -1)
        return StrDictionaryProvider::Instance().GetDictString(id);
    return StrDictionaryProvider::Instance().Format(id, MakeArgs(num));
}

// The price and id are set for either kind of offer; the MonthCard value then selects the rest.
// `limit` matters only to packs, where it shows or hides both the limit mark and the note.
void RechargeItem::InitInfo(bool limit, const YuekaItem& item, int id)
{
    itemID = id;
    if (Ui::UILabel* label = price.Resolve(*this))
        label->SetText(GetStr(c_PriceText, item.money));
    // Generic because it serves references to transforms, labels and sprites alike; a widget that
    // does not resolve is left alone.
    const auto setActive = [this](auto& ref, bool active) {
        if (auto* widget = ref.Resolve(*this))
            widget->GetGameObject().SetActive(active);
    };
    const auto setSprite = [this](Ui::WidgetRef<Ui::UISprite>& ref, std::string name) {
        if (Ui::UISprite* sprite = ref.Resolve(*this))
            sprite->SetSpriteName(std::move(name));
    };
    const auto setNote = [this](int text, int give) {
        if (Ui::UILabel* label = note.Resolve(*this))
            label->SetText(GetStr(text, give));
    };
    // Both branches set the visibility of the diamond, note and limit nodes explicitly, so the
    // result does not depend on how the template was saved. Any MonthCard value other than 0 or 1
    // leaves those nodes untouched.
    if (item.MonthCard == 1) {
        setActive(limitBuy, limit);
        setActive(note, limit);
        setSprite(icon, "zuanshi11");
        setSprite(bg, "zuanshi_bc");
        setActive(diamond, true);
        // The amount itself is the sprite name: the 300 pack asks for sprite "300". A new pack
        // size therefore needs a sprite named after it.
        setSprite(diamond, std::to_string(item.diamond));
        setNote(c_PackNoteText, item.give);
    } else if (item.MonthCard == 0) {
        setSprite(icon, "yueka1");
        setSprite(bg, "yueka_bc");
        setActive(diamond, false);
        setNote(c_MonthCardNoteText, item.give);
        setActive(limitBuy, false);
        setActive(note, true);
    }
}

std::span<const WidgetPath> RechargePanel::WidgetPaths() const
{
    using W = RechargePanel;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Static because the returned span only points at the table and does not own it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::curLevel>("Title/CurLevel", O, "curLevel"),
        Widget<&W::nextLevel>("Title/NextLevel", O, "nextLevel"),
        Widget<&W::needDiamond>("Title/NeedDiamond", O, "needDiamond"),
        Widget<&W::ulVipExp>("Title/VipExp", O, "ulVipExp"),
        Widget<&W::head>("Title/Head", O, "head"),
        Widget<&W::grid>("ScrollView/Grid", R, "grid"),
    };
    return s_Widgets;
}

std::vector<YuekaItem> RechargePanel::Offers()
{
    std::vector<YuekaItem> offers;
    // Values follow the field order MonthCard, money, diamond, give, itemId, so this is a card
    // priced 25 with id 0.
    offers.push_back(YuekaItem{0, 25, 100, 0, 0});
    // Each pair is the item id, then the diamonds. The price is a tenth of the diamonds, so {3,
    // 980} becomes money 98, diamond 980, give 980; all amounts are multiples of 10, so the
    // integer division drops nothing.
    const std::int32_t packs[][2] = {{1, 60}, {2, 300}, {3, 980}, {4, 1980}, {5, 3280}, {7, 6480}};
    for (const auto& pack : packs)
        offers.push_back(YuekaItem{1, pack[1] / 10, pack[1], pack[1], pack[0]});
    return offers;
}

void RechargePanel::OnStart()
{
    Guarded("Start", [this] {
        int heroId = 0;
        // The hero id stays 0 if no role is read, and the portrait is then changed only if the
        // table has a row for 0.
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; });
        FillTitle(heroId);
        FillCells();
    });
}

void RechargePanel::FillTitle(int heroId)
{
    if (Ui::UISprite* portrait = head.Resolve(*this))
        if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId))
            portrait->SetSpriteName(hero->m_Portrait);
    const auto setText = [this](Ui::WidgetRef<Ui::UILabel>& ref, const char* text) {
        if (Ui::UILabel* label = ref.Resolve(*this))
            label->SetText(text);
    };
    setText(curLevel, "13");
    setText(nextLevel, "14");
    setText(needDiamond, "");
    setText(ulVipExp, "100/800");
}

void RechargePanel::FillCells()
{
    Ui::UIGrid* cellGrid = grid.Resolve(*this);
    // Checked before the template is loaded, so no cell is made without a parent.
    if (!cellGrid)
        throw ClientException("RechargePanel: the offers grid is missing");
    const auto original = ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(c_CellTemplate, true);
    if (!original)
        throw ClientException(std::string("RechargePanel: no cell template ") + c_CellTemplate);
    const std::vector<YuekaItem> offers = Offers();
    for (std::size_t i = 0; i < offers.size(); ++i) {
        Engine::GameObject* cell = Engine::Instantiate(*original, &cellGrid->GetGameObject().GetTransform());
        if (!cell)
            throw ClientException("RechargePanel: the cell template made nothing");
        // List cells are named by their id, five digits.
        cell->SetName(StringFormat("{0:D5}", MakeArgs(offers[i].itemId)));
        m_Cells.emplace_back(cell);
        // Index 0 is the month card, which ignores the flag, so all the packs get `limit` true. A
        // cell without a RechargeItem still stays in the list and in m_Cells.
        if (auto* item = cell->GetComponent<RechargeItem>())
            item->InitInfo(i != 0, offers[i], offers[i].itemId);
    }
    // Requested once, after the last cell is parented, so that the layout covers the whole list.
    cellGrid->SetRepositionNow(true);
}
