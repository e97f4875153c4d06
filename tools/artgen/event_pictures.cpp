// Event pictures: people and things shown by the scripts, standing on the
// view's floor like the monsters.
