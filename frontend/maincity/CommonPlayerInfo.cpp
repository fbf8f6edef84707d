/*
 * Keeps the bar in step with the current role along two paths. OnFrame polls: SetPlayerInfo
 * compares a fresh copy of the role's values with m_View and writes the differences. The fight
 * value follows its event instead: UpdateFightValue sets the start, StartCount the target and
 * step, and OnFrame then feeds elapsed time to StepCount until FinishCount ends the count.
 * oldFightValue links one count to the next, and isValueChangeComplete tells whether one is
 * running.
 */
#include "frontend/maincity/CommonPlayerInfo.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/toolkitui/PlayerInfoBar.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

using PlayerInfoBar::RoleFightScore;

// Decimal text of a number into a small buffer: no allocation for the
// values a bar shows.
struct Decimal {
    // The longest 32-bit int, -2147483648, takes 11 characters, so to_chars has room here. No
    // terminating zero is written; Size marks the end.
    char Text[16];
    std::size_t Size;
    explicit Decimal(int value)
    {
        const auto result = std::to_chars(Text, Text + sizeof(Text), value);
        Size = static_cast<std::size_t>(result.ptr - Text);
    }
    // Points into this object: copy the text before the Decimal goes, as the callers do by
    // building a std::string in the same expression.
    std::string_view View() const { return {Text, Size}; }
};

}

// Copies the template fields and widget references only. The count, the shown values and the VIP
// label start at their defaults, so a copy writes its role labels anew on its first frame with a
// role.
CommonPlayerInfo::CommonPlayerInfo(const CommonPlayerInfo& other)
    : WindowBase(other)
    , experienceBarBegin(other.experienceBarBegin)
    , experienceBarRate(other.experienceBarRate)
    , fightChangeDuration(other.fightChangeDuration)
    , level(other.level)
    , NickName(other.NickName)
    , FightingValue(other.FightingValue)
    , lblStamina(other.lblStamina)
    , lblVigor(other.lblVigor)
    , lblMoney(other.lblMoney)
    , lblDiamond(other.lblDiamond)
    , portrait(other.portrait)
    , portraitButton(other.portraitButton)
    , progressBar02(other.progressBar02)
    , btnStamina(other.btnStamina)
    , btnVigor(other.btnVigor)
    , btnMoney(other.btnMoney)
{ }

// The portrait sprite and its button sit on one object, hence the repeated path. All entries are
// Optional, so users of these references have to cope with a null from Resolve.
std::span<const WidgetPath> CommonPlayerInfo::WidgetPaths() const
{
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&CommonPlayerInfo::portrait>("UIAnchor-TopLeft/top/portrait", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::portraitButton>("UIAnchor-TopLeft/top/portrait", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::NickName>("UIAnchor-TopLeft/top/NickName", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::level>("UIAnchor-TopLeft/top/level", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::FightingValue>("UIAnchor-TopLeft/top/FightingValue", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::progressBar02>("UIAnchor-TopLeft/top/progressBar/progressBar02",
                                                 WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::lblStamina>("UIAnchor-Top/Stamina/lblStamina", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::btnStamina>("UIAnchor-Top/Stamina/Button", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::lblVigor>("UIAnchor-Top/Vigor/lblVigor", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::btnVigor>("UIAnchor-Top/Vigor/Button", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::lblMoney>("UIAnchor-Top/Money/lblMoney", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::btnMoney>("UIAnchor-Top/Money/Button", WidgetNeed::Optional),
        Widget<&CommonPlayerInfo::lblDiamond>("UIAnchor-Top/Diamond/lblDiamond", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void CommonPlayerInfo::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("experienceBarBegin", experienceBarBegin);
    fields.Read("experienceBarRate", experienceBarRate);
    fields.Read("fightChangeDuration", fightChangeDuration);
}

// The handler keeps the window pointer, not a copy of its text, so pass a literal or another
// string that outlives the button.
void CommonPlayerInfo::Wire(Ui::WidgetRef<Ui::UIButton>& button, const char* window)
{
    if (Ui::UIButton* widget = button.Resolve(*this))
        widget->onClick.Add(
            [this, window] { Guarded(window, [window] { UIManager::Instance().ShowWindowByName(window); }); });
}

void CommonPlayerInfo::OnInit()
{
    int heroId = 0;
    if (LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { heroId = role.m_HeroId; }))
        if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId))
            SetPortrait(hero->m_Portrait);
    if (Ui::UILabel* diamond = lblDiamond.Resolve(*this))
        if (Engine::Transform* group = diamond->GetTransform().Parent())
            group->GetGameObject().SetActive(false);
    Wire(btnStamina, "TiliBuy");
    Wire(btnVigor, "GoldBuy");
    Wire(btnMoney, "NewRechargeUI");
    // The VIP icon: found once, lowered once; its label follows the role.
    if (Engine::Transform* vip = GetTransform().Find(c_VipPath)) {
        const Engine::Vector3 at = vip->LocalPosition();
        vip->SetLocalPosition({at.x, -1.0f, at.z});
        m_VipLabel = vip->GetGameObject().GetComponent<Ui::UILabel>();
    }
    SubscribeWhileShown(GfxTopics::GeUiFightvaluechange, [this] { UpdateFightValue(); });
}

// Shows the score at once, without a count, and makes it the start of the next one; a change
// missed while hidden is not counted through.
void CommonPlayerInfo::OnShow()
{
    int score = 0;
    if (FightingValue.Resolve(*this) && RoleFightScore(score)) {
        oldFightValue = score;
        ShowFight(score);
    }
}

void CommonPlayerInfo::OnHide()
{
    // The count is the bar's own routine: it ends with the showing, and so
    // do the subscriptions (made again on the next showing).
    DropSubscriptions();
    isValueChangeComplete = true;
}

void CommonPlayerInfo::OnFrame()
{
    SetPlayerInfo();
    if (isValueChangeComplete)
        return;
    // Whole steps are taken out of the gathered time and the rest is kept: a frame of 0.035 s
    // takes three steps and leaves 0.005 s for the next one.
    m_StepTime += Engine::Time::DeltaTime();
    // A small allowance, so that frames of exactly 0.01 s step once each.
    constexpr float c_Allowance = 1e-5f;
    while (!isValueChangeComplete && m_StepTime + c_Allowance >= c_StepSeconds) {
        m_StepTime -= c_StepSeconds;
        StepCount();
    }
}

void CommonPlayerInfo::Write(Ui::UILabel* label, const std::string& text)
{
    if (!label)
        return;
    label->SetText(text);
    ++m_LabelWrites;
}

// The role's values are copied out inside ReadRole and the labels written after it returns.
// Without a role the labels keep their text.
void CommonPlayerInfo::SetPlayerInfo()
{
    RoleView view;
    bool nicknameChanged = false;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        PlayerInfoBar::ReadCounts(role, view);
        // Compared in place: an unchanged name copies nothing.
        if (!m_NicknameShown || role.m_Nickname != m_Nickname) {
            m_Nickname = role.m_Nickname;
            nicknameChanged = true;
        }
    });
    if (!hasRole)
        return;
    // Before the first pass m_View holds only defaults, so a real value equal to one of them would
    // never be written without this.
    const bool all = !m_HasShown;
    if (all || view.Level != m_View.Level || view.Exp != m_View.Exp)
        UpdateEx(view.Level, view.Exp);
    if (nicknameChanged) {
        m_NicknameShown = true;
        // Another player's eyes see this name: its markup prints as text.
        Write(NickName.Resolve(*this), Ui::Markup::Escape(m_Nickname));
    }
    if (all || view.Level != m_View.Level)
        Write(level.Resolve(*this), "Lv." + std::string(Decimal(view.Level).View()));
    if (all || view.Stamina != m_View.Stamina || view.StaminaMax != m_View.StaminaMax)
        Write(lblStamina.Resolve(*this),
              std::string(Decimal(view.Stamina).View()) + "/" + std::string(Decimal(view.StaminaMax).View()));
    if (all || view.Money != m_View.Money)
        Write(lblVigor.Resolve(*this), std::string(Decimal(view.Money).View()));
    if (all || view.Gold != m_View.Gold) {
        const std::string gold(Decimal(view.Gold).View());
        Write(lblMoney.Resolve(*this), gold);
        Write(lblDiamond.Resolve(*this), gold);
    }
    if (all || view.Vip != m_View.Vip)
        Write(m_VipLabel.Get(), std::string(Decimal(view.Vip).View()));
    // Replaced last, because the comparisons above need the old values.
    m_View = view;
    m_HasShown = true;
}

void CommonPlayerInfo::SetPortrait(const std::string& name)
{
    PlayerInfoBar::SetPortrait(portrait.Resolve(*this), portraitButton.Resolve(*this), name);
}

// The fill is |begin| + |rate| x (exp - previous) / span. With begin 0.1, rate 0.8, previous 100,
// span 200 and exp 150 that is 0.1 + 0.8 x 0.25 = 0.3. A span of 0 leaves the bar as it was.
void CommonPlayerInfo::UpdateEx(int playerLevel, int exp)
{
    int previous = 0;
    int span = 0;
    PlayerInfoBar::LevelExp(playerLevel, previous, span);
    if (span == 0)
        return;
    Ui::UISprite* fill = progressBar02.Resolve(*this);
    if (!fill)
        return;
    const double fraction = static_cast<double>(exp - previous) / static_cast<double>(span);
    fill->SetFillAmount(static_cast<float>(std::fabs(experienceBarBegin) + std::fabs(experienceBarRate) * fraction));
}

void CommonPlayerInfo::ShowFight(int value)
{
    // m_FightShown lets a first value of 0 through, which equals the initial m_ShownFight.
    if (m_FightShown && value == m_ShownFight)
        return;
    m_FightShown = true;
    m_ShownFight = value;
    Write(FightingValue.Resolve(*this), std::string(Decimal(value).View()));
}

void CommonPlayerInfo::UpdateFightValue()
{
    int score = 0;
    if (!RoleFightScore(score))
        return;
    if (!isValueChangeComplete)
        ShowFight(oldFightValue);
    // Cleared before StartCount, which sets it again when the count ends at once or there is no
    // role.
    isValueChangeComplete = false;
    m_Start = oldFightValue;
    StartCount();
    // Moved on only after m_Start has taken the old value; a change during the count then finds
    // this count's target here.
    oldFightValue = score;
}

void CommonPlayerInfo::StartCount()
{
    if (!RoleFightScore(m_Target)) {
        isValueChangeComplete = true;
        return;
    }
    m_Shown = m_Start;
    // A duration of 0 or less finishes at once.
    if (!(fightChangeDuration > 0.0f)) {
        FinishCount();
        return;
    }
    // From 1000 to 1500 in 0.5 s: 500 x 0.01 / 0.5 = 10 a step. Fractions are cut off, so a count
    // can outlast the duration: a difference of 99 gives 1.98, hence 1 a step and about 1 s. The
    // subtraction is done in double because that of two ints can overflow.
    const double step = std::abs(static_cast<double>(m_Target) - m_Start) * 0.01 / fightChangeDuration;
    m_Step = step < 1.0 ? 1 : static_cast<int>(step);
    m_StepTime = 0.0f;
    // The first step is at once; the next ones follow every 0.01 s.
    StepCount();
}

// Counts in either direction. With 1490 shown, target 1500 and step 10, the sum is no longer below
// the target, so FinishCount ends the count; an equal start and target get there without a step.
void CommonPlayerInfo::StepCount()
{
    if (m_Shown < m_Target) {
        m_Shown += m_Step;
        if (m_Shown < m_Target) {
            ShowFight(m_Shown);
            return;
        }
    } else if (m_Shown > m_Target) {
        m_Shown -= m_Step;
        if (m_Shown > m_Target) {
            ShowFight(m_Shown);
            return;
        }
    }
    FinishCount();
}

void CommonPlayerInfo::FinishCount()
{
    // Never a value past the target: the last step shows the target itself.
    ShowFight(m_Target);
    isValueChangeComplete = true;
}
