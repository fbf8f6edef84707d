// Skill 2001. Pulse Shot: a burst of pulse rounds down the line of fire.
// A weapon's shot: every enemy within 15 of the point 15 ahead of the
// weapon is hit once, 150 ms into the shot.
skill(2001)
{
  section(500)
  {
    playsound(0, "shot", "", 500, "Sound/Weapon/shot_2001", false);
    areadamage(150, 0, 1, 15, 15, true)
    {
      stateimpact("kDefault", 200101, 0);
    };
  };
  onstop
  {
    stopsound(0, "shot");
  };
};
