// Skill 5001. Claw: the monsters' melee strike.
skill(5001)
{
  section(800)
  {
    animation("Attack");
    areadamage(350, 0, 1, 1, 1.8, true)
    {
      stateimpact("kDefault", 500101, 0);
    };
  };
};
