// Stories of the main city (scene 1).  A city scene starts story 1 when the
// player enters it; the city has no scripted events yet, so the story only
// says that the player arrived.
story(1)
{
  onmessage("start")
  {
    log("city: the player is in Iron Harbour");
  };
};
