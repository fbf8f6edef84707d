#pragma once
// Registers the component types of the toolkit front-end that templates
// name (the window manager's dialogs, prompts and tween helpers).  Called
// by start-up before a template naming them loads.

void RegisterToolkitUiComponents();
