/*
 * Fills a partner's pane and switches between its three pages: biography, strengthening and skill
 * lifting. SetPartnerInfo writes all pages in one pass, whichever is visible, and stores the
 * partner id and the two item ids that the buttons use later. Widgets are looked up by path on
 * each use, and the helpers ignore a null, so a layout may lack some of them. The upgrade buttons
 * only publish an event with the partner id; the pane shows new values when SetPartnerInfo is
 * called again.
 */
#include "frontend/skills/UIPartnerInfo.h"

#include <string>
#include <type_traits>

#include "Common/DataTable/Item/ItemConfig.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfig.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfig.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "Common/DataTable/Partner/PartnerStageUpConfig.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/hallui/UIAppendAttrManager.h"
#include "frontend/skills/UIPartnerPanel.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// These three nodes are the pages that Page switches between. The last two also serve as the cell
// in which the item icon is filled.
constexpr const char* c_Biography = "Biography";
constexpr const char* c_Strengthen = "Strengthen";
constexpr const char* c_SkillLift = "SkillLift";
constexpr const char* c_StageIcons[] = {"SkillLift/Stage0/Icon", "SkillLift/Stage1/Icon", "SkillLift/Stage2/Icon",
                                        "SkillLift/Stage3/Icon"};
constexpr const char* c_StageTexts[] = {"SkillLift/Stage0/Text", "SkillLift/Stage1/Text", "SkillLift/Stage2/Text",
                                        "SkillLift/Stage3/Text"};
// Three arrows join four stages: Arrow0 stands between Stage0 and Stage1.
constexpr const char* c_Arrows[] = {"SkillLift/Arrow0", "SkillLift/Arrow1", "SkillLift/Arrow2"};

void SetShown(Engine::Component* widget, bool shown)
{
    if (widget)
        widget->GetGameObject().SetActive(shown);
}

void SetShown(Engine::Transform* node, bool shown)
{
    if (node)
        node->GetGameObject().SetActive(shown);
}

void SetText(Ui::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// Null for an empty path and for a resource that is not an atlas; the caller then leaves the
// icon's current atlas in place.
std::shared_ptr<Engine::SpriteAtlas> AtlasOf(const std::string& path)
{
    if (path.empty())
        return nullptr;
    return std::dynamic_pointer_cast<Engine::SpriteAtlas>(ResourceSystem::GetSharedResource(path, true));
}

// The index must be 0 to 3, as it is not checked. The returned reference leads into cfg and not
// into the local array, so it is good for as long as the row is.
const std::string& StageIcon(const PartnerConfig& cfg, int i)
{
    const std::string* icons[] = {&cfg.Icon0, &cfg.Icon1, &cfg.Icon2, &cfg.Icon3};
    return *icons[i];
}

const std::string& StageText(const PartnerConfig& cfg, int i)
{
    const std::string* texts[] = {&cfg.StageDescription0, &cfg.StageDescription1, &cfg.StageDescription2,
                                  &cfg.StageDescription3};
    return *texts[i];
}

}

const std::vector<const char*>& UIPartnerInfo::ChildPaths()
{
    // Built on the first call and then kept. The stage and arrow paths come from the same arrays
    // SetLiftSkillInfo reads, so those cannot drift apart; the other paths are spelled out again
    // at their use and must be changed in both places.
    static const std::vector<const char*> s_Paths = [] {
        std::vector<const char*> paths = {
            "Biography", "Biography/Label", "Strengthen", "Strengthen/CurrentAttack", "Strengthen/CurrentDefence",
            "Strengthen/Next", "Strengthen/Next/Attack", "Strengthen/Next/Defence", "Strengthen/SuccessRate",
            "Strengthen/FailedResult", "Strengthen/ItemName", "Strengthen/ItemNum", "Strengthen/StrengthenButton",
            "Strengthen/StrengthenButton/Label", "Strengthen/FullLevel", "Strengthen/CostItem",
            "Strengthen/CostItem/ItemSprite/item-icon", "Strengthen/CurrentAttr/Attr0", "Strengthen/Next/Attr0",
            "SkillLift", "SkillLift/ItemName", "SkillLift/ItemNum", "SkillLift/ProgressBar", "SkillLift/LiftButton",
            "SkillLift/LiftMaterial/item", "SkillLift/LiftMaterial/item/Texture", "SkillLift/LiftMaterial/item/name",
            "CloseButton"};
        paths.insert(paths.end(), std::begin(c_StageIcons), std::end(c_StageIcons));
        paths.insert(paths.end(), std::begin(c_StageTexts), std::end(c_StageTexts));
        paths.insert(paths.end(), std::begin(c_Arrows), std::end(c_Arrows));
        return paths;
    }();
    return s_Paths;
}

// Null when the node is missing or lacks the component. A Transform is the node itself, so it is
// returned directly and not looked up as a component.
template <class T>
T* UIPartnerInfo::Find(const char* path) const
{
    Engine::Transform* node = GetTransform().Find(path);
    if (!node)
        return nullptr;
    if constexpr (std::is_same_v<T, Engine::Transform>)
        return node;
    else
        return node->GetGameObject().GetComponent<T>();
}

void UIPartnerInfo::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("SectionColor", SectionColor);
    fields.Read("AshColor", AshColor);
    fields.Read("LightColor", LightColor);
}

void UIPartnerInfo::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnStrenthenClick", &UIPartnerInfo::OnStrenthenClick);
    methods.Add("OnLiftSkillClick", &UIPartnerInfo::OnLiftSkillClick);
    methods.Add("OnPartnerLevelUpItemClick", &UIPartnerInfo::OnPartnerLevelUpItemClick);
    methods.Add("OnLiftSkillItemClick", &UIPartnerInfo::OnLiftSkillItemClick);
    methods.Add("OnCloseButtonClick", &UIPartnerInfo::OnCloseButtonClick);
}

void UIPartnerInfo::OnCreate()
{
    // The pane's buttons, bound once; a disabled button takes no click.
    const auto bind = [this](const char* path, void (UIPartnerInfo::*handler)()) {
        // A button missing from the layout is passed over. The handler is captured by value,
        // because the parameter is gone by the time of a click.
        if (auto* button = Find<Ui::UIButton>(path))
            button->onClick.Add([this, handler] { (this->*handler)(); });
    };
    bind("Strengthen/StrengthenButton", &UIPartnerInfo::OnStrenthenClick);
    bind("SkillLift/LiftButton", &UIPartnerInfo::OnLiftSkillClick);
    bind("Strengthen/CostItem", &UIPartnerInfo::OnPartnerLevelUpItemClick);
    bind("SkillLift/LiftMaterial/item", &UIPartnerInfo::OnLiftSkillItemClick);
    bind("CloseButton", &UIPartnerInfo::OnCloseButtonClick);
}

// ---- filling

void UIPartnerInfo::SetPartnerInfo(const Partners::PartnerRecord& info, const Partners::RoleView& view)
{
    // Both upgrade clicks publish this id.
    m_PartnerId = info.Id;
    const PartnerConfig* row = info.Row();
    if (!row)
        return;
    SetBiographyDesc(row->Story);
    SetLiftSkillInfo(*row, info.Stage, info.StageUpItemId, view);
    const int level = info.Level;
    const bool fullLevel = !info.HasNextLevel();
    const int cur = info.AppendAttrId();
    // -1 stands for no next level. SetStrengthenAttr still receives it, and the texts for level +
    // 1 are still written below, but the Next block that holds them is hidden at full level.
    const int next = fullLevel ? -1 : info.AppendAttrId(level + 1);
    SetShown(Find<Engine::Transform>("Strengthen/Next"), !fullLevel);
    SetShown(Find<Engine::Transform>("Strengthen/FullLevel"), fullLevel);
    SetText(Find<Ui::UILabel>("Strengthen/StrengthenButton/Label"),
            Dict::Get(fullLevel ? c_FullLevelText : c_StrengthenText));
    // This is the button's state when the level has no table row. With a row, SetStrengthenAttr
    // runs afterwards and sets colour and state again, this time with the held items counted in.
    if (auto* button = Find<Ui::UIButton>("Strengthen/StrengthenButton")) {
        button->SetDefaultColor(fullLevel ? AshColor : LightColor);
        button->SetIsEnabled(!fullLevel);
    }
    SetText(Find<Ui::UILabel>("Strengthen/CurrentAttack"), Partners::Percent(info.InheritAttack(level)));
    SetText(Find<Ui::UILabel>("Strengthen/CurrentDefence"), Partners::Percent(info.InheritDefence(level)));
    SetText(Find<Ui::UILabel>("Strengthen/Next/Attack"), Partners::Percent(info.InheritAttack(level + 1)));
    SetText(Find<Ui::UILabel>("Strengthen/Next/Defence"), Partners::Percent(info.InheritDefence(level + 1)));
    SetStrengthenAttr(info, cur, next, fullLevel, view);
}

// Turns the table's line break marker into a real line break and copies everything else unchanged.
void UIPartnerInfo::SetBiographyDesc(const std::string& des)
{
    // The marker is four characters: an opening bracket, a backslash, the letter n and a closing
    // bracket. With it between "One" and "Two", ten characters become seven, so the text never
    // outgrows the reserved size.
    static constexpr std::string_view c_Marker = "[\\n]";
    std::string text;
    text.reserve(des.size());
    for (std::size_t at = 0; at < des.size();) {
        // Near the end compare looks at the characters that are left, so a cut-off marker is no
        // match and is copied as plain text.
        if (des.compare(at, c_Marker.size(), c_Marker) == 0) {
            text += '\n';
            at += c_Marker.size();
        } else {
            text += des[at++];
        }
    }
    SetText(Find<Ui::UILabel>("Biography/Label"), text);
}

// Spreads the attribute texts over the labels Attr0, Attr1 and so on under the group node. Two
// texts fill and show the first two labels and hide the rest, and texts beyond c_AppendAttrNumMax
// are not shown.
void UIPartnerInfo::SetAppendAttr(const char* group, int appendAttrId)
{
    const std::vector<std::string> texts = UIAppendAttrManager::Instance().GetAppendProperty(appendAttrId);
    for (int i = 0; i < c_AppendAttrNumMax; ++i) {
        const std::string path = std::string(group) + "/Attr" + std::to_string(i);
        Engine::Transform* node = GetTransform().Find(path);
        auto* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        if (!label)
            continue;
        // The size test stands first because there may be fewer texts than labels. An empty text
        // hides its label just as a missing one does.
        const bool shown = static_cast<std::size_t>(i) < texts.size() && !texts[static_cast<std::size_t>(i)].empty();
        if (shown)
            label->SetText(texts[static_cast<std::size_t>(i)]);
        SetShown(label, shown);
    }
}

void UIPartnerInfo::SetStrengthenAttr(const Partners::PartnerRecord& info, int cur, int next, bool fullLevel,
                                      const Partners::RoleView& view)
{
    SetAppendAttr("Strengthen/CurrentAttr", cur);
    SetAppendAttr("Strengthen/Next", next);
    // The row of the current level, not the next: it holds the rate, the cost and the demotion
    // rule of the step that starts here.
    const PartnerLevelUpConfig* levelRow = PartnerLevelUpConfigProvider::Instance().GetDataById(info.Level);
    if (levelRow) {
        SetText(Find<Ui::UILabel>("Strengthen/SuccessRate"), Partners::Percent(levelRow->Rate));
        auto* failed = Find<Ui::UILabel>("Strengthen/FailedResult");
        // The warning is needed only where a failed attempt costs a level. At other levels the
        // label is hidden, since the pane may still carry the text of an earlier partner.
        if (failed && levelRow->IsFailedDemote)
            failed->SetText(Dict::Get(c_FailedDemoteText));
        SetShown(failed, levelRow->IsFailedDemote);
    }
    // Kept for OnPartnerLevelUpItemClick, which has no record at hand.
    m_PartnerLevelUpItemId = info.LevelUpItemId;
    const int held = view.HeldOf(info.LevelUpItemId);
    if (const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(info.LevelUpItemId)) {
        // Name and cost are joined by an "x": an item named Stone with a cost of 3 reads
        // "Stonex3".
        if (levelRow)
            SetText(Find<Ui::UILabel>("Strengthen/ItemName"),
                    item->m_ItemName + "x" + std::to_string(levelRow->ItemCost));
        if (Engine::Transform* cell = Find<Engine::Transform>(c_Strengthen))
            QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Partner_Strengthen, &cell->GetGameObject(),
                                                     info.LevelUpItemId, -1);
    }
    if (levelRow) {
        SetText(Find<Ui::UILabel>("Strengthen/ItemNum"), std::to_string(held));
        // Full level switches the button off however many items are held. Below it, a cost of 5 is
        // met by 5 held items but not by 4.
        EnableButton(Find<Ui::UIButton>("Strengthen/StrengthenButton"), !fullLevel && held >= levelRow->ItemCost);
    }
}

void UIPartnerInfo::SetLiftSkillInfo(const PartnerConfig& cfg, int stage, int itemId, const Partners::RoleView& view)
{
    const std::shared_ptr<Engine::SpriteAtlas> atlas = AtlasOf(cfg.AtlasPath);
    // The stage counts the steps reached. With stage 2, icons and texts 0 and 1 are lit, while 2
    // and 3 take AshColor.
    for (int i = 0; i < Partners::c_MaxStage; ++i) {
        const bool reached = i < stage;
        if (auto* icon = Find<Ui::UISprite>(c_StageIcons[i])) {
            // The atlas goes in before the sprite name, as the name refers to a picture in it.
            if (atlas)
                icon->SetAtlas(atlas);
            icon->SetSpriteName(StageIcon(cfg, i));
            icon->SetColor(reached ? LightColor : AshColor);
        }
        if (auto* text = Find<Ui::UILabel>(c_StageTexts[i])) {
            text->SetText(StageText(cfg, i));
            text->SetColor(reached ? SectionColor : AshColor);
        }
        // There is one arrow fewer than stages, so the last round must not index c_Arrows.
        if (i < 3) {
            // An arrow counts as reached when the stage it points to is. With stage 2, Arrow0
            // passes (1 < 2) and Arrow1 does not (2 < 2).
            if (auto* arrow = Find<Ui::UISprite>(c_Arrows[i]))
                arrow->SetSpriteName(i + 1 < stage ? c_ReachedArrow : c_OpenArrow);
        }
    }
    // Kept for OnLiftSkillItemClick.
    m_PartnerSkillLiftUpItemId = itemId;
    if (Engine::Transform* cell = Find<Engine::Transform>(c_SkillLift))
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Partner_Skill, &cell->GetGameObject(), itemId, -1);
    auto* count = Find<Ui::UILabel>("SkillLift/ItemNum");
    auto* bar = Find<Ui::UIProgressBar>("SkillLift/ProgressBar");
    auto* lift = Find<Ui::UIButton>("SkillLift/LiftButton");
    if (stage < Partners::c_MaxStage) {
        // The last-stage branch hides both widgets, so they have to be shown again when the pane
        // is reused for a partner at a lower stage.
        SetShown(count, true);
        SetShown(lift, true);
        // Count, bar and button state are written only for an item that the table knows.
        if (ItemConfigProvider::Instance().GetDataById(itemId)) {
            const PartnerStageUpConfig* row = PartnerStageUpConfigProvider::Instance().GetDataById(stage);
            // Without a stage row the cost is taken as 0.
            const int needed = row ? row->ItemCost : 0;
            const int held = view.HeldOf(itemId);
            SetText(count, Partners::CountOf(held, needed));
            float value = 0.0f;
            // BarValue reports whether it has a value to show; if not, the bar stays where it is.
            if (bar && Partners::BarValue(held, needed, value))
                bar->SetValue(value);
            EnableButton(lift, held >= needed);
        }
    } else {
        // At the last stage nothing is left to pay for: a text takes the place of the item name,
        // the bar is full, and count and button disappear.
        SetText(Find<Ui::UILabel>("SkillLift/ItemName"), Dict::Get(c_LastStageText));
        if (bar)
            bar->SetValue(1.0f);
        SetShown(lift, false);
        SetShown(count, false);
    }
}

// Sets colour and both enabled switches from one flag, so that the button's look and its response
// to clicks agree.
void UIPartnerInfo::EnableButton(Ui::UIButton* button, bool enable)
{
    if (!button)
        return;
    button->SetDefaultColor(enable ? Engine::Color::White() : AshColor);
    button->SetEnabled(enable);
    button->SetIsEnabled(enable);
}

// ---- pages

Engine::GameObject* UIPartnerInfo::Page(UIPartnerInfoTypeEnum type) const
{
    // Stays null for a value outside the three pages, and the result is then null as well.
    const char* path = nullptr;
    switch (type) {
    case UIPartnerInfoTypeEnum::Biography:
        path = c_Biography;
        break;
    case UIPartnerInfoTypeEnum::Strengthen:
        path = c_Strengthen;
        break;
    case UIPartnerInfoTypeEnum::SkillLift:
        path = c_SkillLift;
        break;
    }
    Engine::Transform* node = path ? GetTransform().Find(path) : nullptr;
    return node ? &node->GetGameObject() : nullptr;
}

void UIPartnerInfo::ShowPartnerInfoType(UIPartnerInfoTypeEnum type)
{
    // The pane itself must be active first, since a page under an inactive parent stays invisible.
    if (!GetGameObject().ActiveSelf())
        GetGameObject().SetActive(true);
    // The old page is hidden before the new one is shown. In the reverse order, asking for the
    // current page again would leave it hidden.
    if (Engine::GameObject* last = m_GoRuntimeShowInfo.Get())
        last->SetActive(false);
    Engine::GameObject* page = Page(type);
    // Stored even when null, so the next call does not hide a page that is already off.
    m_GoRuntimeShowInfo = page;
    if (page)
        page->SetActive(true);
}

// ---- buttons

void UIPartnerInfo::OnStrenthenClick() { LogicSystem::PublishLogicEvent(LogicTopics::GeUpgradePartnerLevel, m_PartnerId); }

// Sends the request and changes nothing in the pane itself.
void UIPartnerInfo::OnLiftSkillClick() { LogicSystem::PublishLogicEvent(LogicTopics::GeUpgradePartnerStage, m_PartnerId); }

void UIPartnerInfo::OpenItemSource(int itemId)
{
    // The window is shown before the item id is published, so that it is there to receive the id.
    UIManager::Instance().ShowWindowByName("ItemSourceTips");
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeItemComeFrom, itemId);
}

void UIPartnerInfo::OnPartnerLevelUpItemClick() { OpenItemSource(m_PartnerLevelUpItemId); }

void UIPartnerInfo::OnLiftSkillItemClick() { OpenItemSource(m_PartnerSkillLiftUpItemId); }

void UIPartnerInfo::OnCloseButtonClick()
{
    // The pane is only hidden, so its stored ids and last page remain for the next showing. The
    // panel above it, if there is one, is then told of the closing.
    GetGameObject().SetActive(false);
    if (auto* panel = GetGameObject().GetComponentInParent<UIPartnerPanel>())
        panel->OnClosePartnerInfo();
}
