// The arena window: its templates; the opponents page at every opening;
// the partners page with one storage slot per partner (none, a lost one);
// setting slots opening at levels 1, 10 and 20; the lineup moved by slot
// clicks with the floored total; button 0 and the group index; the result
// topics' tips and connect hints; the stand-in arena service's answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "ArenaTestSupport.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Ui/UIButton.h"
#include "frontend/pvp/NullArenaService.h"
#include "frontend/pvp/Ranking.h"
#include "frontend/pvp/UIArenaPlayer.h"
#include "frontend/pvp/UIPartnerPvpPanel.h"
#include "frontend/pvp/UIPartnerSlot.h"

namespace FrontendTests {
namespace {

using Right = UIPartnerPvpRightInfo;

// Adds the reading helpers for the lineup to the arena fixture. They go through the panel's right
// side and return plain vectors, so a test can compare the whole lineup at once and see a wrong
// slot by its position.
class ArenaWindowTest : public ArenaFixture {
protected:
    // A failed EXPECT here does not stop the calling test, so tests that use the pointer assert it
    // again.
    UIPartnerPvpPanel* Open()
    {
        UIPartnerPvpPanel* window = ShowArena<UIPartnerPvpPanel>(UIPartnerPvpPanel::c_WindowName);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Calls the button's handler directly, without pointer input or a frame. The ASSERT leaves
    // this helper alone, not the test that called it.
    static void Click(Engine::Component& target)
    {
        auto* button = target.GetGameObject().GetComponent<Ui::UIButton>();
        ASSERT_NE(button, nullptr);
        button->OnClick();
    }
    // Partner ids by slot position, with -1 for a slot that holds nobody. {1, -1, 3} means the
    // middle slot is free.
    static std::vector<int> SettingIds(Right& right)
    {
        std::vector<int> ids;
        for (int i = 0; i < Right::c_PartnersNumInPvp; ++i)
            ids.push_back(right.SettingSlot(i)->GetPartnerId());
        return ids;
    }
    // One flag per storage slot in storage order, true while that slot's partner is in the lineup.
    // The positions are those of TryGetPartnerItem, not of the setting slots.
    static std::vector<bool> Marks(Right& right)
    {
        std::vector<bool> marks;
        for (std::size_t i = 0; i < right.StorageSlotCount(); ++i)
            marks.push_back(right.TryGetPartnerItem(static_cast<int>(i))->IsPartnerPlayed());
        return marks;
    }
};

TEST_F(ArenaWindowTest, TemplatesHoldEveryPathTheWindowsLookUp)
{
    // CheckWindowTemplate returns a list of strings, so comparing it with an empty vector prints
    // its entries when the check fails.
    EXPECT_EQ(CheckWindowTemplate<UIPartnerPvpPanel>("UI/PartnerPvp/PartnerPvp"), std::vector<std::string>());
    Engine::GameObject* window = LoadTemplate("UI/PartnerPvp/PartnerPvp");
    ASSERT_NE(window, nullptr);
    Engine::Transform* right = window->GetTransform().Find("Right");
    ASSERT_NE(right, nullptr);
    EXPECT_NE(right->GetGameObject().GetComponent<Right>(), nullptr);
    // These paths are relative to Right, not to the window's root, so they are looked up from that
    // transform.
    for (const char* path : Right::c_Paths)
        EXPECT_NE(right->Find(path), nullptr) << path;
    // PartnerSlot is the single storage slot in the template, while the three under Setting are
    // the lineup. The same component serves both kinds, and its slot type has to come from the
    // template because nothing here sets it.
    for (const char* slotPath : {"PartnerSlot", "Setting/Slot0", "Setting/Slot1", "Setting/Slot2"}) {
        Engine::Transform* slot = right->Find(slotPath);
        ASSERT_NE(slot, nullptr) << slotPath;
        auto* component = slot->GetGameObject().GetComponent<UIPartnerSlot>();
        ASSERT_NE(component, nullptr) << slotPath;
        EXPECT_EQ(component->SlotType(), std::string(slotPath) == "PartnerSlot" ? UIParternSlotType::StorageSlot
                                                                                : UIParternSlotType::SettingSlot);
        EXPECT_NE(slot->GetGameObject().GetComponent<Ui::UIButton>(), nullptr) << slotPath;
        for (const char* path : UIPartnerSlot::c_Paths)
            EXPECT_NE(slot->Find(path), nullptr) << slotPath << "/" << path;
    }
    // The cards are found by number, from Player0 up to c_ArenaPlayerGroupNum minus one, so a
    // template with fewer cards fails at the first missing index.
    for (int i = 0; i < Right::c_ArenaPlayerGroupNum; ++i) {
        Engine::Transform* card = right->Find("MatchPlayers/Player" + std::to_string(i));
        ASSERT_NE(card, nullptr);
        EXPECT_NE(card->GetGameObject().GetComponent<UIArenaPlayer>(), nullptr);
        for (const char* path : UIArenaPlayer::c_Paths)
            EXPECT_NE(card->Find(path), nullptr) << i << "/" << path;
    }
}

TEST_F(ArenaWindowTest, EveryOpeningShowsTheOpponentsPageOutsideChangeMode)
{
    EnterWithPartners(20, {1, 2});
    UIPartnerPvpPanel* window = Open();
    ASSERT_NE(window, nullptr);
    Right* right = window->RightInfo();
    ASSERT_NE(right, nullptr);
    // The first pass checks a fresh opening and the second a reopening. Each pass leaves the
    // window in change mode before hiding it, so the second pass succeeds only if showing the
    // window resets the page and the mode.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_TRUE(Active(*right, "MatchPlayers")) << opening;
        EXPECT_FALSE(Active(*right, "AllPartners")) << opening;
        EXPECT_TRUE(Active(*right, "BtnChange")) << opening;
        EXPECT_FALSE(Active(*right, "BtnConfirm")) << opening;
        EXPECT_FALSE(right->CanChangePlayedPartner()) << opening;
        // Closed on the partners page.
        right->OnChangeButtonClick();
        EXPECT_TRUE(Active(*right, "AllPartners"));
        EXPECT_TRUE(right->CanChangePlayedPartner());
        // The window is hidden and shown, not created anew, so the pointer to its right side stays
        // usable across openings.
        Windows().HideWindowByName(UIPartnerPvpPanel::c_WindowName);
        Windows().ShowWindowByName(UIPartnerPvpPanel::c_WindowName);
        RunFrames(1);
    }
    // A slot clicked while viewing opens change mode and changes nothing.
    Click(*right->SettingSlot(0));
    EXPECT_TRUE(right->CanChangePlayedPartner());
    EXPECT_EQ(SettingIds(*right), (std::vector<int>{-1, -1, -1}));
    // Reopened: the same two storage slots, painted again, not added to.
    EXPECT_EQ(right->StorageSlotCount(), 2u);
    // The slot count comes from the panel's own list and the child count from the scene. Both have
    // to be 2 after three openings, or slots were added again somewhere.
    EXPECT_EQ(right->GetGameObject().GetTransform().Find("AllPartners/Table")->ChildCount(), 2);
}

TEST_F(ArenaWindowTest, StorageSlotsFollowTheRolesPartners)
{
    // Starting without partners gives the reopening below a growth from zero slots to three.
    EnterWithPartners(20, {});
    UIPartnerPvpPanel* window = Open();
    ASSERT_NE(window, nullptr);
    Right* right = window->RightInfo();
    EXPECT_EQ(right->StorageSlotCount(), 0u) << "no partners: an empty page";

    EnterWithPartners(20, {1, 2, 3});
    Windows().HideWindowByName(UIPartnerPvpPanel::c_WindowName);
    Open();
    ASSERT_EQ(right->StorageSlotCount(), 3u);
    const char* portraits[] = {"npc_aria", "npc_bolt", "npc_cinder"};
    const char* frames[] = {"frame_green", "frame_blue", "frame_green"};
    // Slot i holds partner i + 1, so the storage order follows the order in which the partners
    // were added. The portrait is reached from the partner's linked NPC, for example partner 2 to
    // NPC 2002 to npc_bolt.
    for (int i = 0; i < 3; ++i) {
        UIPartnerSlot* slot = right->TryGetPartnerItem(i);
        EXPECT_EQ(slot->GetPartnerId(), i + 1);
        EXPECT_EQ(Sprite(&slot->GetGameObject(), "Portrait"), portraits[i]);
        EXPECT_EQ(Sprite(&slot->GetGameObject(), "Frame"), frames[i]);
        EXPECT_EQ(Text(&slot->GetGameObject(), "Fighting/Value"), "0");
        // The button keeps a normal sprite of its own, so it has to match the frame as well as the
        // sprite painted on the slot.
        EXPECT_EQ(slot->GetGameObject().GetComponent<Ui::UIButton>()->NormalSprite(), frames[i]);
    }

    // A partner lost since: its slot is emptied and hidden, not left
    // painted where it could still join the lineup.
    EnterWithPartners(20, {1, 2});
    Windows().HideWindowByName(UIPartnerPvpPanel::c_WindowName);
    Open();
    // The count stays at 3 although the role now has two partners, because the slots are kept for
    // reuse. Code that walks the storage slots therefore has to expect a partner id of -1.
    ASSERT_EQ(right->StorageSlotCount(), 3u);
    UIPartnerSlot* lost = right->TryGetPartnerItem(2);
    EXPECT_EQ(lost->GetPartnerId(), -1);
    EXPECT_FALSE(lost->GetGameObject().ActiveSelf());
}

TEST_F(ArenaWindowTest, SettingSlotsOpenAtLevelsOneTenAndTwenty)
{
    struct Case {
        int Level;
        std::vector<bool> Open;
    };
    // The levels lie on both sides of each step: 0 and 1, 9 and 10, 19 and 20. A comparison that
    // is off by one would open a slot at 9 or keep it shut at 10.
    const Case cases[] = {
        {0, {false, false, false}}, {1, {true, false, false}}, {9, {true, false, false}},
        {10, {true, true, false}},  {19, {true, true, false}}, {20, {true, true, true}},
    };
    UIPartnerPvpPanel* window = nullptr;
    for (const Case& c : cases) {
        EnterWithPartners(c.Level, {1, 2, 3, 4});
        // On the first pass there is no window to hide. Later passes hide it so that Open is a
        // real reopening, which reads the new level.
        if (window)
            Windows().HideWindowByName(UIPartnerPvpPanel::c_WindowName);
        window = Open();
        ASSERT_NE(window, nullptr);
        Right* right = window->RightInfo();
        std::vector<bool> open;
        for (int i = 0; i < 3; ++i) {
            UIPartnerSlot* slot = right->SettingSlot(i);
            open.push_back(slot->IsUnlock());
            EXPECT_EQ(Active(*slot, "Lock"), !slot->IsUnlock()) << c.Level << " slot " << i;
            // The level label is checked for locked slots alone. At level 9 the second slot is
            // still locked and shows the level at which it opens, "Lv10".
            if (!slot->IsUnlock()) {
                EXPECT_EQ(Text(&slot->GetGameObject(), "Lock/Level"),
                          "Lv" + std::to_string(Right::UnlockLevelArr[static_cast<std::size_t>(i)]));
            }
        }
        EXPECT_EQ(open, c.Open) << "level " << c.Level;
        // This case leaves the panel in change mode with nothing placed. The next pass reopens the
        // window, which puts it back in viewing mode.
        if (c.Level == 0) {
            // Every slot locked: a storage click in change mode places nothing.
            right->OnChangeButtonClick();
            Click(*right->TryGetPartnerItem(0));
            // Placing is tried through the method itself too, which has to report false when no
            // slot can take the partner.
            EXPECT_FALSE(right->PartnerPlayed(2));
            EXPECT_EQ(SettingIds(*right), (std::vector<int>{-1, -1, -1}));
            EXPECT_EQ(Marks(*right), (std::vector<bool>{false, false, false, false}));
        }
    }
}

TEST_F(ArenaWindowTest, SlotClicksMoveTheLineupAndTheTotalIsTheFlooredScore)
{
    // The fraction is above one half on purpose: flooring 1234.75 gives 1234, while rounding would
    // give 1235.
    EnterWithPartners(20, {1, 2, 3, 4}, 1234.75f);
    UIPartnerPvpPanel* window = Open();
    ASSERT_NE(window, nullptr);
    Right* right = window->RightInfo();
    // Change mode has to be on before the clicks, or the first one would not place a partner.
    right->OnChangeButtonClick();
    RunFrames(1);
    // Four partners are clicked for three slots. The first three fill slots 0, 1 and 2 in click
    // order, and the fourth changes neither the lineup nor its own mark.
    for (int i = 0; i < 4; ++i)
        Click(*right->TryGetPartnerItem(i));
    EXPECT_EQ(SettingIds(*right), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Marks(*right), (std::vector<bool>{true, true, true, false})) << "a fourth finds no free slot";
    EXPECT_EQ(Text(*right, "TotalFighting"), "1234");
    EXPECT_EQ(right->CalculateTotleFighting(), 1234);
    EXPECT_EQ(Sprite(&right->SettingSlot(1)->GetGameObject(), "Portrait"), "npc_bolt");

    // A setting slot clicked: it empties and its storage slot loses the mark.
    Click(*right->SettingSlot(1));
    EXPECT_EQ(SettingIds(*right), (std::vector<int>{1, -1, 3}));
    EXPECT_EQ(Marks(*right), (std::vector<bool>{true, false, true, false}));
    EXPECT_EQ(Sprite(&right->SettingSlot(1)->GetGameObject(), "Frame"), UIPartnerSlot::c_EmptyFrame);
    // A marked storage slot clicked: its setting slot empties.
    Click(*right->TryGetPartnerItem(0));
    EXPECT_EQ(SettingIds(*right), (std::vector<int>{-1, -1, 3}));
    EXPECT_EQ(Marks(*right), (std::vector<bool>{false, false, true, false}));
    // The next placement takes the first free slot.
    Click(*right->TryGetPartnerItem(3));
    EXPECT_EQ(SettingIds(*right), (std::vector<int>{4, -1, 3}));
    // The played partners are returned in slot order without the gaps, so {4, -1, 3} becomes {4,
    // 3}. Positions in this list are not slot numbers.
    EXPECT_EQ(right->GetPlayedParnters(), (std::vector<int>{4, 3}));
    // The total is still 1234 with two partners placed, because it shows the role's score and not
    // a sum over the lineup.
    EXPECT_EQ(Text(*right, "TotalFighting"), "1234");

    // Confirm sends nothing and returns to the opponents.
    Recorder().Clear();
    right->OnConfirmButtonClick();
    EXPECT_TRUE(Active(*right, "MatchPlayers"));
    EXPECT_TRUE(Recorder().Events().empty());
}

TEST_F(ArenaWindowTest, ButtonZeroSendsTheMatchGroupQueryOnlyAtIndexThree)
{
    EnterWithPartners(20, {});
    UIPartnerPvpPanel* window = Open();
    ASSERT_NE(window, nullptr);
    Right* right = window->RightInfo();
    Recorder().Clear();
    // The index is set by hand before each click. At 0, 1 and 2 a click neither asks for a group
    // nor moves the index.
    for (int index : {0, 1, 2}) {
        Right::SetCurrentChallengeGroupIndex(index);
        right->OnRefreshPlayerClick();
        EXPECT_EQ(Right::CurrentChallengeGroupIndex(), index);
    }
    EXPECT_TRUE(Recorder().Of(LogicTopics::QueryMatchGroup).empty());
    EXPECT_TRUE(ConnectHints().empty());
    // At index 3 the same click sends one query, shows the connect window and sets the index to 0.
    Right::SetCurrentChallengeGroupIndex(3);
    right->OnRefreshPlayerClick();
    EXPECT_EQ(Recorder().Of(LogicTopics::QueryMatchGroup).size(), 1u);
    EXPECT_EQ(ConnectHints(), std::vector<bool>{true});
    EXPECT_EQ(Right::CurrentChallengeGroupIndex(), 0);
    // Without a refresh the index steps down; a reset puts it at 0.
    Right::SetCurrentChallengeGroupIndex(2);
    // With both arguments false the call steps from 2 to 1 and sends nothing.
    right->RefreshMatchPlayerInfo(false, false);
    EXPECT_EQ(Right::CurrentChallengeGroupIndex(), 1);
    // The answer resets the index and sends nothing more.
    Right::SetCurrentChallengeGroupIndex(2);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::MatchGroupResult);
    EXPECT_EQ(Right::CurrentChallengeGroupIndex(), 0);
    // The recorder has not been cleared since the start, so these are running totals: one query
    // from index 3, then its hint switched on by the click and off by the answer.
    EXPECT_EQ(Recorder().Of(LogicTopics::QueryMatchGroup).size(), 1u);
    EXPECT_EQ(ConnectHints(), (std::vector<bool>{true, false}));

    // Mode Buy: a purchase while allowed, a tip when not.
    right->ChangeButton0State(Right::Button0Type::Buy);
    EXPECT_EQ(Text(*right, "BtnRefresh/Label"), "T1109");
    EXPECT_TRUE(At(*right, "BuyDesc")->ActiveSelf());
    EXPECT_FALSE(At(*right, "Cd")->ActiveSelf());
    right->OnRefreshPlayerClick();
    EXPECT_EQ(Recorder().Of(LogicTopics::BuyFightCount).size(), 1u);
    // With buying switched off, the same click leaves the purchase count at 1 and shows tip T1119
    // instead.
    right->CanBuyFightCount(false);
    right->OnRefreshPlayerClick();
    EXPECT_EQ(Recorder().Of(LogicTopics::BuyFightCount).size(), 1u);
    EXPECT_EQ(TopTips(), std::vector<std::string>{"T1119"});
    right->ChangeButton0State(Right::Button0Type::Change);
    EXPECT_EQ(Text(*right, "BtnRefresh/Label"), "T1110");
    EXPECT_TRUE(At(*right, "Cd")->ActiveSelf());
}

TEST_F(ArenaWindowTest, ResultTopicsTipAndHideTheConnectWindow)
{
    EnterWithPartners(20, {});
    ASSERT_NE(Open(), nullptr);
    // Drops what the opening itself published, so the lists below hold the answers' effects alone.
    Recorder().Clear();
    auto& channel = LogicSystem::EventChannelForGfx();
    // Every purchase answer is the same tip, a failing one too.
    for (int result : {0, -1, 5})
        channel.Publish(GfxTopics::BuyFightCountResult, result, 10, 2);
    EXPECT_EQ(TopTips(), (std::vector<std::string>{"T1114", "T1114", "T1114"}));
    EXPECT_EQ(ConnectHints(), (std::vector<bool>{false, false, false}));
    Recorder().Clear();
    struct Case {
        int Result;
        std::vector<std::string> Tips;
    };
    // Result 0 gives no tip, -1 gives T1120 and 5 gives T1118. The recorder is cleared for each
    // case, so a tip cannot carry over into the next one.
    for (const Case& c : {Case{0, {}}, Case{-1, {"T1120"}}, Case{5, {"T1118"}}}) {
        Recorder().Clear();
        channel.Publish(GfxTopics::StartChallengeResult, c.Result);
        EXPECT_EQ(TopTips(), c.Tips) << c.Result;
    }
    Recorder().Clear();
    channel.Publish(GfxTopics::ArenaInfoResult);
    EXPECT_EQ(ConnectHints(), std::vector<bool>{false});
}

TEST_F(ArenaWindowTest, TheButtonsOpenTheRulesRecordsRankingAndFighter)
{
    EnterWithPartners(20, {});
    UIPartnerPvpPanel* window = Open();
    ASSERT_NE(window, nullptr);
    Right* right = window->RightInfo();
    // The windows are looked up before a button is pressed, so a missing row is reported under its
    // own name and not as a button that did nothing.
    for (const char* name : {"PPVPRuleIntro", "Record", "PPVPFighterIntro", Ranking::c_WindowName})
        EXPECT_NE(Windows().TryGetWindowGameObject(name), nullptr) << name;
    right->OnRuleButtonClick();
    EXPECT_TRUE(Windows().IsWindowVisible("PPVPRuleIntro"));
    right->OnRecordButtonClick();
    EXPECT_TRUE(Windows().IsWindowVisible("Record"));
    window->OnHOFButtonClick();
    EXPECT_TRUE(Windows().IsWindowVisible(Ranking::c_WindowName));
    // The ranking window is shared with the Mars windows, so being visible is not enough: it also
    // has to be set to the arena's table.
    EXPECT_EQ(Ranking::CurrentTable(), Ranking::c_TableArena);
    At(*right, "MatchPlayers/Player0")->GetComponent<UIArenaPlayer>()->OnClick();
    EXPECT_TRUE(Windows().IsWindowVisible("PPVPFighterIntro"));

    // Challenge buttons: disabled in the button's own disabled colour, and
    // back to white.
    auto* challenge = At(*right, "MatchPlayers/Player1/Challenge")->GetComponent<Ui::UIButton>();
    // An unusual colour is set so that the check passes only if the panel reads the button's own
    // disabled colour. A fixed grey in the panel would fail here.
    challenge->SetDisabledColor(Engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    right->EnableChallengeButton(false);
    EXPECT_FALSE(challenge->IsEnabled());
    EXPECT_EQ(challenge->DefaultColor(), Engine::Color(0.2f, 0.3f, 0.4f, 1.0f));
    right->EnableChallengeButton(true);
    EXPECT_TRUE(challenge->IsEnabled());
    EXPECT_EQ(challenge->DefaultColor(), Engine::Color::White());
}

TEST_F(ArenaWindowTest, TheStandInServiceAnswersEveryRequestSoNoConnectWindowWaits)
{
    // Installed before the window opens, so requests made during the opening are answered too. The
    // recorder is cleared afterwards, and the counts below start from zero.
    NullArenaService::Instance().Install();
    EnterWithPartners(20, {});
    UIPartnerPvpPanel* window = Open();
    ASSERT_NE(window, nullptr);
    Recorder().Clear();
    auto& logic = GfxSystem::EventChannelForLogic();
    // The requests are published directly and not through the buttons, so no hint switching the
    // connect window on is recorded.
    logic.Publish(LogicTopics::QueryMatchGroup);
    logic.Publish(LogicTopics::BuyFightCount);
    logic.Publish(LogicTopics::QueryHistory);
    // The answers are checked after the logic side has been ticked, since the requests go through
    // its channel.
    GfxSystem::Tick();
    EXPECT_EQ(Recorder().Of(GfxTopics::MatchGroupResult).size(), 1u);
    const auto bought = Recorder().Of(GfxTopics::BuyFightCountResult);
    ASSERT_EQ(bought.size(), 1u);
    EXPECT_EQ(bought[0]->Arg<std::int32_t>(0), NullArenaService::c_BuyRefused);
    EXPECT_EQ(Recorder().Of(GfxTopics::QueryHistoryResult).size(), 1u);
    // Three answers arrive but two hints do: the group and purchase answers each hide the connect
    // window, while the history answer adds none here.
    EXPECT_EQ(ConnectHints(), (std::vector<bool>{false, false})) << "the window hid its connect window twice";
    // After uninstalling, a further history query has to stay unanswered, so the count remains 1.
    // TearDown uninstalls once more.
    NullArenaService::Instance().Uninstall();
    logic.Publish(LogicTopics::QueryHistory);
    GfxSystem::Tick();
    EXPECT_EQ(Recorder().Of(GfxTopics::QueryHistoryResult).size(), 1u);
}

}
}
