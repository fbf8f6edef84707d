#pragma once
// Registers the loading-screen and overlay components under their class
// names ("LoadingProgressBar", "LoadingSword", "LoadingNotice",
// "UILoadingHint", "Frames", "FPSCounter", "PrintCurve"), with the toolkit
// types they use, so that loading screens can be authored as templates.
// Call once at start-up, before such a template is loaded; calling again
// does nothing.

void RegisterLoadingWidgets();
