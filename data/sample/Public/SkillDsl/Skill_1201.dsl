// Skill 1201. Fire Bolt: a bolt of fire flung at the target.
skill(1201)
{
  section(600)
  {
    animation("Cast_01");
    facetotarget(0, 150);
    charactereffect("Effect/Skill/fire_charge", 400, "Bip01 R Hand", 100, false);
    summonnpc(400, 90001, "Effect/Skill/fire_bolt", 0, vector3(0, 1, 1), 0, 1201);
    playsound(400, "cast", "", 600, "Sound/Skill/fire_01", false);
  };
  onstop
  {
    stopeffect(0);
  };
  oninterrupt
  {
    stopeffect(0);
    stopsound(0, "cast");
  };
};
