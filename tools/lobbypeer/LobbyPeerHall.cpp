// lobbypeer: the hangar and its workshop: battle slots, robots, mounted pieces and upgrades.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// ---- the hangar: the entered role's line-up as the role enter sends it
// (three open slots, mechas 1001 and 1002 in slots 0 and 1, 1003 in the
// depot).  A slot is bought while fewer than five are open; a depot robot
// goes into an open slot, the robot there back to the depot (unless a
// "results" control queued a failure code for it).  Anything else is
// answered 1 (LC_Failure_Unknown) and changes nothing.  A "reply" set for
// the request answers instead.

void Session::HangarEntered(std::uint64_t roleGuid)
{
    const std::uint64_t base = (roleGuid & 0xFFFFFFFFu) * 100;
    m_HangarSlots = c_HangarSlotsAtEnter;
    m_HangarRobots = {{base + 1, 0}, {base + 2, 1}, {base + 3, -1}};
    m_HangarPieces = {{base + 11, {base + 1, 0}}, {base + 12, {base + 1, 1}}, {base + 13, {base + 2, 1}}};
    for (const BagItem& item : c_BagItems)
        if (item.m_Category == 2)
            m_HangarPieces[base + item.m_GuidOffset] = HangarPiece{};
    m_HangarUpgrade.reset();
}

void Session::OnBuySlot(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_BuySlot>(msg, "no buy-slot body");
    if (!request)
        return;
    const bool open = m_HangarSlots < c_HangarSlotsMax;
    if (open)
        ++m_HangarSlots;
    JsonMessage answer = RoleAnswer(c_BuySlotResult);
    auto body = std::make_unique<Msg_LC_BuySlotResult>();
    body->set_m_Result(open ? c_ResultSucceed : 1);
    body->set_m_SlotIndex(m_HangarSlots - 1);
    Send(answer, std::move(body));
}

void Session::OnMountBattleRobot(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_MountBattleRobot>(
        msg, c_MountBattleRobotResult, "no mount-robot body", [&](const auto& request) {
            const auto guid = static_cast<std::uint64_t>(request.m_RobotGuid());
            const int slot = request.m_BattleSlot();
            auto robot = m_HangarRobots.find(guid);
            const bool fits = robot != m_HangarRobots.end() && robot->second == -1 && slot >= 0 && slot < m_HangarSlots;
            const int code = ResultCode(msg.m_ID, fits ? c_ResultSucceed : 1);
            if (code == c_ResultSucceed) {
                for (auto& [other, at] : m_HangarRobots)
                    if (at == slot)
                        at = -1;
                robot->second = slot;
            }
            auto body = std::make_unique<Msg_LC_MountBattleRobotResult>();
            body->set_m_Result(code);
            body->set_m_RobotGuid(static_cast<std::int64_t>(guid));
            body->set_m_BattleSlot(slot);
            return body;
        });
}

// ---- the hangar's workshop: a bag piece of the entered role mounted in a
// weapon slot of one of its robots (the piece there goes back to the bag),
// and an upgrade of one of its robots or pieces started, one at a time, or
// the running one finished now (the request names it, with fastUpgrade),
// whose success is then pushed at once (see the upgrade block at the end).
// Anything else is answered 1 (LC_Failure_Unknown) and changes nothing; so
// does a failure code a "results" control queued.  A "reply" set for the
// request answers instead.

bool Session::HandleWorkshopRequest(const JsonMessage& msg)
{
    switch (static_cast<JsonMessageID>(msg.m_ID)) {
    case JsonMessageID::MountEquip:
        OnMountEquip(msg);
        return true;
    case JsonMessageID::UpgradeEquipAndRobot:
        OnUpgradeEquipAndRobot(msg);
        return true;
    case JsonMessageID::BuyItem:
        return OnBuyHallGoods(msg);
    default:
        return false;
    }
}

// A robot or weapon of the hall's shops: the offer's price is taken from the
// role's currency and the goods come with the answer (a robot into the
// depot, a weapon into the bag); short of the price is LC_Failure_CostError,
// an unknown offer LC_Failure_Unknown, and a failure takes nothing.  A
// silver pack of the money shop (type 4) is paid in diamonds and its silver
// joins the bag, as the sample's CurrencyShop prices it; its gold packs are
// bought with real money (a recharge), so the lobby sells none of them here:
// LC_Failure_Unknown.  Another shop type is LC_Failure_Unknown too.
bool Session::OnBuyHallGoods(const JsonMessage& msg)
{
    const auto* request = dynamic_cast<const Msg_CL_BuyItem*>(msg.m_ProtoData.get());
    if (request && request->m_Type() != 1 && request->m_Type() != 2) {
        AnswerWithCode<Msg_CL_BuyItem>(msg, c_BuyItemResult, "no buy-item body", [&](const auto& buy) {
            auto pack = c_SilverPacks.find(buy.m_id());
            int own = c_ResultUnknown;
            if (buy.m_Type() == c_MoneyShopType && pack != c_SilverPacks.end())
                own = m_Gold >= pack->second.m_Price ? c_ResultSucceed : c_ResultCost;
            const int code = ResultCode(msg.m_ID, own);
            if (code == c_ResultSucceed) {
                m_Gold -= pack->second.m_Price;
                m_Bag[c_HallSilver] += pack->second.m_GoodsId;
            }
            auto body = std::make_unique<Msg_LC_BuyItemResult>();
            body->set_m_Result(code);
            body->set_m_Type(buy.m_Type());
            body->set_m_id(buy.m_id());
            return body;
        });
        return true;
    }
    AnswerWithCode<Msg_CL_BuyItem>(msg, c_BuyItemResult, "no buy-item body", [&](const auto& buy) {
        const auto& offers = buy.m_Type() == 1 ? c_RobotOffers : c_WeaponOffers;
        auto offer = offers.find(buy.m_id());
        int own = c_ResultSucceed;
        if (offer == offers.end())
            own = c_ResultUnknown;
        else if (m_Bag[offer->second.m_Currency] < offer->second.m_Price)
            own = c_ResultCost;
        const int code = ResultCode(msg.m_ID, own);
        auto body = std::make_unique<Msg_LC_BuyItemResult>();
        body->set_m_Result(code);
        body->set_m_Type(buy.m_Type());
        body->set_m_id(buy.m_id());
        if (code != c_ResultSucceed)
            return body;
        m_Bag[offer->second.m_Currency] -= offer->second.m_Price;
        const std::uint64_t guid = ++m_NextItemGuid;
        if (buy.m_Type() == 1) {
            m_HangarRobots[guid] = -1;
            RobotDataMessage robot;
            robot.set_RobotGuid(static_cast<std::int64_t>(guid));
            robot.set_RobotId(offer->second.m_GoodsId);
            robot.set_SlotPosition(0);
            robot.set_Level(1);
            body->set_m_RobotInfo(std::move(robot));
        } else {
            m_HangarPieces[guid] = HangarPiece{};
            ItemDataMsg item;
            item.set_Guid(guid);
            item.set_ItemId(offer->second.m_GoodsId);
            item.set_Level(1);
            item.set_ItemCategory(2);
            item.set_Num(1);
            body->set_m_BagItem(std::move(item));
        }
        return body;
    });
    return true;
}

void Session::OnMountEquip(const JsonMessage& msg)
{
    AnswerWithCode<Msg_CL_MountEquip>(msg, c_MountEquip + 1, "no mount-equip body", [&](const auto& request) {
        const auto equipGuid = static_cast<std::uint64_t>(request.m_EquipGuid());
        const auto robotGuid = static_cast<std::uint64_t>(request.m_RobotGuid());
        const int slot = request.m_Slot();
        auto piece = m_HangarPieces.find(equipGuid);
        const bool fits = piece != m_HangarPieces.end() && piece->second.m_Robot == 0 &&
                          m_HangarRobots.contains(robotGuid) && slot >= 0;
        const int code = ResultCode(msg.m_ID, fits ? c_ResultSucceed : 1);
        if (code == c_ResultSucceed) {
            for (auto& [other, at] : m_HangarPieces)
                if (at.m_Robot == robotGuid && at.m_Slot == slot)
                    at = HangarPiece{};
            piece->second = HangarPiece{robotGuid, slot};
        }
        auto body = std::make_unique<Msg_LC_MountEquipResult>();
        body->set_m_Result(code);
        body->set_m_EquipGuid(static_cast<std::int64_t>(equipGuid));
        body->set_m_RobotGuid(static_cast<std::int64_t>(robotGuid));
        body->set_m_Slot(slot);
        return body;
    });
}

void Session::OnUpgradeEquipAndRobot(const JsonMessage& msg)
{
    bool started = false;
    bool finished = false;
    AnswerWithCode<Msg_CL_UpgradeEquipAndRobot>(
        msg, c_UpgradeEquipAndRobot + 1, "no upgrade body", [&](const auto& request) {
            const auto guid = static_cast<std::uint64_t>(request.m_Guid());
            const bool known = request.m_Type() == 1 ? m_HangarRobots.contains(guid)
                                                     : request.m_Type() == 2 && m_HangarPieces.contains(guid);
            // A finish names the running upgrade; a start needs the workshop free.
            const bool fits = request.fastUpgrade() ? m_HangarUpgrade && m_HangarUpgrade->m_Type == request.m_Type() &&
                                                          m_HangarUpgrade->m_Guid == guid
                                                    : known && !m_HangarUpgrade;
            const int code = ResultCode(msg.m_ID, fits ? c_ResultSucceed : 1);
            if (code == c_ResultSucceed && !request.fastUpgrade()) {
                m_HangarUpgrade = HangarUpgrade{request.m_Type(), guid, request.m_RobotEquipped(),
                                                static_cast<std::uint64_t>(request.m_RobotGuid())};
                started = true;
            }
            finished = code == c_ResultSucceed && request.fastUpgrade();
            auto body = std::make_unique<Msg_LC_UpgradeEquipAndRobotResult>();
            body->set_m_Result(code);
            body->set_m_Type(request.m_Type());
            body->set_m_Guid(request.m_Guid());
            body->set_m_RobotEquipped(request.m_RobotEquipped());
            body->set_m_RobotGuid(request.m_RobotGuid());
            body->set_fastUpgrade(request.fastUpgrade());
            return body;
        });
    // The success follows the answer.
    if (finished)
        PushUpgradeSuccess();
    else if (started)
        FinishUpgradeLater();
}

// ---- the workshop's upgrade success: the running upgrade ends and the
// entered role is pushed UpgradeSuccess (344) naming it, as the lobby tells a
// finished upgrade.  It ends at once when the client finishes it now, and,
// after "upgradetime <ms>", that long after the peer started it (off, the
// default: it runs until finished now).  A session whose role has left, or
// whose upgrade has ended meanwhile, is pushed nothing.
constexpr int c_UpgradeSuccess = 344;

void Session::PushUpgradeSuccess()
{
    if (!m_HangarUpgrade || m_RoleGuid == 0)
        return;
    const HangarUpgrade done = *m_HangarUpgrade;
    m_HangarUpgrade.reset();
    JsonMessage push = RoleAnswer(c_UpgradeSuccess);
    auto body = std::make_unique<Msg_LC_UpgradeSuccess>();
    body->set_m_Type(done.m_Type);
    body->set_m_Guid(static_cast<std::int64_t>(done.m_Guid));
    body->set_m_RobotEquipped(done.m_RobotEquipped);
    body->set_m_RobotGuid(static_cast<std::int64_t>(done.m_RobotGuid));
    push.m_ProtoData = std::move(body);
    Send(push);
}

void Session::FinishUpgradeLater()
{
    if (!m_Server.m_UpgradeTime || !m_HangarUpgrade)
        return;
    // One timer a session: a later upgrade's start replaces the wait of an
    // earlier one, which would have found its upgrade gone anyway.
    if (!m_UpgradeTimer)
        m_UpgradeTimer = m_Server.Host().MakeTimer();
    m_UpgradeTimer->Start(
        *m_Server.m_UpgradeTime, [weak = weak_from_this(), started = m_HangarUpgrade->m_Guid, role = m_RoleGuid] {
            auto self = weak.lock();
            if (!self || self->m_RoleGuid != role || !self->m_HangarUpgrade || self->m_HangarUpgrade->m_Guid != started)
                return;
            self->PushUpgradeSuccess();
        });
}

std::optional<std::string> Server::UpgradeCommand(const std::string& verb, std::istream& in)
{
    if (verb != "upgradetime")
        return std::nullopt;
    std::string word;
    in >> word;
    if (word == "off") {
        m_UpgradeTime.reset();
        return "ok";
    }
    int ms = -1;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), ms);
    if (word.empty() || error != std::errc() || end != word.data() + word.size() || ms < 0)
        return "error upgradetime <ms from 0>|off";
    m_UpgradeTime = std::chrono::milliseconds(ms);
    return "ok";
}

}  // namespace LobbyPeer
