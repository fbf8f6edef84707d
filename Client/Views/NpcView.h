#pragma once
// The view of an NPC (monsters, summons, mounts, drops): its scene object
// with the birth effect; each tick the attributes into the shared record,
// the position and facing exchanged with the graphics side, the imitation
// of the summoner for a simulated summon, the animation (riderless mount,
// opened object, birth, move, taunt, death, the NPC's own idle cycle) and
// the shader that shows super armour and hurt flashes.

#include <cstdint>
#include <string>
#include <vector>

#include "Client/Views/CharacterView.h"

class NpcInfo;

class NpcView : public CharacterView {
public:
    static constexpr int c_OpenedNpcType = 4;
    static constexpr int c_FloatNpcType = 6;
    static inline const std::string c_ArmoredShader = "QOR/Basic Outline";
    static inline const std::string c_NormalShader = "QOR/NormalMonster";
    static inline const std::string c_HurtShader = "GUI/Text Shader";

    NpcInfo* Npc() const { return m_Npc; }
    CharacterInfo* GetOwner() const override;

    void Create(NpcInfo* npc);
    void Init();
    void CreateActor(int objId, const std::string& model, const ScriptRuntime::Vector3& pos, float dir, float scale,
                     std::int64_t blocktime, bool stopsuperarmor) override;
    void Update();
    void UpdateAttr();
    void UpdateSpatial();
    void UpdateAnimation();
    // The shader of the NPC's armour and hurt state, sent when it changes.
    void UpdateShader();
    void UpdateBornAnimation();
    void UpdateTaunt();
    void UpdateIdle() override;
    void SimulateMove();
    void SimulateState();

    void SetIdleAnim(const std::vector<int>& anims);
    Animation_Type GetNextIdleAnim() const;
    const std::vector<Animation_Type>& IdleAnims() const { return m_IdleAnimDict; }

    void Destroy();
    void Release();
    bool UpdateVisible(bool visible) override;

private:
    // Plays an animation that holds the NPC while a state lasts, every tick;
    // its name is drawn when the hold begins.
    void HoldAnimation(Animation_Type type);
    void EndHold() { m_HasHeldAnimation = false; }

    NpcInfo* m_Npc = nullptr;
    std::vector<Animation_Type> m_IdleAnimDict;
    // The holding animation being sent (sleep, opened, birth) and its name.
    Animation_Type m_HeldAnimation = Animation_Type::AT_Stand;
    std::string m_HeldAnimationName;
    bool m_HasHeldAnimation = false;
};
