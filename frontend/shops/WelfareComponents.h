#pragma once
// Registers the component types of the welfare window "ActivityAward" and
// its panels and slots, which its templates name.

void RegisterWelfareComponents();
