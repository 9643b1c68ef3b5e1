/// Commands that set a situation up by reaching into the game, as no player could.
#pragma once

class Arguments;
class Driver;

namespace short_cuts {

void teleport(Driver& driver, Arguments& arguments);
void look(Driver& driver, Arguments& arguments);
void invulnerable(Driver& driver, Arguments& arguments);
void hurt(Driver& driver, Arguments& arguments);
void wound(Driver& driver, Arguments& arguments);
void clock(Driver& driver, Arguments& arguments);
void give(Driver& driver, Arguments& arguments);
void arm(Driver& driver, Arguments& arguments);
void spawn(Driver& driver, Arguments& arguments);
void crowd(Driver& driver, Arguments& arguments);
void stagger(Driver& driver, Arguments& arguments);

}  // namespace short_cuts
