#pragma once
// The character a player controls in battle, and the mecha of another
// player, a mirrored player or an AI robot: a character with mounted
// equipment actors, slot positions, a partner, corps data and a user AI
// state record.
//
// Written on the logic thread only.  The name, nickname, level and VIP
// level are read by windows on the main thread; those reads go through the
// snapshot below, published under its own lock, never the live fields.

#include <any>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameObjects/Ai/AiStateInfo.h"
#include "GameObjects/Characters/CharacterInfo.h"

class EquipmentInfo;
class PartnerInfo;

class MechaInfo final : public CharacterInfo {
public:
    static constexpr const char* c_DefaultIndicatorEffect =
        "Monster_FX/Campaign_Wild/04_SilverShield/6_Mon_SSLas_Laser_01";
    // The view range of a robot whose row gives none (an empty or missing
    // "ViewRange" cell, or one not above 0): as far as a player row's
    // warrior sees, so that an AI driving the mecha finds its enemies.
    static constexpr float c_DefaultRobotViewRange = 20.0f;

    // What a window on the main thread may read of a mecha.
    struct WindowView {
        std::string Name;
        std::string NickName;
        int Level = 0;
        int Vip = 0;
        CharacterProperty ActualProperty;
    };

    explicit MechaInfo(int id);

    void InitId(int id) { m_Id = id; }
    // Everything one owner left behind, for a pooled mecha's next owner,
    // the nickname, guid, corps data, scale and slots included: kept, they
    // would show a robot loaded into the mecha with the last player's name,
    // corps and slots, and a look-up by guid would find it.
    void Reset();
    // From the player table; without a player row only the link id and the
    // level-up row change.
    void LoadData(int resId);
    // From the robot table; the view range is the row's "ViewRange", or
    // c_DefaultRobotViewRange when the row gives none.
    void LoadRobotData(int robotId);

    // Slot positions; 1 for a slot outside 0 .. slotCount - 1.
    int GetSlotPos(int slot) const;
    int GetSlotUIPos(int slot) const;
    int SlotCount() const { return slotCount; }

    // Mounted equipment actors, owned by the scene's equipment manager.
    void SetEquipmentInfo(std::vector<EquipmentInfo*> equips);
    void ResetEquip();
    // An actor that left the scene is no longer mounted.
    void DropEquipment(const CharacterInfo* equip);
    int EquipCount() const { return _equipCount; }
    EquipmentInfo* GetEquipByIndex(int index) const;
    EquipmentInfo* GetEquipmentInfo(int slot) const;
    EquipmentInfo* GetEquipmentInfoByUISlot(int uiSlot) const;
    // The mounted actors' ids, in mount order.
    std::vector<int> EquipmentIds() const;

    // On the mecha and on every mounted actor.
    void SetTarget(int id);
    void SetIsAI(bool isAI, std::uint64_t aiOwnerId);

    void RefreshItemSkills();
    void RefreshItemSkills(const MyAction<int>& sendImpactToSelf, const MyAction<int>& stopImpact);

    UserAiStateInfo& GetAiStateInfo() { return *m_AiStateInfo; }
    const UserAiStateInfo& GetAiStateInfo() const { return *m_AiStateInfo; }
    const std::any& CustomData() const { return m_CustomData; }
    void SetCustomData(std::any data) { m_CustomData = std::move(data); }
    float Scale() const { return m_Scale; }
    const std::string& GetIndicatorModel() const { return m_IndicatorEffect; }
    float IndicatorDis() const { return m_IndicatorDis; }
    int MaxAttackRange() const { return maxAttackRange; }
    void SetMaxAttackRange(int v) { maxAttackRange = v; }
    // The common-attack step the player's character has reached (2 unlocks
    // step 2; 3 steps 2 and 3); the lobby client sets it from the role level.
    int CommonAttackLevel() const { return m_CommomAttackLevel; }
    void SetCommonAttackLevel(int level) { m_CommomAttackLevel = level; }
    int AiWaitMS() const { return m_AiWaitMS; }
    const std::string& GetNickName() const { return m_NickName; }
    void SetNickName(const std::string& name);
    int GetVip() const { return m_vip; }
    const std::string& GetCorpsName() const { return m_CorpsName; }
    void SetCorpsName(const std::string& name) { m_CorpsName = name; }
    int GetCorpsIconIndex() const { return m_CorpsIconIndex; }
    void SetCorpsIconIndex(int index) { m_CorpsIconIndex = index; }
    std::uint64_t Guid() const { return m_Guid; }
    void SetGuid(std::uint64_t guid) { m_Guid = guid; }
    int CorpsLevel() const { return m_CorpsLevel; }
    void SetCorpsLevel(int level);
    bool CorpsLevelChanged() const { return m_CorpsLevelChanged; }
    void SetCorpsLevelChanged(bool v) { m_CorpsLevelChanged = v; }
    // Shared with the player's partner collection, so a reset of the
    // collection leaves the mecha's partner alive.
    const std::shared_ptr<const PartnerInfo>& GetPartnerInfo() const { return m_PartnerInfo; }
    void SetPartnerInfo(std::shared_ptr<const PartnerInfo> partner) { m_PartnerInfo = std::move(partner); }
    int PartnerId() const { return m_PartnerId; }
    void SetPartnerId(int id) { m_PartnerId = id; }
    std::int64_t LastSummonPartnerTime() const { return m_LastSummonPartnerTime; }
    void SetLastSummonPartnerTime(std::int64_t t) { m_LastSummonPartnerTime = t; }
    int RobotId() const { return m_RobotId; }
    // Where the user revives; the revive-point scene logic sets it.
    const ScriptRuntime::Vector3& RevivePoint() const { return m_RevivePoint; }
    void SetRevivePoint(const ScriptRuntime::Vector3& point) { m_RevivePoint = point; }

    // Logic thread: copies what windows read into the published view.  Loads,
    // SetNickName and Reset call it; the world calls it after an attribute run.
    void PublishWindowView();
    // Any thread: the last published view.
    WindowView GetWindowView() const;

private:
    std::vector<int> slotPoses;
    std::vector<int> slotUIPoses;
    int slotCount = 0;
    int maxAttackRange = 0;
    int _equipCount = 0;
    std::vector<EquipmentInfo*> _equips;
    float m_Scale = 1;
    std::string m_NickName;
    int m_vip = 0;
    int m_CorpsIconIndex = 0;
    std::string m_CorpsName;
    std::any m_CustomData;
    int m_AiWaitMS = 0;
    std::string m_IndicatorEffect = c_DefaultIndicatorEffect;
    float m_IndicatorDis = 10;
    int m_CommomAttackLevel = 0;
    // Replaced by a new record on reset, so no AI state of the last owner survives.
    std::unique_ptr<UserAiStateInfo> m_AiStateInfo = std::make_unique<UserAiStateInfo>();
    std::shared_ptr<const PartnerInfo> m_PartnerInfo;
    int m_PartnerId = 0;
    std::int64_t m_LastSummonPartnerTime = 0;
    std::uint64_t m_Guid = 0;
    int m_CorpsLevel = 0;
    bool m_CorpsLevelChanged = false;
    int m_RobotId = 0;
    ScriptRuntime::Vector3 m_RevivePoint{};

    mutable std::mutex m_WindowViewLock;
    WindowView m_WindowView;
};
