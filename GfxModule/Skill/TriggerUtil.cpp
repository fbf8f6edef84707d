#include "GfxModule/Skill/TriggerUtil.h"

#include "Common/Foundation/ClientException.h"

#pragma GCC diagnostic ignored "-Wunused-parameter"

int TriggerUtil::CHARACTER_LAYER() { throw ClientException("not built yet: TriggerUtil::CHARACTER_LAYER"); }

std::int64_t TriggerUtil::NextHitCountId() { throw ClientException("not built yet: TriggerUtil::NextHitCountId"); }

void TriggerUtil::OnFingerDown(std::shared_ptr<GestureArgs> args)
{
    throw ClientException("not built yet: TriggerUtil::OnFingerDown");
}

void TriggerUtil::OnFingerUp(std::shared_ptr<GestureArgs> args)
{
    throw ClientException("not built yet: TriggerUtil::OnFingerUp");
}

bool TriggerUtil::IsTouching(const Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::IsTouching");
}

Engine::Vector3 TriggerUtil::GetTouchPos(const Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::GetTouchPos");
}

bool TriggerUtil::IsPlayerSelf(const Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::IsPlayerSelf");
}

Engine::GameObject* TriggerUtil::GetSubGameObjectByName(const Engine::GameObject* obj, std::string_view path)
{
    throw ClientException("not built yet: TriggerUtil::GetSubGameObjectByName");
}

Engine::Transform* TriggerUtil::GetChildNodeByName(const Engine::GameObject* gameobj, std::string_view name)
{
    throw ClientException("not built yet: TriggerUtil::GetChildNodeByName");
}

bool TriggerUtil::AttachNodeToNode(Engine::GameObject* source, std::string_view sourcenode, Engine::GameObject* target,
                                   std::string_view targetnode)
{
    throw ClientException("not built yet: TriggerUtil::AttachNodeToNode");
}

void TriggerUtil::MoveChildToNode(Engine::GameObject* obj, std::string_view childname, std::string_view nodename)
{
    throw ClientException("not built yet: TriggerUtil::MoveChildToNode");
}

void TriggerUtil::MoveChildToNode(int actorid, std::string_view childname, std::string_view nodename)
{
    throw ClientException("not built yet: TriggerUtil::MoveChildToNode");
}

void TriggerUtil::SetObjVisible(Engine::GameObject* obj, bool isShow)
{
    throw ClientException("not built yet: TriggerUtil::SetObjVisible");
}

void TriggerUtil::ShowEffectAndSound(Engine::GameObject* obj, bool isStart)
{
    throw ClientException("not built yet: TriggerUtil::ShowEffectAndSound");
}

Engine::GameObject* TriggerUtil::GetCameraObj() { throw ClientException("not built yet: TriggerUtil::GetCameraObj"); }

int TriggerUtil::ControlCamera(bool is_control, bool is_move_trigger)
{
    throw ClientException("not built yet: TriggerUtil::ControlCamera");
}

bool TriggerUtil::IsControledCamera(int token)
{
    throw ClientException("not built yet: TriggerUtil::IsControledCamera");
}

void TriggerUtil::SetFollowEnable(bool enable) { throw ClientException("not built yet: TriggerUtil::SetFollowEnable"); }

std::vector<Engine::GameObject*> TriggerUtil::GetRayHitObjects(int layermask, const Engine::Vector3& screenpos)
{
    throw ClientException("not built yet: TriggerUtil::GetRayHitObjects");
}

std::vector<Engine::GameObject*> TriggerUtil::FindTargetInSector(const Engine::Vector3& center, float radius,
                                                                 const Engine::Vector3& direction,
                                                                 const Engine::Vector3& degreeCenter, float degree)
{
    throw ClientException("not built yet: TriggerUtil::FindTargetInSector");
}

std::vector<Engine::GameObject*> TriggerUtil::FindTargetInProgeny(const Engine::Vector3& center, float radius,
                                                                  Engine::GameObject* ancestor, int signforskill,
                                                                  float degree)
{
    throw ClientException("not built yet: TriggerUtil::FindTargetInProgeny");
}

void TriggerUtil::GetProgenyGameObject(const Engine::GameObject* ancestor, std::vector<Engine::GameObject*>* golist)
{
    throw ClientException("not built yet: TriggerUtil::GetProgenyGameObject");
}

Engine::GameObject* TriggerUtil::GetObjectByPriority(const Engine::GameObject* source,
                                                     const std::vector<Engine::GameObject*>& list,
                                                     float distance_priority, float degree_priority, float max_distance,
                                                     float max_degree)
{
    throw ClientException("not built yet: TriggerUtil::GetObjectByPriority");
}

std::vector<Engine::GameObject*> TriggerUtil::FiltEnimy(const Engine::GameObject* source,
                                                        const std::vector<Engine::GameObject*>& list)
{
    throw ClientException("not built yet: TriggerUtil::FiltEnimy");
}

bool TriggerUtil::IsObjectDead(const Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::IsObjectDead");
}

std::vector<Engine::GameObject*> TriggerUtil::FiltByRelation(const Engine::GameObject* source,
                                                             const std::vector<Engine::GameObject*>& list, int relation,
                                                             int signforskill)
{
    throw ClientException("not built yet: TriggerUtil::FiltByRelation");
}

CharacterRelation TriggerUtil::GetRelation(const Engine::GameObject* one, const Engine::GameObject* other,
                                           int signforskill)
{
    throw ClientException("not built yet: TriggerUtil::GetRelation");
}

Engine::GameObject* TriggerUtil::GetFinalOwner(Engine::GameObject* source, int skillid, int& final_skillid)
{
    throw ClientException("not built yet: TriggerUtil::GetFinalOwner");
}

int TriggerUtil::GetFinalSkill(const Engine::GameObject* source, int skillid)
{
    throw ClientException("not built yet: TriggerUtil::GetFinalSkill");
}

BeHitState TriggerUtil::GetBeHitStateFromStr(std::string_view text)
{
    throw ClientException("not built yet: TriggerUtil::GetBeHitStateFromStr");
}

StateImpact TriggerUtil::ParseStateImpact(const ScriptableData::CallData& callData)
{
    throw ClientException("not built yet: TriggerUtil::ParseStateImpact");
}

float TriggerUtil::ConvertToSecond(std::int64_t microseconds)
{
    throw ClientException("not built yet: TriggerUtil::ConvertToSecond");
}

void TriggerUtil::UpdateObjPosition(Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::UpdateObjPosition");
}

void TriggerUtil::UpdateObjWantDir(Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::UpdateObjWantDir");
}

void TriggerUtil::UpdateObjTransform(Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::UpdateObjTransform");
}

void TriggerUtil::MoveObjTo(Engine::GameObject* obj, const Engine::Vector3& position)
{
    throw ClientException("not built yet: TriggerUtil::MoveObjTo");
}

float TriggerUtil::GetObjFaceDir(const Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::GetObjFaceDir");
}

Engine::Vector3 TriggerUtil::GetGroundPos(const Engine::Vector3& pos)
{
    throw ClientException("not built yet: TriggerUtil::GetGroundPos");
}

float TriggerUtil::GetHeightWithGround(const Engine::Vector3& pos)
{
    throw ClientException("not built yet: TriggerUtil::GetHeightWithGround");
}

float TriggerUtil::GetHeightWithGround(const Engine::GameObject* obj)
{
    throw ClientException("not built yet: TriggerUtil::GetHeightWithGround");
}

bool TriggerUtil::NeedCalculateNpcDropPoint(Engine::GameObject* startgo, Engine::GameObject* endgo,
                                            Engine::Vector3& newpos)
{
    throw ClientException("not built yet: TriggerUtil::NeedCalculateNpcDropPoint");
}

int TriggerUtil::CalculateNpcDropPoint(const Engine::Vector3& h, const Engine::Vector3& n, float r, int count,
                                       Engine::Vector3& newpos)
{
    throw ClientException("not built yet: TriggerUtil::CalculateNpcDropPoint");
}
