#pragma once
// Registers the battle input binding's component types under their class
// names, so that a window template can carry them with their fields.

void RegisterBindingComponents();
