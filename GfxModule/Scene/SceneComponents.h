#pragma once
// Registers the scene and character effect components under their type
// names, so that templates and scenes can carry them.  Call once before a
// file naming them loads; calling again does nothing.

void RegisterSceneComponents();

// Names the layers the game's scenes, templates and triggers use (the
// engine knows only "Default" by itself).  Call before any of them loads;
// calling again does nothing.
void DefineProjectLayers();
