// The exchange store's scripted flows against the lobby test peer: the
// storekeeper's coin store from the main city, and the item pop-up's
// purchase with its waiting hint.
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../ClientRunFixture.h"
#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/JsonMessageID.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/Format.h"

namespace {

using namespace clientrun;

constexpr int c_ExchangeGoods = 139;
constexpr int c_RefreshExchange = 155;
// The coin store's goods in the sample table.
constexpr int c_RepairKits = 2;
constexpr int c_SweepTickets = 6;

// The lobby's answer to a purchase, refused with `result` (or granted).
std::string ExchangeAnswer(int goodId, int count, int result)
{
    auto body = std::make_unique<MerrowgateMessage::Msg_LC_ExchangeGoodsResult>();
    body->set_m_ExchangeId(goodId);
    body->set_m_ExchangeNum(count);
    body->set_m_Result(result);
    body->set_m_Refresh(false);
    JsonMessage msg(JsonMessageID::ExchangeGoodsResult);
    msg.m_ProtoData = std::move(body);
    return JsonMessageDispatcher::BuildNodeMessage(msg);
}

// The goods of the purchases the lobby received, each a purchase and not a
// refresh (-1 for a frame that is neither).
std::vector<int> ExchangedGoods(LobbyPeerProcess& peer)
{
    std::vector<int> goods;
    for (const auto& frame : peer.Received(c_ExchangeGoods)) {
        auto body = LobbyPeerProcess::Body<MerrowgateMessage::Msg_CL_ExchangeGoods>(frame);
        goods.push_back(body && !body->m_RequestRefresh() ? body->m_ExchangeId() : -1);
    }
    return goods;
}

// The texts of the pooled screen tips in the closing window list, in the
// pool's order (the order they were shown in, for fewer than ten).
std::vector<std::string> ScreenTips(const std::string& out)
{
    std::vector<std::string> tips;
    const std::string window = "Window GfxGameRoot/QORUiRoot(Clone)/ScreenTipPanel/ScreenTip(Clone) ";
    const std::string label = "  Label: ";
    const std::vector<std::string> lines = Lines(out);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i)
        if (lines[i].starts_with(window) && lines[i + 1].starts_with(label) && lines[i + 1].size() > label.size())
            tips.push_back(lines[i + 1].substr(label.size()));
    return tips;
}

std::size_t Occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

// Waits until the running client has printed `text` to its output, or the
// time runs out; true when it has.
bool WaitForOutput(const fs::path& file, const std::string& text, std::chrono::seconds timeout)
{
    const auto until = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (ReadText(file).find(text) != std::string::npos)
            return true;
        if (std::chrono::steady_clock::now() > until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// A tap on the storekeeper opens the coin store; the repair kits are bought
// up to their daily limit at 10 and 20 coins, the relive stone is refused
// before the lobby hears of it, and the lobby's refusal of the sweep
// tickets (over the limit) shows its tip and changes nothing.
TEST_F(ClientRunTest, TheSampleStoreScriptBuysAtTheStorekeeperUpToTheLimitAndIsRefusedTheRest)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    // Each purchase is held until the next one is: the lobby's answers,
    // the kits' counts as it would give them and then the refusal of the
    // sweep tickets as over its limit, come in the script's order whatever
    // the pace of either side.
    peer.Mute(c_ExchangeGoods);
    const std::string script = "data/sample/UiScripts/store.txt";
    const pid_t client = Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    // The purchase reached the lobby and the script saw its hint.
    auto heldAndSeen = [&](std::size_t purchase, const std::string& note) {
        return peer.WaitForReceived(c_ExchangeGoods, purchase, std::chrono::seconds(90)).size() == purchase &&
               WaitForOutput(m_Folder / "stdout.txt", "note " + note, std::chrono::seconds(60));
    };
    bool answered = true;
    for (int bought = 1; bought <= 2 && answered; ++bought) {
        answered = heldAndSeen(std::size_t(bought), StringFormat("kits purchase {0} waits under the hint", bought));
        if (answered) {
            peer.Mute(c_ExchangeGoods);
            peer.Push(ExchangeAnswer(c_RepairKits, bought, 0));
        }
    }
    const bool refused = answered && heldAndSeen(3, "the sweep tickets wait under the hint");
    if (refused)
        peer.Push(ExchangeAnswer(c_SweepTickets, 0, 5));
    ClientRun run = Wait(client);
    ASSERT_TRUE(refused) << run.Out << run.Err;
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 56 lines done\n"), std::string::npos) << run.Out;
    // Two purchases of the kits and one of the tickets: the relive stone
    // sent nothing, nor did the sold-out kits' third tap.
    EXPECT_EQ(ExchangedGoods(peer), (std::vector<int>{c_RepairKits, c_RepairKits, c_SweepTickets}));
    // The store asked the lobby for its state once, on opening.
    EXPECT_EQ(peer.Received(c_RefreshExchange).size(), 1u);
    EXPECT_EQ(ScreenTips(run.Out),
              (std::vector<std::string>{"Bought Repair KitX5", "Bought Repair KitX5",
                                        "Not enough currency for the exchange.", "You have reached the purchase limit."}))
        << run.Out;
    EXPECT_EQ(peer.Rejected(), 0);
}

// The pop-up's buy shows the waiting hint, and the hint goes with the
// lobby's answer whatever its code, and without one at the time-out.  Each
// purchase is held unanswered until the script has seen its hint; the hold
// for the next one is set before this one is answered, so the order does
// not hang on how fast either side runs.
TEST_F(ClientRunTest, TheStoresWaitingHintGoesOnSuccessOnRefusalAndAfterTheTimeOut)
{
    LobbyPeerProcess peer;
    peer.AddRole("local-player", 2, "Ann");
    peer.Mute(c_ExchangeGoods);
    const std::string script = "data/sample/UiScripts/store-purchase-hint.txt";
    const pid_t client = Start({"--lobby", peer.Url(), "--ui-script", script, "--print-windows", "--fixed-dt", "16"});
    const fs::path out = m_Folder / "stdout.txt";
    // The purchase reached the lobby and the script saw its hint: the next
    // purchase is held, then this one is answered.
    auto heldAndSeen = [&](std::size_t purchase, const char* which) {
        return peer.WaitForReceived(c_ExchangeGoods, purchase, std::chrono::seconds(60)).size() == purchase &&
               WaitForOutput(out, std::string("note the ") + which + " purchase waits under the hint",
                             std::chrono::seconds(60));
    };
    const bool first = heldAndSeen(1, "first");
    if (first) {
        peer.Mute(c_ExchangeGoods);
        peer.Push(ExchangeAnswer(c_SweepTickets, 1, 0));
    }
    const bool second = first && heldAndSeen(2, "second");
    if (second) {
        peer.Mute(c_ExchangeGoods);
        peer.Push(ExchangeAnswer(c_SweepTickets, 0, 1));
    }
    ClientRun run = Wait(client);
    ASSERT_TRUE(second) << run.Out << run.Err;
    EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err << LogicLog();
    EXPECT_NE(run.Out.find("UI script " + script + ": 30 lines done\n"), std::string::npos) << run.Out;
    EXPECT_EQ(ExchangedGoods(peer), (std::vector<int>{c_SweepTickets, c_SweepTickets, c_SweepTickets}));
    // Only the third purchase went unanswered, and its hint stayed until the
    // time-out: one gone sooner would have ended the run before the line.
    EXPECT_EQ(Occurrences(LogicLog(), "ExchangeGoods unanswered; the waiting hint goes"), 1u);
    EXPECT_EQ(ScreenTips(run.Out), (std::vector<std::string>{"Bought Sweep TicketX2", "Not enough currency."}))
        << run.Out;
}

}  // namespace
