/*
 * Refixes a character by the buff data id and factor, then by the dynamic attributes.
 */
#include "GameObjects/Skills/ImpactInfo.h"

void ImpactInfo::RefixCharacterProperty(CharacterInfo& character) const
{
    BuffRefixProperty::RefixCharacterProperty(character, m_BuffDataId, m_factor);
    m_DynamicAttributes.RefixAttribute(character);
}
