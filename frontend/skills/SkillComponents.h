#pragma once
// Registers the component types of the skill and partner windows that
// templates name.  Called by start-up before a template naming them loads.

void RegisterSkillComponents();
