// Skill 2006. Mortar Shell: a shell lobbed far ahead.
// A weapon's shot: every enemy within 10 of the point 20 ahead of the
// weapon is hit once, 600 ms into the shot.
skill(2006)
{
  section(1100)
  {
    playsound(0, "shot", "", 1100, "Sound/Weapon/shot_2006", false);
    areadamage(600, 0, 1, 20, 10, true)
    {
      stateimpact("kDefault", 200601, 0);
    };
  };
  onstop
  {
    stopsound(0, "shot");
  };
};
