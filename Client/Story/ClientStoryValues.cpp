/*
 * Answers the questions a story script can ask about the world: ids, positions, camps, vitals,
 * lobby state and variables kept on a character. Most values implement just Compute, or Of for a
 * value read from one character, and the shared template does the lookup and the missing case.
 * ObjGetValue handles its own parsing and evaluation because its third parameter is optional.
 * Scripts reach a value by its keyword once RegisterClientStoryValues has run.
 */
#include "Client/Story/ClientStoryValues.h"

#include <memory>

#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Story/ClientStoryRegistration.h"
#include "Client/Story/StoryArgs.h"
#include "Client/World/WorldSystem.h"
#include "Common/Shapes/Geometry.h"
#include "GameObjects/Characters/CharacterInfo.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "StorySystem/StoryValueManager.h"

namespace {

WorldSystem& World() { return WorldSystem::Instance(); }

// The result can be null, as an id held by a script may belong to a character that is gone;
// callers here test for it.
CharacterInfo* FindCharacter(std::int32_t objId) { return World().Characters().GetCharacterById(objId); }

// Builds a new list on each call, so a script holds a snapshot that later arrivals and removals do
// not change. Empty slots are skipped, and with no entries the result is an empty list, not an
// empty object.
template <class Manager>
StoryObject IdListOf(Manager& entries)
{
    auto list = std::make_shared<ObjectList>();
    entries.VisitValues([&](auto& entry) {
        if (entry)
            list->emplace_back(static_cast<std::int32_t>(entry->GetId()));
    });
    return StoryObject(std::move(list));
}

}  // namespace

// Looks up the character named by the first parameter and lets the derived type read it. Of
// therefore gets a character that exists, and Missing decides what the script sees otherwise.
template <class Derived>
StoryObject CharacterStoryValue<Derived>::Compute(const StoryValueParam<std::int32_t>& holders)
{
    const CharacterInfo* character = FindCharacter(holders.Param1Value());
    return character != nullptr ? Derived::Of(*character) : Derived::Missing();
}

StoryObject UserIdListValue::Compute(const Holders&) { return IdListOf(World().MechaManager().Mechas()); }

StoryObject PlayerselfIdValue::Compute(const Holders&) { return World().Characters().PlayerSelfId(); }

StoryObject PlayerselfRoleValue::Compute(const Holders&) { return World().Characters().HeroId(); }

StoryObject WinUserIdValue::Compute(const Holders&) { return World().Characters().PlayerSelfId(); }

StoryObject LostUserIdValue::Compute(const Holders&) { return std::int32_t{0}; }

StoryObject LivingUserCountValue::Compute(const Holders&) { return World().Characters().GetLivingUserCount(); }

StoryObject IsPlayerselfBusyValue::Compute(const Holders&)
{
    MechaInfo* self = World().Characters().GetPlayerSelf();
    // Without an own mecha the player counts as not busy.
    if (self == nullptr)
        return false;
    const SkillStateInfo& skills = self->GetSkillStateInfo();
    // Either one is enough: a running skill, or an active debuff with no skill at all.
    return skills.IsSkillActivated() || skills.IsDebuffActive();
}

StoryObject NpcIdListValue::Compute(const Holders&) { return IdListOf(World().NpcManager().Npcs()); }

StoryObject CombatNpcCountValue::Compute(const Holders&) { return World().Characters().GetBattleNpcCount(); }

void IsCombatNpcValue::TryUpdateValue()
{
    // Unlike the others it does not wait for its holder: an unset id reads 0.
    m_HaveValue = true;
    // The cast of a null pointer is null, so an unknown id and a character that is no NPC take the
    // same path.
    const auto* npc = dynamic_cast<const NpcInfo*>(FindCharacter(m_Holders.Param1Value()));
    if (npc != nullptr)
        m_Value = std::int32_t{npc->IsCombatNpc() ? 1 : 0};
}

StoryObject UnitId2ObjIdValue::Compute(const Holders& holders)
{
    const NpcInfo* npc = World().NpcManager().GetNpcInfoByUnitId(holders.Param1Value());
    // 0 stands for no such NPC.
    return npc != nullptr ? npc->GetId() : 0;
}

StoryObject ObjId2UnitIdValue::Of(const CharacterInfo& character) { return character.GetUnitId(); }

StoryObject GetPositionValue::Of(const CharacterInfo& character)
{
    return character.GetMovementStateInfo().GetPosition3D();
}

StoryObject GetPositionXValue::Of(const CharacterInfo& character)
{
    return character.GetMovementStateInfo().PositionX();
}

StoryObject GetPositionYValue::Of(const CharacterInfo& character)
{
    return character.GetMovementStateInfo().PositionY();
}

StoryObject GetPositionZValue::Of(const CharacterInfo& character)
{
    return character.GetMovementStateInfo().PositionZ();
}

StoryObject GetCampValue::Of(const CharacterInfo& character) { return character.GetCampId(); }

// Both parameters go straight to GetRelation; neither is looked up as a character here. The answer
// is the number 1 or 0, not a bool.
StoryObject IsEnemyValue::Compute(const Holders& holders)
{
    const int relation = CharacterInfo::GetRelation(holders.Param1Value(), holders.Param2Value());
    return std::int32_t{relation == RELATION_ENEMY ? 1 : 0};
}

// Not the opposite of IsEnemyValue: a relation that is neither friend nor enemy gives 0 in both,
// so a script must not read 0 here as hostile.
StoryObject IsFriendValue::Compute(const Holders& holders)
{
    const int relation = CharacterInfo::GetRelation(holders.Param1Value(), holders.Param2Value());
    return std::int32_t{relation == RELATION_FRIEND ? 1 : 0};
}

StoryObject GetHpValue::Of(const CharacterInfo& character) { return character.Vitals().Hp(); }

StoryObject GetEnergyValue::Of(const CharacterInfo& character) { return character.Vitals().Energy(); }

StoryObject GetRageValue::Of(const CharacterInfo& character) { return character.Vitals().Rage(); }

// The cast cuts off any fraction instead of rounding: a maximum of 99.9 would read 99. The energy
// and rage maximums below do the same.
StoryObject GetMaxHpValue::Of(const CharacterInfo& character)
{
    return static_cast<std::int32_t>(character.Attributes().GetActualProperty().HpMax());
}

StoryObject GetMaxEnergyValue::Of(const CharacterInfo& character)
{
    return static_cast<std::int32_t>(character.Attributes().GetActualProperty().EnergyMax());
}

StoryObject GetMaxRageValue::Of(const CharacterInfo& character)
{
    return static_cast<std::int32_t>(character.Attributes().GetActualProperty().RageMax());
}

StoryObject IsLobbyConnectedValue::Compute(const Holders&) { return LobbyNetworkSystem::Instance().IsConnected(); }

StoryObject IsLobbyLoginingValue::Compute(const Holders&) { return LobbyNetworkSystem::Instance().IsLogining(); }

StoryObject HasLobbyLoggedOnValue::Compute(const Holders&) { return LobbyNetworkSystem::Instance().HasLoggedOn(); }

// Gives the angle from the first character towards the second, so swapping the parameters changes
// the result. It uses the 2D positions. If either character is missing, the result is 0 as a
// float.
StoryObject CalcDirValue::Compute(const Holders& holders)
{
    const CharacterInfo* object = FindCharacter(holders.Param1Value());
    const CharacterInfo* target = FindCharacter(holders.Param2Value());
    if (object == nullptr || target == nullptr)
        return 0.0f;
    return Geometry::GetYAngle(object->GetMovementStateInfo().GetPosition2D(),
                               target->GetMovementStateInfo().GetPosition2D());
}

// Reads the object id, the variable name and an optional default, in that order. With fewer than
// two parameters nothing is parsed, and the evaluation steps skip their parts by the same count.
void ObjGetValue::InitFromDsl(const ScriptableData::ISyntaxComponent& param)
{
    const auto* call = StoryValueSupport::AcceptCall(param, c_Keyword);
    if (call == nullptr)
        return;
    // Stored before the check, because both Evaluate overloads and TryUpdateValue use the count to
    // tell which parameters exist.
    m_ParamNum = call->GetParamNum();
    if (m_ParamNum < 2)
        return;
    m_ObjId.InitFromDsl(*call->GetParam(0));
    m_LocalName.InitFromDsl(*call->GetParam(1));
    if (m_ParamNum > 2)
        m_DefaultValue.InitFromDsl(*call->GetParam(2));
}

// Passes the iterator and arguments on to the parameters without computing a result; that is left
// to the overload that takes the instance.
void ObjGetValue::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Iterator = iterator;
    m_Args = args;
    if (m_ParamNum < 2)
        return;
    m_ObjId.Evaluate(iterator, args);
    m_LocalName.Evaluate(iterator, args);
    if (m_ParamNum > 2)
        m_DefaultValue.Evaluate(iterator, args);
}

void ObjGetValue::Evaluate(StoryInstance& instance)
{
    if (m_ParamNum > 1) {
        m_ObjId.Evaluate(instance);
        m_LocalName.Evaluate(instance);
    }
    if (m_ParamNum > 2)
        m_DefaultValue.Evaluate(instance);
    // Runs after the parameters are evaluated, since it reads their values.
    TryUpdateValue();
}

// Looks the variable up on the character once id and name are both known. The pointer form of
// any_cast returns null for another type instead of throwing, which is how a stored story value is
// told from one that needs converting.
void ObjGetValue::TryUpdateValue()
{
    // Until then the value stays as it was, and a later evaluation can try again.
    if (!m_ObjId.HaveValue() || !m_LocalName.HaveValue())
        return;
    // Set before the lookup, so a missing character or variable still counts as an answer and the
    // script does not wait for one.
    m_HaveValue = true;
    CharacterInfo* character = FindCharacter(m_ObjId.Value());
    if (character == nullptr) {
        m_Value = m_ParamNum > 2 ? m_DefaultValue.Value() : StoryObject();
        return;
    }
    const auto& variables = character->LocalVariables();
    auto it = variables.find(m_LocalName.Value());
    if (it == variables.end()) {
        m_Value = StoryObject();
        return;
    }
    // "objset" keeps story values; a variable the client set is converted.
    if (const auto* stored = std::any_cast<StoryObject>(&it->second))
        m_Value = *stored;
    else
        m_Value = ToStoryObject(it->second);
}

namespace {

// Takes the keyword from the type itself, so each value type must declare c_Keyword. ObjGetValue
// also checks its call against that constant, which keeps registration and parsing in step.
template <class T>
void Register()
{
    StoryValueManager::Instance().RegisterValueHandler(std::string(T::c_Keyword),
                                                       std::make_unique<StoryValueFactoryHelper<T>>());
}

}  // namespace

// A value type that is not listed here is unknown to scripts, even if it is fully written. GM
// stories share this registry, so one call serves both runners.
void RegisterClientStoryValues()
{
    Register<UserIdListValue>();
    Register<PlayerselfIdValue>();
    Register<PlayerselfRoleValue>();
    Register<WinUserIdValue>();
    Register<LostUserIdValue>();
    Register<LivingUserCountValue>();
    Register<IsPlayerselfBusyValue>();
    Register<NpcIdListValue>();
    Register<CombatNpcCountValue>();
    Register<IsCombatNpcValue>();
    Register<UnitId2ObjIdValue>();
    Register<ObjId2UnitIdValue>();
    Register<GetPositionValue>();
    Register<GetPositionXValue>();
    Register<GetPositionYValue>();
    Register<GetPositionZValue>();
    Register<GetCampValue>();
    Register<IsEnemyValue>();
    Register<IsFriendValue>();
    Register<GetHpValue>();
    Register<GetEnergyValue>();
    Register<GetRageValue>();
    Register<GetMaxHpValue>();
    Register<GetMaxEnergyValue>();
    Register<GetMaxRageValue>();
    Register<IsLobbyConnectedValue>();
    Register<IsLobbyLoginingValue>();
    Register<HasLobbyLoggedOnValue>();
    Register<CalcDirValue>();
    Register<ObjGetValue>();
}
