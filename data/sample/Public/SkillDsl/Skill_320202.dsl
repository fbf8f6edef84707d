// Skill 320202. Arc: an arc of lightning that jumps between two targets.
skill(320202)
{
  section(800)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320202", 0, vector3(0, 1, 0.5), 0, 320202);
    summonnpc(450, 90003, "Effect/Partner/shot_320202", 0, vector3(0, 1, 0.5), 0, 320202);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_02", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
