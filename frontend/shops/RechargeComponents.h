#pragma once
// Registers the component types of the recharge, VIP and rebate windows
// that templates name.  Called by start-up before a template naming them
// loads.

void RegisterRechargeComponents();
