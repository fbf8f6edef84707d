#pragma once
// Registers the component types of the main city that templates name.
// Called by start-up before a template naming them loads.

void RegisterMainCityComponents();
