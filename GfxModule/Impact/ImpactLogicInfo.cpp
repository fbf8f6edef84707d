#include "GfxModule/Impact/ImpactLogicInfo.h"

#include "Common/DataTable/Skill/EffectLogicData.h"
#include "Common/DataTable/Skill/ImpactLogicData.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "GfxModule/Impact/AbstarctGfxImpactLogic.h"

namespace {

// The rooms of effect lists that reset records gave back.  Few records hold
// effects at once (the effect pool is small) among the many records of a
// crowd, so a room passes from record to record instead of every record that
// ever shows an effect growing one of its own.  Main thread's records only.
constexpr std::size_t c_MaxSpareEffectRooms = 16;
using EffectRoom = std::vector<std::shared_ptr<EffectInfo>>;

std::vector<EffectRoom>& SpareEffectRooms()
{
    thread_local std::vector<EffectRoom> t_Rooms = [] {
        std::vector<EffectRoom> rooms;
        rooms.reserve(c_MaxSpareEffectRooms);
        return rooms;
    }();
    return t_Rooms;
}

}

std::size_t ImpactLogicInfo::SpareEffectRoomCount() { return SpareEffectRooms().size(); }
void ImpactLogicInfo::DropSpareEffectRooms() { SpareEffectRooms().clear(); }

void EffectInfo::Reset()
{
    ActorId = 0;
    IsActive = false;
    Path.clear();
    StartTime = -1.0f;
    DelayTime = 0.0f;
    PlayTime = 0.0f;
    MountPoint.clear();
    DelWithImpact = false;
    RelativePoint = Engine::Vector3::Zero();
    RotateWithTarget = false;
    RelativeRotation = Engine::Vector3::Zero();
}

void EffectInfo::Recycle()
{
    Reset();
    if (m_Pool)
        m_Pool->Recycle(this);
}

void ImpactLogicInfo::Reset()
{
    m_Sender = {};
    m_Target = {};
    LogicId = 0;
    ImpactId = 0;
    ConfigData = nullptr;
    ConfigCacheData = nullptr;
    ActionType = 9;
    StartTime = 0.0f;
    ElapsedTime = 0.0f;
    ElapsedTimeForEffect = 0.0f;
    Duration = 0;
    IsActive = false;
    AdjustPoint = Engine::Vector3::Zero();
    AdjustAppend = 0.0f;
    AdjustDegreeXZ = 0.0f;
    AdjustDegreeY = 0.0f;
    NormalEndPoint = Engine::Vector3::Zero();
    OrignalPos = Engine::Vector3::Zero();
    NormalPos = Engine::Vector3::Zero();
    Velocity = Engine::Vector3::Zero();
    ImpactSrcPos = Engine::Vector3::Zero();
    ImpactSrcDir = 0.0f;
    ClearCustomDatas();
    AnimationInfo = nullptr;
    LockFrameInfo = nullptr;
    MovementInfo = nullptr;
    MoveDir = Engine::Quaternion::Identity();
    HasReportedFacing = false;
    SpeedAnimation = {};
    SpeedStatesVersion = 0;
    SpeedState = nullptr;
    // Moved out first: a recycled effect record may be handed out again at
    // once.  The list's room goes to the spare rooms (or back to the record
    // when they are full), unless the recycling filled the list again.
    EffectRoom effects = std::move(EffectList);
    EffectList.clear();
    for (const auto& effect : effects)
        if (effect)
            effect->Recycle();
    effects.clear();
    if (EffectList.empty() && effects.capacity() > 0) {
        std::vector<EffectRoom>& spares = SpareEffectRooms();
        if (spares.size() < c_MaxSpareEffectRooms)
            spares.push_back(std::move(effects));
        else
            EffectList = std::move(effects);
    }
    EffectsDelWithImpact.clear();
    OwnCacheData.reset();
}

TypedDataCollection& ImpactLogicInfo::CustomDatas()
{
    if (!m_CustomDatas)
        m_CustomDatas = std::make_unique<TypedDataCollection>();
    return *m_CustomDatas;
}

void ImpactLogicInfo::ClearCustomDatas()
{
    if (m_CustomDatas)
        m_CustomDatas->Clear();
}

void ImpactLogicInfo::Recycle()
{
    Reset();
    if (m_Pool)
        m_Pool->Recycle(this);
}

void ImpactLogicInfo::AddEffectDataByinfo(int id, const std::shared_ptr<EffectInfo>& efinfo)
{
    if (!efinfo)
        return;
    const auto* row = dynamic_cast<const EffectLogicData*>(
        SkillConfigProvider::Instance().ExtractData(SkillConfigType::SCT_EFFECT, id));
    if (!row) {
        efinfo->Recycle();
        return;
    }
    efinfo->IsActive = false;
    efinfo->Path = row->EffectPath;
    efinfo->PlayTime = row->PlayTime;
    efinfo->RelativePoint = ImpactUtility::ConvertVector3D(row->RelativePos);
    efinfo->RotateWithTarget = row->RotateWithTarget;
    efinfo->RelativeRotation = ImpactUtility::ConvertVector3D(row->RelativeRotation);
    efinfo->MountPoint = row->MountPoint;
    efinfo->DelayTime = row->EffectDelay;
    efinfo->DelWithImpact = row->DelWithImpact;
    if (EffectList.capacity() == 0) {
        // A spare room, or one for every effect an impact row can give.
        std::vector<EffectRoom>& spares = SpareEffectRooms();
        if (spares.empty()) {
            EffectList.reserve(ImpactLogicData::EffectCount);
        } else {
            EffectList = std::move(spares.back());
            spares.pop_back();
        }
    }
    EffectList.push_back(efinfo);
}
