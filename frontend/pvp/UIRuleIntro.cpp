/*
 * Fills the rules window from the text dictionary and lays its blocks out by rank. ShowIntro is
 * the entry: it runs Start if that has not happened yet, then passes one rank through the four
 * Update methods. Start must come first, as it records the template positions that UpdatePosition
 * measures from. OnStart and ShowIntro may come in either order, and hasStart keeps the second
 * from repeating the work.
 */
#include "frontend/pvp/UIRuleIntro.h"

#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Common/DataTable/Text/Dict.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// A backslash followed by the letter n, as the table holds it, is a line break.
std::string WithLineBreaks(std::string text)
{
    // The result is never longer than the input, since two characters become one. A backslash at
    // the very end, or before another letter, is copied as it stands: the characters a, backslash,
    // n, b come out as a, a line break and b.
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

}

std::span<const WidgetPath> UIRuleIntro::WidgetPaths() const
{
    using W = UIRuleIntro;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::goTxtRule>("TxtRule", O, "goTxtRule"),
        Widget<&W::lblRule>("TxtRule/Rule", O, "lblRule"),
        Widget<&W::lblRankTxt>("RankTxt", O, "lblRankTxt"),
        Widget<&W::lblMyRank>("MyRank", O, "lblMyRank"),
        Widget<&W::goCurrentAward>("CurrentAward", O, "goCurrentAward"),
        Widget<&W::lblCurrTxt>("CurrentAward/Txt", O, "lblCurrTxt"),
        Widget<&W::lblCurrDiamond>("CurrentAward/Diamond", O, "lblCurrDiamond"),
        Widget<&W::lblCurrGold>("CurrentAward/Gold", O, "lblCurrGold"),
        Widget<&W::goAwardRule>("AwardRule", O, "goAwardRule"),
        Widget<&W::goAwardParent>("AwardRule/Grid", O, "goAwardParent"),
        Widget<&W::goRuleAwardItem>("AwardRuleItem", O, "goRuleAwardItem"),
        Widget<&W::btnClose>("Close", O),
    };
    return s_Widgets;
}

void UIRuleIntro::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("ShowIntro", &UIRuleIntro::ShowIntro);
    methods.Add("OnClickClose", &UIRuleIntro::OnClickClose);
}

void UIRuleIntro::ReadWindowFields(Engine::FieldReader& fields) { fields.Read("yChange", yChange); }

void UIRuleIntro::OnInit()
{
    if (Ui::UIButton* close = btnClose.Resolve(*this))
        close->onClick.Add([this] { Guarded("OnClickClose", [this] { OnClickClose(); }); });
}

void UIRuleIntro::OnStart()
{
    if (!hasStart)
        Guarded("Start", [this] { Start(); });
}

void UIRuleIntro::Start()
{
    // The positions are read once, before UpdatePosition first moves the blocks; read again later,
    // a raised place would be taken for the template one.
    if (!m_PositionsTaken) {
        if (Engine::Transform* block = goTxtRule.Resolve(*this))
            defaultTxtRuleVec = block->LocalPosition();
        if (Engine::Transform* block = goAwardRule.Resolve(*this))
            defaultAwardRuleVec = block->LocalPosition();
        m_PositionsTaken = true;
    }
    if (Ui::UILabel* rule = lblRule.Resolve(*this))
        rule->SetText(WithLineBreaks(Dict::Get(c_RuleText)));
    // Set last, so a Start cut short by an exception is run again by the next caller, while
    // positions already taken are kept.
    hasStart = true;
}

void UIRuleIntro::ShowIntro()
{
    if (!LobbyClient::Instance().HasCurrentRole())
        return;
    if (!hasStart)
        Start();
    // The arena standing has no source yet: the window shows rank 0.
    constexpr int rank = 0;
    UpdateLabel(rank);
    UpdatePosition(rank);
    UpdateCurrentAward(rank);
    UpdateAwardRule(rank);
}

void UIRuleIntro::UpdateLabel(int rank)
{
    Ui::UILabel* myRank = lblMyRank.Resolve(*this);
    if (!myRank)
        return;
    Ui::UILabel* caption = lblRankTxt.Resolve(*this);
    if (caption)
        caption->SetText(Dict::Get(rank == -1 ? c_NoRankCaption : c_RankCaption));
    myRank->SetText(rank == -1 ? std::string() : std::to_string(rank));
}

// The offset is added to the stored template place, not to the present one, so repeated calls do
// not add up. A template y of -100 with yChange 88 gives -12 without a rank and -100 again with
// one.
void UIRuleIntro::UpdatePosition(int rank)
{
    const float rise = rank == -1 ? yChange : 0.0f;
    if (Engine::Transform* award = goCurrentAward.Resolve(*this))
        award->GetGameObject().SetActive(rank != -1);
    if (Engine::Transform* block = goTxtRule.Resolve(*this))
        block->SetLocalPosition({defaultTxtRuleVec.x, defaultTxtRuleVec.y + rise, defaultTxtRuleVec.z});
    if (Engine::Transform* block = goAwardRule.Resolve(*this))
        block->SetLocalPosition({defaultAwardRuleVec.x, defaultAwardRuleVec.y + rise, defaultAwardRuleVec.z});
}

void UIRuleIntro::UpdateCurrentAward(int rank)
{
    Ui::UILabel* text = lblCurrTxt.Resolve(*this);
    if (rank == -1 || !text)
        return;
    text->SetText(Dict::Format(c_CurrentAwardText, std::string()));
}

void UIRuleIntro::UpdateAwardRule(int rank)
{
    (void)rank;
    Ui::UIGrid* grid = goAwardParent.Resolve(*this);
    if (!goRuleAwardItem.Resolve(*this) || !grid)
        return;
    Engine::Transform& parent = grid->GetGameObject().GetTransform();
    // The loop relies on DestroyNow taking the child away at once: it ends only when ChildCount
    // falls to 0.
    while (parent.ChildCount() > 0)
        Engine::DestroyNow(&parent.GetChild(parent.ChildCount() - 1)->GetGameObject());
    grid->SetSorting(Ui::UIGrid::Sorting::Alphabetic);
    grid->SetRepositionNow(true);
}

void UIRuleIntro::OnClickClose() { UIManager::Instance().HideWindowByName(c_WindowName); }
