/*
 * Builds one logic object for each id from 1 to c_MaxLogicId and hands out plain pointers to them.
 * The manager keeps ownership, so callers must not delete what GetImpactLogic returns.
 */
#include "ImpactSystem/ImpactLogicManager.h"

#include "ImpactSystem/Logics/ImpactLogic_BaseOnly.h"
#include "ImpactSystem/Logics/ImpactLogic_BlockAndBeat.h"
#include "ImpactSystem/Logics/ImpactLogic_ChangeSkill.h"
#include "ImpactSystem/Logics/ImpactLogic_DamageImmunityShield.h"
#include "ImpactSystem/Logics/ImpactLogic_General.h"
#include "ImpactSystem/Logics/ImpactLogic_Heal.h"
#include "ImpactSystem/Logics/ImpactLogic_IceArmor.h"
#include "ImpactSystem/Logics/ImpactLogic_Invincible.h"
#include "ImpactSystem/Logics/ImpactLogic_KillAddDamage.h"
#include "ImpactSystem/Logics/ImpactLogic_ParamCopy.h"
#include "ImpactSystem/Logics/ImpactLogic_StopImpact.h"
#include "ImpactSystem/Logics/ImpactLogic_SuperArmor.h"
#include "ImpactSystem/Logics/ImpactLogic_SuperArmorShield.h"
#include "ImpactSystem/Logics/ImpactLogic_Undead.h"

ImpactLogicManager& ImpactLogicManager::Instance()
{
    // Built on the first call; the language makes that initialisation happen once even if threads
    // race to it.
    static ImpactLogicManager s_Instance;
    return s_Instance;
}

ImpactLogicManager::ImpactLogicManager()
{
    // The index is the ImpactLogicId that impact rows carry, so moving an entry changes what
    // existing rows do. A new id needs c_MaxLogicId raised first, or the write lands past the end
    // of the array.
    m_ImpactLogics[1] = std::make_unique<ImpactLogic_General>();
    m_ImpactLogics[2] = std::make_unique<ImpactLogic_SuperArmor>();
    m_ImpactLogics[3] = std::make_unique<ImpactLogic_Invincible>();
    m_ImpactLogics[4] = std::make_unique<ImpactLogic_ChangeSkill>();
    m_ImpactLogics[5] = std::make_unique<ImpactLogic_StopImpact>();
    m_ImpactLogics[6] = std::make_unique<ImpactLogic_RefixDamage>();
    m_ImpactLogics[7] = std::make_unique<ImpactLogic_BlockAndBeat>();
    m_ImpactLogics[8] = std::make_unique<ImpactLogic_SuperArmorShield>();
    m_ImpactLogics[9] = std::make_unique<ImpactLogic_DamageImmunityShield>();
    m_ImpactLogics[10] = std::make_unique<ImpactLogic_Thorns>();
    m_ImpactLogics[11] = std::make_unique<ImpactLogic_IceArmor>();
    m_ImpactLogics[12] = std::make_unique<ImpactLogic_HitCriticalTrigger>();
    m_ImpactLogics[13] = std::make_unique<ImpactLogic_AppendDamage>();
    m_ImpactLogics[14] = std::make_unique<ImpactLogic_HitRecover>();
    m_ImpactLogics[15] = std::make_unique<ImpactLogic_Heal>();
    m_ImpactLogics[16] = std::make_unique<ImpactLogic_Undead>();
    m_ImpactLogics[17] = std::make_unique<ImpactLogic_KillAddDamage>();
    m_ImpactLogics[18] = std::make_unique<ImpactLogic_BlockDamage>();
}

// Defined here because the header only forward-declares IImpactLogic, and destroying the
// unique_ptr members needs the complete type.
ImpactLogicManager::~ImpactLogicManager() = default;

IImpactLogic* ImpactLogicManager::GetImpactLogic(int id) const
{
    // The test precedes the cast, since a negative id would turn into a huge index.
    if (id < 1 || id > c_MaxLogicId)
        return nullptr;
    return m_ImpactLogics[static_cast<std::size_t>(id)].get();
}
