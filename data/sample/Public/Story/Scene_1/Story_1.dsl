// Stories of the main city (scene 1).  A city scene starts story 1 when the
// player enters it: the storekeeper (unit 2) takes its place and the story
// says that the player arrived.  The city's entrances that lead out of it
// send "cityplayermove" with where to: 0 or 1 the adventure's stage choice,
// 3 the trials; 4 (a field area) leaves the walk to the path finding.
story(1)
{
  onmessage("start")
  {
    createnpc(2);
    log("city: the player is in Iron Harbour");
  };
  onmessage("cityplayermove")
  {
    if ($0 == 0 || $0 == 1)
    {
      publishgfxevent("show_ui", "ui", "SceneSelect");
    }
    else
    {
      if ($0 == 3)
      {
        publishgfxevent("show_ui", "ui", "Trial");
      };
    };
  };
};
