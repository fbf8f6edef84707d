// Skill 1001: a three-hit combo of the starter mecha.
// Sections run one after another, each for its duration in milliseconds;
// every statement inside a section or a handler names a trigger, whose
// first parameter is its start time within that section.
skill(1001)
{
  section(600)
  {
    animation("Attack_01")
    {
      speed(1.2, true);
      wrapmode(1);
      playmode(0, 100);
    };
    movecontrol(true);
    playsound(50, "sound1", "", 1000, "Sound/Skill/attack_01", false);
    charactereffect("Effect/Skill/slash_01", 500, "Bip01", 80, false);
    areadamage(200, 0, 1, 2, 2.5, true)
    {
      stateimpact("kDefault", 100101, 0);
      stateimpact("kLauncher", 100102, 0);
      showtip(200, 1, 0.5, 0);
    };
    lockframe(220, "Attack_01", true, 0.05, 80, 1, 100, false);
    addbreaksection(1, 400, 600);
  };
  section(700)
  {
    animation("Attack_02", 0);
    startcurvemove(100, true, false, 0.2, 0, 0, 8, 0, 0, -20);
    findmovetarget(0, vector3(0, 0, 1), 3, 60, 0.5, 0.5, 0, -0.5);
    colliderdamage(150, 300, true, true, 0, 0)
    {
      sceneboxcollider(vector3(2, 2, 2.5), vector3(0, 1, 1.25), eular(0, 0, 0), true, false);
      stateimpact("kDefault", 100103, 0);
    };
    shakecamera2(300, 200, false, true, vector3(0, 0.2, 0), vector3(0, 50, 0), vector3(0, 1, 0), vector3(0, 30, 0));
  };
  section(900)
  {
    animation("Attack_03");
    timescale(100, 0.3, 150);
    areadamage(400, 0, 1, 3, 3.5, true)
    {
      stateimpact("kDefault", 100104, 0);
      breaksuperarmorimpact("kDefault", 100105, 0);
    };
  };
  // Sent by the input layer when the button is pressed again during the combo.
  onmessage("oninput", 1)
  {
    stopcursection(0);
  };
  onmessage("hit")
  {
    playsound(0, "hit", "", 300, "Sound/Skill/hit_01", false);
  };
  onstop
  {
    stopeffect(0);
    setanimspeed(0, "Attack_03", 1);
  };
  oninterrupt
  {
    stopsound(0, "sound1");
    stopeffect(0);
    cleardamagestate(0);
  };
};
