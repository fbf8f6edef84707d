/*
 * Keeps a hero's panel in step with the game by polling: SetUserInfo stores a user record, and
 * each frame Refresh uses its actor id to fetch the live state and its level and hero id for the
 * label and portrait. Records arriving on the topic only replace the stored one, so their effect
 * shows at the next Refresh. The field layout is a separate path that moves and shows nodes at
 * places read by ReadWindowFields, which therefore has to run before OpenFieldUI. Widgets are
 * optional throughout, so each step skips a node that does not resolve.
 */
#include "frontend/hud/HeroPanel.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string_view>

#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/TweenAlpha.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIMarkup.h"

// ---- HeroPanel

namespace {

// Copies the name out of the row, so the result does not depend on the row afterwards. A missing
// row gives an empty optional, which Refresh takes as "ask again next frame".
std::optional<std::string> TablePortrait(int heroId)
{
    const Data_PlayerConfig* row = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId);
    return row ? std::optional<std::string>(row->m_Portrait) : std::nullopt;
}

// One pointer shared by all panels; it is never null, because the setter turns null into
// TablePortrait, so Refresh calls it unchecked.
HeroPanel::PortraitLookup s_Portrait = &TablePortrait;

}

void HeroPanel::SetPortraitLookupForTests(PortraitLookup lookup) { s_Portrait = lookup ? lookup : &TablePortrait; }

// Copies the widget references and the serialized settings only. The user record, the last level,
// the portrait flag and the write count start at their defaults, so a copy shows no hero until
// SetUserInfo and then writes its own level and portrait. A new field that a copy should inherit
// has to be added to this list by hand.
HeroPanel::HeroPanel(const HeroPanel& other)
    : WindowBase(other)
    , HeroView(other.HeroView)
    , heroViewBg(other.heroViewBg)
    , spHeroPortrait(other.spHeroPortrait)
    , hpProgressBar(other.hpProgressBar)
    , mpProgressBar(other.mpProgressBar)
    , lblLevel(other.lblLevel)
    , lblHp(other.lblHp)
    , lblMp(other.lblMp)
    , btnQuit(other.btnQuit)
    , monsterHpBar(other.monsterHpBar)
    , bossHpBar(other.bossHpBar)
    , playerHpBarBorder(other.playerHpBarBorder)
    , playerMpBarBorder(other.playerMpBarBorder)
    , chainBeat(other.chainBeat)
    , expBar(other.expBar)
    , fightValue(other.fightValue)
    , TaskGuid(other.TaskGuid)
    , chat(other.chat)
    , miniMap(other.miniMap)
    , nickName(other.nickName)
    , panelType(other.panelType)
    , monsterHpBarFieldPos(other.monsterHpBarFieldPos)
    , bossHpBarFieldPos(other.bossHpBarFieldPos)
    , playerHpBarBorderFieldPos(other.playerHpBarBorderFieldPos)
    , playerHpBarFieldPos(other.playerHpBarFieldPos)
    , playerMpBarBorderFieldPos(other.playerMpBarBorderFieldPos)
    , playerMpBarFieldPos(other.playerMpBarFieldPos)
    , chainBeatFieldPos(other.chainBeatFieldPos)
{ }

std::span<const WidgetPath> HeroPanel::WidgetPaths() const
{
    // The order matters: CoreWidgetPaths takes the first c_CoreRows (9) rows, HeroView to Quit. A
    // row added or removed among those needs the constant changed with it; field layout rows go
    // after them.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&HeroPanel::HeroView>("HeroView", WidgetNeed::Optional, "HeroView"),
        Widget<&HeroPanel::heroViewBg>("HeroView/HeroView-Bg", WidgetNeed::Optional),
        Widget<&HeroPanel::spHeroPortrait>("HeroView/Portrait", WidgetNeed::Optional, "spHeroPortrait"),
        Widget<&HeroPanel::hpProgressBar>("HpBar", WidgetNeed::Optional, "hpProgressBar"),
        Widget<&HeroPanel::mpProgressBar>("MpBar", WidgetNeed::Optional, "mpProgressBar"),
        Widget<&HeroPanel::lblLevel>("HeroView/Level", WidgetNeed::Optional, "lblLevel"),
        Widget<&HeroPanel::lblHp>("HpBar/Label", WidgetNeed::Optional, "lblHp"),
        Widget<&HeroPanel::lblMp>("MpBar/Label", WidgetNeed::Optional, "lblMp"),
        Widget<&HeroPanel::btnQuit>("Quit", WidgetNeed::Optional, "btnQuit"),
        // The field layout's, on "FightUI".
        Widget<&HeroPanel::monsterHpBar>("MonsterHpBar", WidgetNeed::Optional, "monsterHpBar"),
        Widget<&HeroPanel::bossHpBar>("BossHpBar", WidgetNeed::Optional, "bossHpBar"),
        Widget<&HeroPanel::playerHpBarBorder>("HpBarBorder", WidgetNeed::Optional, "playerHpBarBorder"),
        Widget<&HeroPanel::playerMpBarBorder>("MpBarBorder", WidgetNeed::Optional, "playerMpBarBorder"),
        Widget<&HeroPanel::chainBeat>("ChainBeat", WidgetNeed::Optional, "chainBeat"),
        Widget<&HeroPanel::expBar>("ExpBar", WidgetNeed::Optional, "expBar"),
        Widget<&HeroPanel::fightValue>("FightValue", WidgetNeed::Optional, "fightValue"),
        Widget<&HeroPanel::TaskGuid>("TaskGuid", WidgetNeed::Optional, "TaskGuid"),
        Widget<&HeroPanel::chat>("Chat", WidgetNeed::Optional, "chat"),
        Widget<&HeroPanel::miniMap>("MiniMap", WidgetNeed::Optional, "miniMap"),
        Widget<&HeroPanel::nickName>("NickName", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void HeroPanel::ReadWindowFields(Engine::FieldReader& fields)
{
    // Starts from the current value, so an absent field changes nothing. Only 1 selects Enemy; any
    // other number, such as 2, gives MySelf.
    int type = static_cast<int>(panelType);
    if (fields.Read("panelType", type))
        panelType = type == 1 ? PanelType::Enemy : PanelType::MySelf;
    fields.Read("monsterHpBarFieldPos", monsterHpBarFieldPos);
    fields.Read("bossHpBarFieldPos", bossHpBarFieldPos);
    fields.Read("playerHpBarBorderFieldPos", playerHpBarBorderFieldPos);
    fields.Read("playerHpBarFieldPos", playerHpBarFieldPos);
    fields.Read("playerMpBarBorderFieldPos", playerMpBarBorderFieldPos);
    fields.Read("playerMpBarFieldPos", playerMpBarFieldPos);
    fields.Read("chainBeatFieldPos", chainBeatFieldPos);
}

void HeroPanel::OnInit()
{
    Subscribe(GfxTopics::GeUpdateGfxuserinfo, [this](const GfxUserInfo& info) { UpdateGfxUserinfo(info); });
}

void HeroPanel::UpdateGfxUserinfo(const GfxUserInfo& userinfo)
{
    // The whole record is replaced, actor id included, so the next Refresh may read another
    // actor's state. A changed level is then written, but a portrait already set stays, since
    // m_IsInitialized is not cleared here. A panel without a record ignores the topic; its first
    // one has to come through SetUserInfo.
    if (m_GfxUserInfo && m_GfxUserInfo->m_Nick == userinfo.m_Nick)
        m_GfxUserInfo = userinfo;
}

void HeroPanel::SetNodeActive(Engine::Transform* node, bool active)
{
    if (node)
        node->GetGameObject().SetActive(active);
}

void HeroPanel::MoveTo(Engine::Transform* node, const Engine::Vector3& position)
{
    if (node)
        node->SetLocalPosition(position);
}

void HeroPanel::SetActive(bool active)
{
    // The value labels sit below the bars and go with them. The quit button has its own switch in
    // SetExitActive.
    SetNodeActive(HeroView.Resolve(*this), active);
    if (Ui::UIProgressBar* bar = hpProgressBar.Resolve(*this))
        bar->GetGameObject().SetActive(active);
    if (Ui::UIProgressBar* bar = mpProgressBar.Resolve(*this))
        bar->GetGameObject().SetActive(active);
}

void HeroPanel::SetExitActive(bool vis) { SetNodeActive(btnQuit.Resolve(*this), vis); }

void HeroPanel::OpenFieldUI()
{
    // The calls only place and show nodes, with fixed targets, so running this twice gives the
    // same layout. The quit button is not part of it; LayoutQuitBtn places that.
    MonsterHpBarToField();
    PlayerHpBarToField();
    ChainBeatToField();
    SetHeadChange(true);
    SetTaskGuidActive(true);
    SetChatActive(true);
    SetMiniMapActive(true);
}

void HeroPanel::MonsterHpBarToField()
{
    // Both bars' tweens keep their x and z and run at the monster bar's
    // field height.
    auto place = [this](Engine::Transform* node, const Engine::Vector3& position) {
        if (!node)
            return;
        node->SetLocalPosition(position);
        // Placing the node is not enough: a tween still holding its old end points would carry the
        // bar back to the old height when it plays. With a field height of 300, a run from (-100,
        // 0, 0) to (0, 0, 0) becomes (-100, 300, 0) to (0, 300, 0).
        if (auto* tween = node->GetGameObject().GetComponent<Ui::TweenPosition>()) {
            Engine::Vector3 from = tween->From();
            Engine::Vector3 to = tween->To();
            from.y = monsterHpBarFieldPos.y;
            to.y = monsterHpBarFieldPos.y;
            tween->SetFrom(from);
            tween->SetTo(to);
        }
    };
    place(monsterHpBar.Resolve(*this), monsterHpBarFieldPos);
    place(bossHpBar.Resolve(*this), bossHpBarFieldPos);
}

void HeroPanel::PlayerHpBarToField()
{
    // Border and bar are separate nodes below the panel, so each needs its own move to stay lined
    // up.
    MoveTo(playerHpBarBorder.Resolve(*this), playerHpBarBorderFieldPos);
    if (Ui::UIProgressBar* bar = hpProgressBar.Resolve(*this))
        MoveTo(&bar->GetTransform(), playerHpBarFieldPos);
    MoveTo(playerMpBarBorder.Resolve(*this), playerMpBarBorderFieldPos);
    if (Ui::UIProgressBar* bar = mpProgressBar.Resolve(*this))
        MoveTo(&bar->GetTransform(), playerMpBarFieldPos);
}

void HeroPanel::ChainBeatToField() { MoveTo(chainBeat.Resolve(*this), chainBeatFieldPos); }

void HeroPanel::SetHeadChange(bool isField)
{
    SetNodeActive(expBar.Resolve(*this), isField);
    SetNodeActive(fightValue.Resolve(*this), isField);
    // Works opposite to the two nodes above, and switches off the sprite alone, so the
    // background's object stays active.
    if (Ui::UISprite* bg = heroViewBg.Resolve(*this))
        bg->SetEnabled(!isField);
}

void HeroPanel::SetTaskGuidActive(bool isField) { SetNodeActive(TaskGuid.Resolve(*this), isField); }
void HeroPanel::SetChatActive(bool isField) { SetNodeActive(chat.Resolve(*this), isField); }
void HeroPanel::SetMiniMapActive(bool isField) { SetNodeActive(miniMap.Resolve(*this), isField); }
void HeroPanel::LayoutQuitBtn() { MoveTo(btnQuit.Resolve(*this), c_QuitPos); }

void HeroPanel::SetHeroNickName(const std::string& name)
{
    if (Ui::UILabel* label = nickName.Resolve(*this))
        label->SetText(Ui::Markup::Escape(name));
}

// Lets the red fill trail the bar after a loss, at half a bar per second: from 1.0 down to a bar
// at 0.4 takes 1.2 s. The caller supplies the elapsed time and calls it each step.
void HeroPanel::CastAnimation(Engine::Transform* father, float deltaTime)
{
    if (!father)
        return;
    auto* bar = father->GetGameObject().GetComponent<Ui::UIProgressBar>();
    Engine::Transform* red = father->Find("Sprite(red)");
    auto* fill = red ? red->GetGameObject().GetComponent<Ui::UISprite>() : nullptr;
    if (!bar || !fill)
        return;
    // A fill at or below the bar is set level with it at once, which covers both a heal and the
    // last step down. With the bar at 0.4, a fill of 0.42 and a step of 0.1 s gives 0.37, and the
    // next call puts it at 0.4.
    if (fill->FillAmount() <= bar->Value()) {
        if (fill->FillAmount() != bar->Value())
            fill->SetFillAmount(bar->Value());
    } else
        fill->SetFillAmount(fill->FillAmount() - 0.5f * deltaTime);
}

void HeroPanel::UpdateBar(Ui::UIProgressBar* bar, Ui::UILabel* label, int curValue, int maxValue)
{
    // Keeps the last good reading on a negative value or a maximum below 1, and rules out a
    // division by zero.
    if (curValue < 0 || maxValue < 1)
        return;
    // 50 of 200 gives 0.25 for the bar and "50/200" for the label.
    const float value = static_cast<float>(curValue) / static_cast<float>(maxValue);
    if (bar && bar->Value() != value)
        bar->SetValue(value);
    if (label) {
        // Written only when it reads otherwise, so that a steady bar costs
        // no text.
        char text[32];
        const int length = std::snprintf(text, sizeof(text), "%d/%d", curValue, maxValue);
        if (length > 0 && label->Text() != std::string_view(text, static_cast<std::size_t>(length)))
            label->SetText(std::string(text, static_cast<std::size_t>(length)));
    }
}

void HeroPanel::Refresh()
{
    if (!m_GfxUserInfo)
        return;
    // The shared pointer keeps the state record alive until this refresh ends, even if its owner
    // lets go of it meanwhile.
    const std::shared_ptr<SharedGameObjectInfo> shared =
        GfxSystem::Instance().Objects().GetSharedGameObjectInfo(m_GfxUserInfo->m_ActorId);
    if (!shared)
        return;
    // Cuts toward zero, so 99.9 shows as 99 and 0.9 as 0. A maximum of 0.8 becomes 0, and
    // UpdateBar then leaves the bar as it was.
    const auto whole = [](float value) { return static_cast<int>(std::trunc(value)); };
    UpdateBar(hpProgressBar.Resolve(*this), lblHp.Resolve(*this), whole(shared->Blood.load()),
              whole(shared->MaxBlood.load()));
    UpdateBar(mpProgressBar.Resolve(*this), lblMp.Resolve(*this), whole(shared->Energy.load()),
              whole(shared->MaxEnergy.load()));
    // preLevel starts at -1, so a first level of 1 is written. It is updated even when the label
    // does not resolve, so that level is not tried again.
    if (m_GfxUserInfo->m_Level != preLevel) {
        if (Ui::UILabel* label = lblLevel.Resolve(*this)) {
            label->SetText(std::to_string(m_GfxUserInfo->m_Level));
            ++m_LevelWrites;
        }
        preLevel = m_GfxUserInfo->m_Level;
    }
    if (!m_IsInitialized) {
        if (const std::optional<std::string> portrait = s_Portrait(m_GfxUserInfo->m_HeroId)) {
            // Set once the row is found, before the sprite is looked up: a missing row is asked
            // for again each frame, a missing sprite is not.
            m_IsInitialized = true;
            if (Ui::UISprite* sprite = spHeroPortrait.Resolve(*this)) {
                sprite->SetSpriteName(*portrait);
                // The button holds its own sprite name for the normal state, so it gets the same
                // one; otherwise a change of button state could bring the old portrait back.
                if (auto* button = sprite->GetGameObject().GetComponent<Ui::UIButton>())
                    button->SetNormalSprite(*portrait);
            }
        }
    }
}

void HeroPanel::OnFrame() { Refresh(); }

// ---- HeroChange
