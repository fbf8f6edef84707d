#pragma once
// Registers the component types of the main city and of the login and role
// front end that templates name.  Called by start-up before a template naming
// them loads.

void RegisterMainCityComponents();
