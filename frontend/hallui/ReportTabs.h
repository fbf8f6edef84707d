#pragma once
// Two tabs of the mecha battle report: the camp report (one row per player
// of both camps, own camp first) and the pilot report (the own score,
// statistics and rewards), with the currency picker both use.  A tab binds
// its widgets by path from its content object (InitTrans, which answers the
// paths it could not find) and fills them from the stored battle result
// once, when first selected.  Nicknames are escaped; an own index outside
// the player list shows the report without the own entry and logs once.
// Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "ClientProtoBuf/MerrowgateMessages.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace Ui {
class Image;
class Text;
}
class ItemConfig;

// The currency rewards of a reward list, in order, with their counts.
class CurrenySelector {
public:
    void ClearCurrenyList();
    // Appends each reward whose item row is a currency; skips the others.
    void CountRewards(const std::vector<MerrowgateMessage::Msg_RewardInfo>& rewards);

    std::vector<const ItemConfig*> RewardsInfoList;
    std::vector<std::int32_t> RewardsCountList;
};

// The base of the report tabs: bound once, filled once from its data.
class ReportTabUI {
public:
    virtual ~ReportTabUI() = default;
    // Binds the widgets under the content object; the paths not found.
    virtual std::vector<std::string> InitTrans(Engine::Transform& baseTrans) = 0;
    virtual void InitByData() = 0;

    bool inited = false;
    const MerrowgateMessage::Msg_RC_SyncBattleResult* data = nullptr;

protected:
    // The widget at the path under root, or null with the path noted in missing.
    template <class T>
    static T* Bind(Engine::Transform& root, const std::string& path, std::vector<std::string>& missing);
    static Engine::GameObject* BindObject(Engine::Transform& root, const std::string& path,
                                          std::vector<std::string>& missing);
    // The own entry, or null when self_index is outside the list (the
    // report window logs that once per result).
    const MerrowgateMessage::Msg_UserStatisticInfo* SelfEntry() const;

public:
    static const MerrowgateMessage::Msg_UserStatisticInfo*
    SelfEntryOf(const MerrowgateMessage::Msg_RC_SyncBattleResult& result);
};

class CorpsTabUI : public ReportTabUI {
public:
    static constexpr int Max_TeamInfo_Count = 6;
    static constexpr int max_rewards = 2;

    class TeamReward {
    public:
        void Bind(Engine::Transform& slot, const std::string& prefix, std::vector<std::string>& missing);
        void SetInfo(const ItemConfig* info, std::int32_t itemCount);

        Ui::Image* key = nullptr;
        Ui::Text* count = nullptr;
        Engine::GameObject* noReward = nullptr;
    };

    class TeamReportInfo {
    public:
        void Bind(Engine::Transform& row, const std::string& prefix, std::vector<std::string>& missing);
        // Null hides the row.
        void SetInfo(const MerrowgateMessage::Msg_UserStatisticInfo* userInfo, CurrenySelector& selector);

        Engine::GameObject* root = nullptr;
        Ui::Text* killNum = nullptr;
        Ui::Text* userName = nullptr;
        Ui::Text* hurt = nullptr;
        Ui::Text* tower = nullptr;
        Ui::Text* money = nullptr;
        TeamReward rewards[max_rewards];
    };

    std::vector<std::string> InitTrans(Engine::Transform& baseTrans) override;
    void InitByData() override;

    // Ascending rank; equal ranks keep their order.
    static void SortList(std::vector<const MerrowgateMessage::Msg_UserStatisticInfo*>& users);

    TeamReportInfo ourTeam[Max_TeamInfo_Count];
    TeamReportInfo otherTeam[Max_TeamInfo_Count];

private:
    void SetReportByUserInfo(std::vector<const MerrowgateMessage::Msg_UserStatisticInfo*>& users,
                             TeamReportInfo (&rows)[Max_TeamInfo_Count]);

    std::vector<const MerrowgateMessage::Msg_UserStatisticInfo*> ourUser;
    std::vector<const MerrowgateMessage::Msg_UserStatisticInfo*> otherUser;
    CurrenySelector m_Selector;
};

class PilotTabUI : public ReportTabUI {
public:
    static constexpr int Max_Ex_Rewards = 2;

    class Detail {
    public:
        void Bind(Engine::Transform& detail, std::vector<std::string>& missing);
        void SetCast(std::int32_t money);
        void SetScore(std::int32_t score);
        void SetInfo(const MerrowgateMessage::Msg_UserStatisticInfo& userInfo);

        Ui::Text* Score = nullptr;
        Ui::Text* ScoreUp = nullptr;
        Ui::Text* ScoreDown = nullptr;
        Ui::Text* KillNum = nullptr;
        Ui::Text* Hurt = nullptr;
        Ui::Text* Tower = nullptr;
        Ui::Text* Cast = nullptr;
    };

    class Reward {
    public:
        static constexpr int Max_Items = 2;

        void Bind(Engine::Transform& reward, const std::string& prefix, std::vector<std::string>& missing);
        void SetMoney(std::int32_t n);
        void SetExp(std::int32_t n);
        // Without an item the icon hides; with one it shows with the count.
        void SetInfo(int index, const ItemConfig* item, std::int32_t itemCount);

        Ui::Text* Silver = nullptr;
        Ui::Text* Exp = nullptr;
        Ui::Image* Icons[Max_Items] = {};
        Ui::Text* Items[Max_Items] = {};
        bool isVip = false;
    };

    std::vector<std::string> InitTrans(Engine::Transform& baseTrans) override;
    void InitByData() override;

    Detail _detail;
    Reward _reward;
    Reward _vipReward;

private:
    CurrenySelector m_Selector;
};
