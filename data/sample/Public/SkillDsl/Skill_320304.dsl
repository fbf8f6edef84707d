// Skill 320304. Phoenix: the partner's final skill, a fire bird that sweeps the field.
skill(320304)
{
  section(1800)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320304", 0, vector3(0, 1, 0.5), 0, 320304);
    summonnpc(450, 90003, "Effect/Partner/shot_320304", 0, vector3(0, 1, 0.5), 0, 320304);
    summonnpc(700, 90003, "Effect/Partner/shot_320304", 0, vector3(0, 1, 0.5), 0, 320304);
    summonnpc(950, 90003, "Effect/Partner/shot_320304", 0, vector3(0, 1, 0.5), 0, 320304);
    summonnpc(1200, 90003, "Effect/Partner/shot_320304", 0, vector3(0, 1, 0.5), 0, 320304);
    summonnpc(1450, 90003, "Effect/Partner/shot_320304", 0, vector3(0, 1, 0.5), 0, 320304);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_04", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
