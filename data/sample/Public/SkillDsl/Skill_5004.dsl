// Skill 5004. Last Blast: the monster explodes when it dies.
skill(5004)
{
  section(500)
  {
    sceneeffect("Effect/Monster/explosion", 1500, vector3(0, 0.5, 0), 0);
    playsound(0, "boom", "", 1500, "Sound/Monster/explode_01", false);
    areadamage(100, 0, 0, 0, 3, true)
    {
      stateimpact("kDefault", 500401, 0);
    };
    destroyself(400);
  };
};
