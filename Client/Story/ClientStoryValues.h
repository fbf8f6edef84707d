#pragma once
// The client's story values: the scene's characters (ids, positions, camps,
// hit points, energy, rage, their own variables), the relation of two
// camps, the direction between two characters, the player's own character
// and the lobby connection.  Each computes afresh at every variable pass
// and keeps its last result until the next; none is ever a constant.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "StorySystem/CommonValues/ValueSupport.h"
#include "StorySystem/IStoryValue.h"
#include "StorySystem/SimpleStoryCommandBase.h"

class CharacterInfo;

// The shape every client value shares: exactly as many parameters as it
// has holders (a value without holders takes its keyword with any
// parameters), the message pass binds the holders, the variable pass
// evaluates them and then computes.  Derived supplies c_Keyword and
// Compute(holders); TryUpdateValue may be hidden by a value that computes
// differently.
template <class Derived, class... P>
class ClientStoryValue : public StoryValueBase<Derived>, private FreshOnCopy<StoryMessagePass> {
public:
    using Holders = StoryValueParam<P...>;

    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override
    {
        const auto* call = StoryValueSupport::AcceptCall(param, Derived::c_Keyword);
        if (call == nullptr)
            return;
        if constexpr (sizeof...(P) == 0) {
            m_Accepted = true;
        } else if (call->GetParamNum() == static_cast<int>(sizeof...(P))) {
            m_Accepted = true;
            m_Holders.InitFromDsl(*call, 0);
        }
    }
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        m_Iterator = iterator;
        m_Args = args;
        m_Holders.Evaluate(iterator, args);
    }
    void Evaluate(StoryInstance& instance) override
    {
        m_Holders.Evaluate(instance);
        static_cast<Derived*>(this)->TryUpdateValue();
    }

protected:
    void TryUpdateValue()
    {
        if (!m_Accepted || !m_Holders.HaveValue())
            return;
        this->m_HaveValue = true;
        this->m_Value = Derived::Compute(m_Holders);
    }

    bool m_Accepted = false;
    Holders m_Holders;
};

// A value of one character, named by its object id: Derived::Of(character)
// when it exists, Derived::Missing() when it does not.
template <class Derived>
class CharacterStoryValue : public ClientStoryValue<Derived, std::int32_t> {
public:
    static StoryObject Compute(const StoryValueParam<std::int32_t>& holders);
};

// ---- no parameters ----

class UserIdListValue final : public ClientStoryValue<UserIdListValue> {
public:
    static constexpr std::string_view c_Keyword = "useridlist";
    static StoryObject Compute(const Holders&);
};

class PlayerselfIdValue final : public ClientStoryValue<PlayerselfIdValue> {
public:
    static constexpr std::string_view c_Keyword = "playerselfid";
    static StoryObject Compute(const Holders&);
};

class PlayerselfRoleValue final : public ClientStoryValue<PlayerselfRoleValue> {
public:
    static constexpr std::string_view c_Keyword = "playerselfrole";
    static StoryObject Compute(const Holders&);
};

class WinUserIdValue final : public ClientStoryValue<WinUserIdValue> {
public:
    static constexpr std::string_view c_Keyword = "winuserid";
    static StoryObject Compute(const Holders&);
};

class LostUserIdValue final : public ClientStoryValue<LostUserIdValue> {
public:
    static constexpr std::string_view c_Keyword = "lostuserid";
    static StoryObject Compute(const Holders&);
};

class LivingUserCountValue final : public ClientStoryValue<LivingUserCountValue> {
public:
    static constexpr std::string_view c_Keyword = "livingusercount";
    static StoryObject Compute(const Holders&);
};

// False while the scene has no player self.
class IsPlayerselfBusyValue final : public ClientStoryValue<IsPlayerselfBusyValue> {
public:
    static constexpr std::string_view c_Keyword = "isplayerselfbusy";
    static StoryObject Compute(const Holders&);
};

class NpcIdListValue final : public ClientStoryValue<NpcIdListValue> {
public:
    static constexpr std::string_view c_Keyword = "npcidlist";
    static StoryObject Compute(const Holders&);
};

class CombatNpcCountValue final : public ClientStoryValue<CombatNpcCountValue> {
public:
    static constexpr std::string_view c_Keyword = "combatnpccount";
    static StoryObject Compute(const Holders&);
};

// ---- one character ----

// Always has a value once evaluated; a missing character or one that is no
// NPC keeps the previous result (null the first time).
class IsCombatNpcValue final : public ClientStoryValue<IsCombatNpcValue, std::int32_t> {
public:
    static constexpr std::string_view c_Keyword = "iscombatnpc";

private:
    friend class ClientStoryValue<IsCombatNpcValue, std::int32_t>;
    void TryUpdateValue();
};

class UnitId2ObjIdValue final : public ClientStoryValue<UnitId2ObjIdValue, std::int32_t> {
public:
    static constexpr std::string_view c_Keyword = "unitid2objid";
    static StoryObject Compute(const Holders& holders);
};

class ObjId2UnitIdValue final : public CharacterStoryValue<ObjId2UnitIdValue> {
public:
    static constexpr std::string_view c_Keyword = "objid2unitid";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return std::int32_t{0}; }
};

class GetPositionValue final : public CharacterStoryValue<GetPositionValue> {
public:
    static constexpr std::string_view c_Keyword = "getposition";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return ScriptRuntime::Vector3(0, 0, 0); }
};

class GetPositionXValue final : public CharacterStoryValue<GetPositionXValue> {
public:
    static constexpr std::string_view c_Keyword = "getpositionx";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return 0.0f; }
};

class GetPositionYValue final : public CharacterStoryValue<GetPositionYValue> {
public:
    static constexpr std::string_view c_Keyword = "getpositiony";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return 0.0f; }
};

class GetPositionZValue final : public CharacterStoryValue<GetPositionZValue> {
public:
    static constexpr std::string_view c_Keyword = "getpositionz";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return 0.0f; }
};

class GetCampValue final : public CharacterStoryValue<GetCampValue> {
public:
    static constexpr std::string_view c_Keyword = "getcamp";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return std::int32_t{0}; }
};

// ---- two camps ----

class IsEnemyValue final : public ClientStoryValue<IsEnemyValue, std::int32_t, std::int32_t> {
public:
    static constexpr std::string_view c_Keyword = "isenemy";
    static StoryObject Compute(const Holders& holders);
};

class IsFriendValue final : public ClientStoryValue<IsFriendValue, std::int32_t, std::int32_t> {
public:
    static constexpr std::string_view c_Keyword = "isfriend";
    static StoryObject Compute(const Holders& holders);
};

// ---- hit points, energy, rage ----

class GetHpValue final : public CharacterStoryValue<GetHpValue> {
public:
    static constexpr std::string_view c_Keyword = "gethp";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return std::int32_t{0}; }
};

class GetEnergyValue final : public CharacterStoryValue<GetEnergyValue> {
public:
    static constexpr std::string_view c_Keyword = "getenergy";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return std::int32_t{0}; }
};

class GetRageValue final : public CharacterStoryValue<GetRageValue> {
public:
    static constexpr std::string_view c_Keyword = "getrage";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return std::int32_t{0}; }
};

class GetMaxHpValue final : public CharacterStoryValue<GetMaxHpValue> {
public:
    static constexpr std::string_view c_Keyword = "getmaxhp";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return std::int32_t{0}; }
};

class GetMaxEnergyValue final : public CharacterStoryValue<GetMaxEnergyValue> {
public:
    static constexpr std::string_view c_Keyword = "getmaxenergy";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return std::int32_t{0}; }
};

class GetMaxRageValue final : public CharacterStoryValue<GetMaxRageValue> {
public:
    static constexpr std::string_view c_Keyword = "getmaxrage";
    static StoryObject Of(const CharacterInfo& character);
    static StoryObject Missing() { return std::int32_t{0}; }
};

// ---- the lobby connection ----

class IsLobbyConnectedValue final : public ClientStoryValue<IsLobbyConnectedValue> {
public:
    static constexpr std::string_view c_Keyword = "islobbyconnected";
    static StoryObject Compute(const Holders&);
};

class IsLobbyLoginingValue final : public ClientStoryValue<IsLobbyLoginingValue> {
public:
    static constexpr std::string_view c_Keyword = "islobbylogining";
    static StoryObject Compute(const Holders&);
};

class HasLobbyLoggedOnValue final : public ClientStoryValue<HasLobbyLoggedOnValue> {
public:
    static constexpr std::string_view c_Keyword = "islobbylogged";
    static StoryObject Compute(const Holders&);
};

// ---- between characters ----

// The ground direction from the object to the target, radians from +Z
// towards +X in [0, 2pi); 0 when either is missing.
class CalcDirValue final : public ClientStoryValue<CalcDirValue, std::int32_t, std::int32_t> {
public:
    static constexpr std::string_view c_Keyword = "calcdir";
    static StoryObject Compute(const Holders& holders);
};

// objget(objId, name[, default]): the character's own variable, null when
// it has none of that name; the default only when the character is missing.
class ObjGetValue final : public StoryValueBase<ObjGetValue>, private FreshOnCopy<StoryMessagePass> {
public:
    static constexpr std::string_view c_Keyword = "objget";

    void InitFromDsl(const ScriptableData::ISyntaxComponent& param) override;
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void Evaluate(StoryInstance& instance) override;

private:
    void TryUpdateValue();

    int m_ParamNum = 0;
    StoryValue<std::int32_t> m_ObjId;
    StoryValue<std::string> m_LocalName;
    StoryValue<> m_DefaultValue;
};
