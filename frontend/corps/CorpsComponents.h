#pragma once
// Registers the component types of the corps windows that templates name.
// Called by start-up before a template naming them loads.

void RegisterCorpsComponents();
