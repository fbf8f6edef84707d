#pragma once
// Registers the component types of the store, mall, stamina, rank and ads
// windows that templates name.  Called by start-up before a template naming
// them loads.

void RegisterShopsComponents();
