// Stories of the main city (scene 1).  A city scene starts story 1 when the
// player enters it: the storekeeper (unit 2) takes its place and the story
// says that the player arrived.
story(1)
{
  onmessage("start")
  {
    createnpc(2);
    log("city: the player is in Iron Harbour");
  };
};
