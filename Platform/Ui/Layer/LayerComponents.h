#pragma once
// Registers the UI layer's component types under their class names, so
// that templates can carry them with their fields.

namespace Ui {

void RegisterLayerComponents();

}
