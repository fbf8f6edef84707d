// Skill 1203. Meteor: calls down a meteor on the target's position after a wind-up.
skill(1203)
{
  section(1000)
  {
    animation("Cast_03");
    movecontrol(true);
    timescale(0, 0.5, 300);
    blackscene(0, "Camera/BlackSceneCamera", 0.6, 100, 500, 200);
    storepos(0);
  };
  section(1200)
  {
    sceneeffect("Effect/Skill/meteor_fall", 1500, vector3(0, 0, 6), 0);
    playsound(400, "impact", "", 1500, "Sound/Skill/meteor_01", false);
    shakecamera2(500, 500, false, true, vector3(0, 0.5, 0), vector3(0, 80, 0), vector3(0, 1, 0), vector3(0, 50, 0));
    areadamage(500, 0, 0, 6, 4.5, true)
    {
      stateimpact("kDefault", 100104, 0);
      stateimpact("kLauncher", 100102, 0);
    };
  };
  onstop
  {
    movecontrol(false);
  };
  oninterrupt
  {
    movecontrol(false);
  };
};
