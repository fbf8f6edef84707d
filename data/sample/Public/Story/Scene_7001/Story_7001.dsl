// Stories of the first battle (scene 7001).  The offline battle starts story
// 1 once the player's mecha is fielded.  It teaches the controls through the
// battle guide, the scene's object "NewbieGuide": the joystick hint holds the
// battle still until the first drag ("guidemoved"); the common attack's hint
// holds it until the button is pressed ("guideattacked"); the first skill's
// hint holds it until the skill is cast, and the step then waits out its lock
// before the next press ends it.  A few seconds on the guide offers the way
// out, which leads on to the training grounds.  A role that has played a
// scene meets an inert guide, which ignores all of this.
story(1)
{
  onmessage("start")
  {
    log("first battle: the guide begins");
    publishgfxevent("show_ui", "ui", "JoyStickPanel");
    sendgfxmessage("NewbieGuide", "OnStartGuide", 1);
  };
  onmessage("guidemoved")
  {
    log("first battle: the player moved");
    sendgfxmessage("NewbieGuide", "OnCommonAttack", 1, 1);
  };
  onmessage("guideattacked")
  {
    log("first battle: the player attacked");
    sendgfxmessage("NewbieGuide", "OnSkillAAttack", 1, 1);
    // The battle stands still until the skill is cast; the wait runs on
    // from there.
    wait(5000);
    sendgfxmessage("NewbieGuide", "OnStoryEnd", 4);
  };
  onmessage("returntomaincity")
  {
    log("first battle: on to the training grounds");
    changescene(3001);
  };
};
