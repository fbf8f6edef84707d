// Skill 320201. Spark: a single electric spark.
skill(320201)
{
  section(400)
  {
    animation("Partner_Skill");
    facetotarget(0, 150);
    summonnpc(200, 90003, "Effect/Partner/shot_320201", 0, vector3(0, 1, 0.5), 0, 320201);
    playsound(200, "cast", "", 600, "Sound/Partner/cast_01", false);
  };
  onstop
  {
    stopeffect(0);
  };
};
