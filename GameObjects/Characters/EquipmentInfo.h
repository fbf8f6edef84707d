#pragma once
// A weapon actor mounted on a mecha: one weapon skill, a magazine with
// reload and refill timing, its slot, rotation limits and targeting range.
// Times are seconds of the local clock, passed in by the world.

#include <cstdint>

#include "GameObjects/Characters/CharacterInfo.h"

class EquipmentInfo final : public CharacterInfo {
public:
    // Change flags for the world.
    static constexpr int Equip_Flag_Reload = 1;
    static constexpr int Equip_Flag_AddBullet = 2;
    static constexpr int Equip_Flag_SetBullet = 4;
    static constexpr int Equip_Flag_ReloadOver = 8;

    explicit EquipmentInfo(int id);

    void InitId(int id) { m_Id = id; }
    // Clears the reload state only.
    void Reset();
    // Everything one use left behind, for a pool that hands out clean actors.
    void ResetForReuse();
    void LoadData(int resId);

    void OnTick(float now);
    bool Shot(float shotTime);
    void ServerShot();
    void DoReload(float reloadTime);
    void StartAddBullt(float time);
    void ResetBullet();
    int GetCurBullet() const;
    bool InReLoad() const { return isReLoad; }

    bool HasFlag(int flag) const { return (_flag & flag) != 0; }
    void SetFlag(int flag) { _flag |= flag; }
    // Toggles the given bits.
    void ClearFlag(int flag) { _flag ^= flag; }

    float GetAttackRange() const;

    int GetSlot() const { return _slot; }
    void SetSlot(int slot) { _slot = slot; }
    int GetSlotPos() const { return _slotPos; }
    void SetSlotPos(int pos) { _slotPos = pos; }
    int GetUISlot() const { return _slotInUI; }
    void SetUISlot(int slot) { _slotInUI = slot; }
    float GetRotateY() const { return maxRoateY; }
    float GetRotateX() const { return maxRoateX; }
    int MaxBullet() const { return maxBullet; }
    float ReloadDuration() const { return reloadDuration; }
    int ReloadType() const { return reloadType; }
    int AttackType() const { return attackType; }
    bool AutoLoad() const { return autoLoad; }
    int CurBullet() const;
    std::int64_t ReloadTime() const { return reloadTime; }
    void SetReloadTime(std::int64_t t) { reloadTime = t; }
    int GetIcon() const { return Icon; }
    float FixedAtkRange() const { return fixedAtkRange; }
    bool CanTarget() const { return canTarget; }
    void SetCanTarget(bool v) { canTarget = v; }
    bool IsAddBulletStart() const { return addBulletStart; }
    float ReloadStartTime() const { return reloadStartTime; }

private:
    void StartRefill(float time);

    int _slot = 0;
    int _slotPos = 0;
    int _slotInUI = 0;
    float curBullet = 0;
    int maxBullet = 0;
    bool autoLoad = false;
    float reloadDuration = 0;
    int reloadType = 0;
    int attackType = 0;
    float maxRoateY = 0;
    float maxRoateX = 0;
    std::int64_t reloadTime = 0;
    int Icon = 0;
    int _flag = 0;
    float fixedAtkRange = 0;
    float reloadStartTime = 0;
    bool isReLoad = false;
    bool addBulletStart = false;
    float addBulletStartTime = 0;
    float addBullet = 0;
    bool canTarget = false;
};
