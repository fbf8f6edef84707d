// Skill 5004. Last Blast: the monster explodes when it dies.
skill(5004)
{
  section(500)
  {
    sceneeffect(0, "Effect/Monster/explosion", 1500, vector3(0, 0.5, 0), 0, false);
    playsound(0, "boom", "Sound/Monster/explode_01", 1500, 0, false);
    areadamage(100, 0, 0, 0, 3, true)
    {
      stateimpact("kDefault", 500401, 0);
    };
    destroyself(400);
  };
};
