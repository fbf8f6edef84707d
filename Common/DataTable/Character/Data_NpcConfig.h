#pragma once
// One NPC kind: its body, behaviour ranges, skills, sounds and an optional
// spatial shape.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Common/DataTable/Character/AttrDataConfig.h"
#include "Common/DataTable/IData.h"
#include "Common/Shapes/Shape.h"

class Data_NpcConfig : public IData {
public:
    // A shape cell that does not parse raises DataTableError (logged).
    bool CollectDataFromDBC(const DBC_Row* node) override;
    int GetId() const override { return m_Id; }

    int m_Id = 0;
    std::string m_Name;
    bool m_ShowName = false;
    int m_NpcType = 0;
    int m_NpcFigure = 0;
    int m_Level = 0;
    float m_Scale = 1.0f;
    float m_ParticleScale = 1.0f;
    std::string m_Portrait;
    std::string m_FullPortrait;
    int m_BloodNum = 1;
    AttrDataConfig m_AttrData;
    bool m_CauseStiff = true;
    bool m_AcceptStiff = true;
    bool m_AcceptStiffEffect = true;
    float m_ViewRange = -1.0f;
    int m_PatrolRange = 0;
    int m_PatrolRate = 0;
    int m_PatrolInterval = 0;
    float m_GohomeRange = -1.0f;
    std::int64_t m_ReleaseTime = 0;
    std::vector<int> m_SkillList;
    int m_DeadSkill = -1;
    std::vector<int> m_ActionList;
    std::string m_Model;
    std::string m_BornEffect;
    float m_BornEffectTime = -1.0f;
    int m_MeetEnemyImpact = 0;
    int m_BornAnimTime = 400;
    int m_AvoidanceRadius = 1;
    bool m_CanMove = false;
    bool m_CanHitMove = true;
    bool m_CanRotate = true;
    bool m_IsAttachControler = false;
    std::string m_AttachNodeName;
    float m_Cross2StandTime = 0.5f;
    float m_Cross2Runtime = 0.3f;
    float m_DeadAnimTime = 1.4f;
    std::vector<std::string> m_TauntSound;
    std::vector<std::string> m_HitSounds;
    std::vector<std::string> m_DeadSound;
    // A Circle, Line, Rect or Polygon, or none; NPCs take a clone of it.
    std::unique_ptr<MerrowgateSpatial::Shape> m_Shape;

    // No column fills these.
    bool m_SuperArmor = false;
    std::int64_t m_MeetEnemyStayTime = 0;
    std::int64_t m_MeetEnemyWalkTime = 0;

private:
    void CollectShape(const DBC_Row* node);
};
