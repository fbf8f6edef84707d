#pragma once
// Registers the hall front-end's component types under their class names,
// so that templates and scenes can name them.  Idempotent.

void RegisterHallComponents();
