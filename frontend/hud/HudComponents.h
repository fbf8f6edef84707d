#pragma once
// Registers the component types of the battle HUD that templates name.
// Called by start-up before a template naming them loads.

void RegisterHudComponents();
