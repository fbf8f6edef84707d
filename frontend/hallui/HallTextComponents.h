#pragma once
// Registers the hall's text components that window templates name:
// "UIStaticStrDictionary", "LocalizationText", "LocalizationImage".  Called
// by start-up before any template is loaded.

void RegisterHallTextComponents();
