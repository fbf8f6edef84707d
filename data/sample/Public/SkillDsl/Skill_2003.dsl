// Skill 2003. Rocket Salvo: rockets that burst around the target.
// A weapon's shot: every enemy within 12 of the point 16 ahead of the
// weapon is hit once, 400 ms into the shot.
skill(2003)
{
  section(900)
  {
    playsound(0, "shot", "", 900, "Sound/Weapon/shot_2003", false);
    areadamage(400, 0, 1, 16, 12, true)
    {
      stateimpact("kDefault", 200301, 0);
    };
  };
  onstop
  {
    stopsound(0, "shot");
  };
};
