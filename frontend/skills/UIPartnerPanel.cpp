/*
 * Fills the left side of the partner window from a RoleView read afresh at each refresh, and
 * switches between the list and the detail pane. SetPartnerInfo is the centre: showing the window,
 * a level result and a successful stage result all go through it, and it hands the selected record
 * on to the skill, attribute and detail-pane steps. The page buttons only change what is shown,
 * while the played button publishes a request whose answer comes back through a result topic. The
 * selected and the active partner id are shared by most steps, and some calls need the old id, so
 * the order of assignments matters.
 */
#include "frontend/skills/UIPartnerPanel.h"

#include <string>

#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfig.h"
#include "Common/DataTable/Partner/PartnerStageUpConfig.h"
#include "Common/DataTable/Partner/PartnerStageUpConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hallui/UIAppendAttrManager.h"
#include "frontend/maincity/UIBeginnerGuideManager.h"
#include "frontend/maincity/UISystemTip.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/toolkitui/UINewbieGuideTriggerType.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"

namespace {

// Ids for IsGuideFinished. The first is tested by CheckGuide, the other two by EnableLeftPanel
// once the left side has a partner to show.
constexpr int c_PartnerGuide = 28;
constexpr int c_PlayGuide = 29;
constexpr int c_HiddenGuide = 30;
// SetLeftSkillInfo indexes this array and c_SkillLocks up to c_SkillNumMax (4). All three must
// change together, or the loop reads past the end.
constexpr const char* c_SkillIcons[] = {"left/Info/Skill0", "left/Info/Skill1", "left/Info/Skill2",
                                        "left/Info/Skill3"};
constexpr const char* c_SkillLocks[] = {"left/Info/Skill0/Lock", "left/Info/Skill1/Lock", "left/Info/Skill2/Lock",
                                        "left/Info/Skill3/Lock"};
// One path for each step of the c_AppendAttrNumMax loop (5); entry i shows text i of the appended
// attributes.
constexpr const char* c_AppendAttrs[] = {"left/Info/Attr0", "left/Info/Attr1", "left/Info/Attr2", "left/Info/Attr3",
                                         "left/Info/Attr4"};

// Switches the whole game object, so children of the widget go with it. A null widget is skipped,
// which lets callers pass the result of an optional Resolve unchecked.
void SetShown(Engine::Component* widget, bool shown)
{
    if (widget)
        widget->GetGameObject().SetActive(shown);
}

void SetText(Ui::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

// Null in two cases: the path has no node below the owner, or the node lacks a T component. The
// search runs again at each call, so callers must test the result each time.
template <class T>
T* ChildOf(const Engine::Component& owner, const char* path)
{
    Engine::Transform* node = owner.GetTransform().Find(path);
    return node ? node->GetGameObject().GetComponent<T>() : nullptr;
}

}

// Built once, on the first call, and returned by reference. It holds 14 entries: the lift tip, 4
// icons, 4 locks and 5 attributes. A path newly looked up through Find or ChildOf belongs here
// too, as the widget table does not list it.
const std::vector<const char*>& UIPartnerPanel::ChildPaths()
{
    static const std::vector<const char*> s_Paths = [] {
        std::vector<const char*> paths = {c_LiftTipPath};
        paths.insert(paths.end(), std::begin(c_SkillIcons), std::end(c_SkillIcons));
        paths.insert(paths.end(), std::begin(c_SkillLocks), std::end(c_SkillLocks));
        paths.insert(paths.end(), std::begin(c_AppendAttrs), std::end(c_AppendAttrs));
        return paths;
    }();
    return s_Paths;
}

// Copies the widget references and colours but none of the running state. A copy therefore starts
// with both partner ids at -1, no remembered highlight, no pop-up and no routine, and cannot end a
// pop-up that the source has on show. A new public widget or colour field must be added to this
// list by hand, or the copy falls back to its default.
UIPartnerPanel::UIPartnerPanel(const UIPartnerPanel& other)
    : WindowBase(other)
    , lblPartnerName(other.lblPartnerName)
    , lblPartnerFighting(other.lblPartnerFighting)
    , lblPartnerCd(other.lblPartnerCd)
    , lblInheritAttack(other.lblInheritAttack)
    , lblInheritDefence(other.lblInheritDefence)
    , lblRankOffset(other.lblRankOffset)
    , spPartnerPortrait(other.spPartnerPortrait)
    , spRankColor(other.spRankColor)
    , spFightingCompare(other.spFightingCompare)
    , lblFightingCompare(other.lblFightingCompare)
    , spBiography(other.spBiography)
    , spStrengthen(other.spStrengthen)
    , spSkillLift(other.spSkillLift)
    , btnBiography(other.btnBiography)
    , btnStrengthen(other.btnStrengthen)
    , btnSkillLift(other.btnSkillLift)
    , btnPlayed(other.btnPlayed)
    , btnClose(other.btnClose)
    , lblUnderBtnPlayed(other.lblUnderBtnPlayed)
    , lblPlayed(other.lblPlayed)
    , spPlayed(other.spPlayed)
    , uiPartnerInfo(other.uiPartnerInfo)
    , uiPartnerList(other.uiPartnerList)
    , goLeftButtons(other.goLeftButtons)
    , goLeftInfo(other.goLeftInfo)
    , goLeftTitle(other.goLeftTitle)
    , RankColor(other.RankColor)
    , AshColor(other.AshColor)
    , WhiteColor(other.WhiteColor)
{ }

// The array is static, so the returned span stays valid after the call. A widget marked Optional
// may be absent, and the code that fills it then skips that part of the display.
std::span<const WidgetPath> UIPartnerPanel::WidgetPaths() const
{
    using W = UIPartnerPanel;
    static constexpr WidgetNeed R = WidgetNeed::Required;
    static constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::goLeftTitle>("left/Title", R),
        Widget<&W::lblPartnerName>("left/Title/Name", R),
        Widget<&W::spRankColor>("left/Title/RankColor", O),
        Widget<&W::lblRankOffset>("left/Title/RankOffset", O),
        Widget<&W::goLeftInfo>("left/Info", R),
        Widget<&W::spPartnerPortrait>("left/Info/Portrait", O),
        Widget<&W::lblPartnerCd>("left/Info/Cd", O),
        Widget<&W::lblInheritAttack>("left/Info/InheritAttack", O),
        Widget<&W::lblInheritDefence>("left/Info/InheritDefence", O),
        Widget<&W::lblPartnerFighting>("left/Info/Fighting", O),
        Widget<&W::spFightingCompare>("left/Info/FightingCompare", O),
        Widget<&W::lblFightingCompare>("left/Info/FightingCompare/Label", O),
        Widget<&W::btnPlayed>("left/Info/PlayedButton", R),
        Widget<&W::lblPlayed>("left/Info/PlayedButton/Label", O),
        Widget<&W::lblUnderBtnPlayed>("left/Info/UnderPlayed", O),
        Widget<&W::spPlayed>("left/Info/Played", O),
        Widget<&W::goLeftButtons>("left/Buttons", R),
        Widget<&W::btnBiography>("left/Buttons/01Biography", R),
        Widget<&W::spBiography>("left/Buttons/01Biography/Highlight", O),
        Widget<&W::btnStrengthen>("left/Buttons/02Strengthen", R),
        Widget<&W::spStrengthen>("left/Buttons/02Strengthen/Highlight", O),
        Widget<&W::btnSkillLift>("left/Buttons/03Lift", R),
        Widget<&W::spSkillLift>("left/Buttons/03Lift/Highlight", O),
        Widget<&W::uiPartnerInfo>("Info", R),
        Widget<&W::uiPartnerList>("List", R),
        Widget<&W::btnClose>("CloseButton", O),
    };
    return s_Widgets;
}

// The names are lookup keys and must stay exactly as spelled, including "RefreshParnterList";
// renaming a method in C++ does not call for a new key.
void UIPartnerPanel::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnBiographyClick", &UIPartnerPanel::OnBiographyClick);
    methods.Add("OnStrengthenClick", &UIPartnerPanel::OnStrengthenClick);
    methods.Add("OnSkillLiftClick", &UIPartnerPanel::OnSkillLiftClick);
    methods.Add("OnPlayedClick", &UIPartnerPanel::OnPlayedClick);
    methods.Add("OnClosePanelClick", &UIPartnerPanel::OnClosePanelClick);
    methods.Add("RefreshParnterList", &UIPartnerPanel::RefreshParnterList);
}

// Only these two colours are read here; RankColor keeps the values it takes from
// Partners::c_RankColors.
void UIPartnerPanel::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("AshColor", AshColor);
    fields.Read("WhiteColor", WhiteColor);
}

// ---- creation, showing, the subscriptions

void UIPartnerPanel::OnInit()
{
    // The result topics are the window's from its creation on; after a
    // "ge_ui_unsubscribe" the window hears none of them again.
    Subscribe(GfxTopics::GeRefreshPartner, [this] { RefreshParnterList(); });
    Subscribe(GfxTopics::GePartnerSelectResult, [this](int result) { HandlerPartnerPlayed(result); });
    Subscribe(GfxTopics::GePartnerUpgradeLevelResult, [this](int result) { HandlerUpgradePartnerLevel(result); });
    Subscribe(GfxTopics::GePartnerUpgradeSkillResult, [this](int result) { HandlerUpagradeSkillStage(result); });
    Subscribe(GfxTopics::GePartnerCompoundResult, [this](int result) { HandlerCompoundPartner(result); });
    // Hooks a button to a member function when the button resolves, and does nothing otherwise.
    // The site and handler are captured by value because the click comes long after this lambda
    // has gone; the call runs inside Guarded under the site's name.
    const auto bind = [this](Ui::WidgetRef<Ui::UIButton>& ref, const char* site, void (UIPartnerPanel::*handler)()) {
        if (Ui::UIButton* button = ref.Resolve(*this))
            button->onClick.Add([this, site, handler] { Guarded(site, [this, handler] { (this->*handler)(); }); });
    };
    bind(btnBiography, "OnBiographyClick", &UIPartnerPanel::OnBiographyClick);
    bind(btnStrengthen, "OnStrengthenClick", &UIPartnerPanel::OnStrengthenClick);
    bind(btnSkillLift, "OnSkillLiftClick", &UIPartnerPanel::OnSkillLiftClick);
    bind(btnPlayed, "OnPlayedClick", &UIPartnerPanel::OnPlayedClick);
    bind(btnClose, "OnClosePanelClick", &UIPartnerPanel::OnClosePanelClick);
    // Sets the list's upgrade tips once at creation; later they are worked out again only after a
    // successful stage-up or compound.
    CheckPartnerTip(Partners::ReadRoleView());
}

// Shows the last selection again, since hiding does not reset it; before any selection the id is
// -1. Passing the current id also means that SetPartnerInfo does not deselect anything in the
// list.
void UIPartnerPanel::OnShow()
{
    SetPartnerInfo(m_SelectedPartnerId);
    RefreshParnterList();
    CheckGuide();
}

void UIPartnerPanel::OnHide()
{
    // The next showing opens on the list.
    if (UIPartnerInfo* info = uiPartnerInfo.Resolve(*this); info && info->GetGameObject().ActiveSelf())
        info->OnCloseButtonClick();
    // The success pop-up ends with the window that showed it.
    StopRoutine(m_IntensityRoutine);
    if (Engine::GameObject* shown = m_IntensityResult.Get())
        Engine::Destroy(shown);
    // Cleared so that ShowIntensityResult loads a new pop-up instead of reusing the destroyed one.
    m_IntensityResult = nullptr;
}

// Nothing to do here: the routine and the pop-up are ended by OnHide, not by dropping the
// subscriptions.
void UIPartnerPanel::OnUnsubscribe() { }

// Raises the panel's guide trigger at each showing until c_PartnerGuide is finished.
// EnableLeftPanel raises the same trigger type for its own two guides.
void UIPartnerPanel::CheckGuide()
{
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    if (!guides.IsGuideFinished(c_PartnerGuide))
        guides.TriggerNewbieGuide(UINewbieGuideTriggerType::T_PartnerPanel, &GetGameObject());
}

void UIPartnerPanel::RefreshParnterList()
{
    if (UIPartnerList* list = uiPartnerList.Resolve(*this))
        list->InitPartnerList();
}

// ---- the left panel

void UIPartnerPanel::SetPartnerInfo(int partnerId)
{
    UIPartnerList* list = uiPartnerList.Resolve(*this);
    // Must run before m_SelectedPartnerId is overwritten, as it needs the old id to clear that
    // item's mark. A refresh of the same partner skips it and keeps the mark.
    if (list && partnerId != m_SelectedPartnerId)
        list->SetPartnerSelected(m_SelectedPartnerId, false);
    const Partners::RoleView view = Partners::ReadRoleView();
    // Without a role or an owned partner the left side is hidden, though the steps below still
    // run.
    EnableLeftPanel(view.HasRole && !view.Owned.empty());
    m_SelectedPartnerId = partnerId;
    // The active id is only taken over when the active partner is the one being shown; otherwise
    // it changes in HandlerPartnerPlayed.
    if (partnerId == view.ActiveId)
        m_ActivePartnerId = partnerId;
    CompareFighting();
    const Partners::PartnerRecord* info = view.Find(partnerId);
    // The id is already stored at this point, but for a partner that the view does not hold the
    // labels keep their former content.
    if (!info)
        return;
    const int level = info->Level;
    Ui::UILabel* offset = lblRankOffset.Resolve(*this);
    // Levels start at 1 and the table at 0, so level 3 reads entry 2. A level outside 1 to
    // c_RankCount leaves the label as it was.
    if (level >= 1 && level <= Partners::c_RankCount && offset) {
        const int value = Partners::c_RankOffset[static_cast<std::size_t>(level - 1)];
        if (value != 0)
            offset->SetText("+" + std::to_string(value));
        // An offset of 0 hides the label rather than showing "+0"; an offset of 2, for example,
        // reads "+2".
        SetShown(offset, value != 0);
    }
    // The bound is checked against RankColor itself, apart from the offset table's, so each index
    // is covered by its own array's size.
    if (level >= 1 && static_cast<std::size_t>(level) <= RankColor.size()) {
        const Engine::Color& color = RankColor[static_cast<std::size_t>(level - 1)];
        if (offset)
            offset->SetColor(color);
        if (Ui::UISprite* sprite = spRankColor.Resolve(*this))
            sprite->SetColor(color);
        if (Ui::UILabel* name = lblPartnerName.Resolve(*this))
            name->SetColor(color);
    }
    // The name and portrait come from the NPC row that LinkId points to. The name is escaped so
    // that characters which look like label markup appear as plain text.
    if (const Data_NpcConfig* npc = NpcConfigProvider::Instance().GetNpcConfigById(info->LinkId)) {
        SetText(lblPartnerName.Resolve(*this), Ui::Markup::Escape(npc->m_Name));
        if (Ui::UISprite* portrait = spPartnerPortrait.Resolve(*this))
            portrait->SetSpriteName(npc->m_Portrait);
    }
    if (const PartnerConfig* row = info->Row())
        SetText(lblPartnerCd.Resolve(*this), Partners::GeneralNumber(row->CoolDown) + "s");
    SetText(lblInheritAttack.Resolve(*this), Partners::Percent(info->InheritAttack(level)));
    SetText(lblInheritDefence.Resolve(*this), Partners::Percent(info->InheritDefence(level)));
    // Every partner's fighting score is 0.
    SetText(lblPartnerFighting.Resolve(*this), "+0");
    // The active partner gets the played marker in place of the button, so it cannot be requested
    // again from here.
    EnablePlayedButton(partnerId != view.ActiveId);
    SetLeftSkillInfo(*info);
    SetLeftAppendAttr(info->AppendAttrId());
    // The pane receives the same view as the left side, so both show one state of the role even if
    // it changes meanwhile.
    if (UIPartnerInfo* pane = uiPartnerInfo.Resolve(*this))
        pane->SetPartnerInfo(*info, view);
    if (Engine::Transform* tip = GetTransform().Find(c_LiftTipPath))
        tip->GetGameObject().SetActive(CheckCanUpgrade(view, partnerId));
}

// Draws the four skill slots from the partner's config row and stage. Without a row the slots stay
// as they were.
void UIPartnerPanel::SetLeftSkillInfo(const Partners::PartnerRecord& info)
{
    const PartnerConfig* row = info.Row();
    if (!row)
        return;
    std::shared_ptr<Engine::SpriteAtlas> atlas;
    // The atlas stays null when the row names none or the resource is not a SpriteAtlas. The icons
    // then keep the atlas they have, and only their sprite names change.
    if (!row->AtlasPath.empty())
        atlas = std::dynamic_pointer_cast<Engine::SpriteAtlas>(ResourceSystem::GetSharedResource(row->AtlasPath, true));
    const std::string* icons[] = {&row->Icon0, &row->Icon1, &row->Icon2, &row->Icon3};
    for (int i = 0; i < c_SkillNumMax; ++i) {
        // The stage counts the unlocked slots from the left: at stage 2, slots 0 and 1 are in
        // WhiteColor without a lock, while 2 and 3 are in AshColor with one.
        const bool unlocked = i < info.Stage;
        if (auto* icon = ChildOf<Ui::UISprite>(*this, c_SkillIcons[i])) {
            if (atlas)
                icon->SetAtlas(atlas);
            icon->SetSpriteName(*icons[i]);
            icon->SetColor(unlocked ? WhiteColor : AshColor);
        }
        SetShown(ChildOf<Ui::UISprite>(*this, c_SkillLocks[i]), !unlocked);
    }
}

void UIPartnerPanel::SetLeftAppendAttr(int appendAttrId)
{
    const std::vector<std::string> texts = UIAppendAttrManager::Instance().GetAppendProperty(appendAttrId);
    for (int i = 0; i < c_AppendAttrNumMax; ++i) {
        auto* label = ChildOf<Ui::UILabel>(*this, c_AppendAttrs[i]);
        if (!label)
            continue;
        const auto at = static_cast<std::size_t>(i);
        // The bounds test comes first, so a short list is never read past its end. With three
        // texts, labels 3 and 4 are hidden; an empty text hides its own label without moving the
        // later ones up, and texts beyond the fifth are not shown.
        const bool shown = at < texts.size() && !texts[at].empty();
        if (shown)
            label->SetText(texts[at]);
        SetShown(label, shown);
    }
}

// Shows or hides the title, info and button groups together. The guide trigger follows only when
// they are shown, as it comes after the early return, and is raised while either of the two guides
// is unfinished.
void UIPartnerPanel::EnableLeftPanel(bool enable)
{
    for (auto* group : {&goLeftButtons, &goLeftInfo, &goLeftTitle})
        if (Engine::Transform* node = group->Resolve(*this))
            node->GetGameObject().SetActive(enable);
    if (!enable)
        return;
    UIBeginnerGuideManager& guides = UIBeginnerGuideManager::Instance();
    if (!guides.IsGuideFinished(c_PlayGuide) || !guides.IsGuideFinished(c_HiddenGuide))
        guides.TriggerNewbieGuide(UINewbieGuideTriggerType::T_PartnerPanel, &GetGameObject());
}

// Swaps between two displays: the button with its labels for a partner that can be played, and the
// spPlayed marker for the one already active. If the button is missing, the marker and labels are
// left alone too.
void UIPartnerPanel::EnablePlayedButton(bool enable)
{
    Ui::UIButton* button = btnPlayed.Resolve(*this);
    if (!button)
        return;
    if (auto* sprite = button->GetGameObject().GetComponent<Ui::UISprite>())
        sprite->SetSpriteName(enable ? c_PlayedButtonSprite : "");
    button->GetGameObject().SetActive(enable);
    // This label is faded through its alpha, unlike the others, so its game object stays active.
    if (Ui::UILabel* under = lblUnderBtnPlayed.Resolve(*this))
        under->SetAlpha(enable ? 1.0f : 0.0f);
    SetShown(lblPlayed.Resolve(*this), enable);
    SetShown(spPlayed.Resolve(*this), !enable);
}

// Hides both comparison widgets whatever the partner, which agrees with the score label's fixed
// "+0".
void UIPartnerPanel::CompareFighting()
{
    SetShown(spFightingCompare.Resolve(*this), false);
    SetShown(lblFightingCompare.Resolve(*this), false);
}

// True when the role holds enough of the partner's stage-up item for the step out of its current
// stage. The cost row is looked up by the current stage, and holding exactly the cost is enough:
// with a cost of 10, 10 items pass and 9 do not. An unknown partner, a missing row or a stage
// above 3 gives false.
bool UIPartnerPanel::CheckCanUpgrade(const Partners::RoleView& view, int partnerId)
{
    const Partners::PartnerRecord* info = view.Find(partnerId);
    if (!info || info->Stage > 3)
        return false;
    const PartnerStageUpConfig* row = PartnerStageUpConfigProvider::Instance().GetDataById(info->Stage);
    return row && view.HeldOf(info->StageUpItemId) >= row->ItemCost;
}

// Works out the tip of each owned partner, not just the selected one. The same test drives the tip
// on the lift button, so the list and the left panel agree when given the same view.
void UIPartnerPanel::CheckPartnerTip(const Partners::RoleView& view)
{
    UIPartnerList* list = uiPartnerList.Resolve(*this);
    if (!list)
        return;
    for (const Partners::PartnerRecord& partner : view.Owned)
        list->SetItemTipActive(partner.Id, CheckCanUpgrade(view, partner.Id));
}

// ---- pages

void UIPartnerPanel::SetButtonHighLight(Ui::UISprite* sprite)
{
    // The old highlight goes off before the new one goes on. In the reverse order, a second click
    // on the same page button would switch its own highlight off again.
    if (Ui::UISprite* last = m_SpPreviorsClick.Get(); last && last->GetGameObject().ActiveSelf())
        last->GetGameObject().SetActive(false);
    SetShown(sprite, true);
    m_SpPreviorsClick = sprite;
}

// The detail pane takes the list's place, so the list is switched off here and comes back in
// OnClosePartnerInfo.
void UIPartnerPanel::OpenPage(Ui::UISprite* highlight, UIPartnerInfoTypeEnum type)
{
    SetButtonHighLight(highlight);
    if (UIPartnerList* list = uiPartnerList.Resolve(*this); list && list->GetGameObject().ActiveSelf())
        list->GetGameObject().SetActive(false);
    if (UIPartnerInfo* info = uiPartnerInfo.Resolve(*this))
        info->ShowPartnerInfoType(type);
}

void UIPartnerPanel::OnBiographyClick() { OpenPage(spBiography.Resolve(*this), UIPartnerInfoTypeEnum::Biography); }

void UIPartnerPanel::OnStrengthenClick() { OpenPage(spStrengthen.Resolve(*this), UIPartnerInfoTypeEnum::Strengthen); }

void UIPartnerPanel::OnSkillLiftClick() { OpenPage(spSkillLift.Resolve(*this), UIPartnerInfoTypeEnum::SkillLift); }

// Undoes OpenPage: the list returns and the page button loses its highlight. The remembered sprite
// is kept, which is harmless to SetButtonHighLight as it tests whether that sprite is still
// active.
void UIPartnerPanel::OnClosePartnerInfo()
{
    if (UIPartnerList* list = uiPartnerList.Resolve(*this))
        list->GetGameObject().SetActive(true);
    if (Ui::UISprite* last = m_SpPreviorsClick.Get())
        last->GetGameObject().SetActive(false);
}

// Only sends the request. The button, the marker and the active id change when the result arrives
// in HandlerPartnerPlayed.
void UIPartnerPanel::OnPlayedClick() { LogicSystem::PublishLogicEvent(LogicTopics::GeSelectPartner, m_SelectedPartnerId); }

void UIPartnerPanel::OnClosePanelClick() { UIManager::Instance().HideWindowByName(c_WindowName); }

// ---- results

void UIPartnerPanel::ShowTip(int textId)
{
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeScreenTipAligned, Dict::Get(textId),
                                              UIScreenTipPosEnum::AlignTop, ScriptRuntime::Vector3());
}

void UIPartnerPanel::RefreshSelected()
{
    // The id is unchanged, so the list keeps its selection while the left side is filled again.
    SetPartnerInfo(m_SelectedPartnerId);
    const Partners::RoleView view = Partners::ReadRoleView();
    UIPartnerList* list = uiPartnerList.Resolve(*this);
    if (const Partners::PartnerRecord* info = view.Find(m_SelectedPartnerId); info && list)
        list->UpdatePartnerInfo(*info, view.ActiveId);
}

// A failure only shows a tip and leaves the display as it was, because nothing was changed when
// the request went out.
void UIPartnerPanel::HandlerPartnerPlayed(int result)
{
    if (result != 0) {
        ShowTip(c_SelectFailedText);
        return;
    }
    EnablePlayedButton(false);
    if (UIPartnerList* list = uiPartnerList.Resolve(*this))
        list->SetPartnerPlayed(m_ActivePartnerId, m_SelectedPartnerId);
    CompareFighting();
    m_ActivePartnerId = m_SelectedPartnerId;
    RefreshParnterList();
}

void UIPartnerPanel::HandlerUpgradePartnerLevel(int result)
{
    // The role carries the level the lobby reported, whatever the code.
    RefreshSelected();
    if (result != 0)
        ShowTip(c_LevelFailedText);
    else
        ShowIntensityResult(true);
}

// Unlike a level result, a failed stage result refreshes nothing. On success both the stage and
// the held items may differ, so the tips of all owned partners are worked out again from a new
// view.
void UIPartnerPanel::HandlerUpagradeSkillStage(int result)
{
    if (result != 0) {
        ShowTip(c_StageFailedText);
        return;
    }
    RefreshSelected();
    CheckPartnerTip(Partners::ReadRoleView());
    UISystemTip::CheckPartner();
}

void UIPartnerPanel::HandlerCompoundPartner(int result)
{
    if (result != 0) {
        ShowTip(c_CompoundFailedText);
        return;
    }
    // The list is set up again first, so the tips below are applied to its refreshed content.
    RefreshParnterList();
    ShowTip(c_CompoundText);
    CheckPartnerTip(Partners::ReadRoleView());
    UISystemTip::CheckPartner();
}

void UIPartnerPanel::ShowIntensityResult(bool successed)
{
    if (!successed)
        return;
    // One pop-up at a time: a success while it shows starts its time again.
    Engine::GameObject* shown = m_IntensityResult.Get();
    // A pop-up still on show is reused, and a new one is loaded only when there is none.
    if (shown)
        shown->SetActive(true);
    else
        shown = UIManager::Instance().LoadWindowByName(c_SuccessWindow, Ui::UICamera::MainCamera());
    m_IntensityResult = shown;
    if (!shown)
        return;
    // The earlier timer must end before a new one starts. With successes at 0 and 3 seconds, the
    // pop-up closes at 7; left running, the first timer would close it at 4.
    StopRoutine(m_IntensityRoutine);
    // The lambda captures nothing and takes the panel as a parameter. The closure is a temporary
    // that is gone before the wait ends, so captures would dangle, whereas the reference parameter
    // is kept in the coroutine's frame.
    m_IntensityRoutine = StartRoutine([](UIPartnerPanel& self) -> Engine::Routine {
        co_await Engine::Wait::Seconds{c_IntensityShowSeconds};
        self.Guarded("ShowIntensityResult", [&self] {
            if (Engine::GameObject* object = self.m_IntensityResult.Get())
                Engine::Destroy(object);
            self.m_IntensityResult = nullptr;
        });
    }(*this));
}
