#pragma once
// Registers the component types the stage windows' templates name.

void RegisterStageComponents();
