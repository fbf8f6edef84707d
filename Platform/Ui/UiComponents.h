#pragma once
// Registers the toolkit's and the UI layer's component types under their
// names ("UILabel", "UISlider", "Text", "UICamera", and the UI layer's and
// the joystick's by their class names), so that templates can carry them.
// Call once at start-up, before loading a template that names them; calling
// again does nothing.

namespace Ui {

void RegisterComponents();

}
