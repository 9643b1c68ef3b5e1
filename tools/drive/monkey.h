/// A player who knows nothing of the game: random fingers, keys, back presses, focus losses and
/// window sizes, drawn from the script's seed. It looks for crashes, logged errors and values that
/// are not numbers; `leave` then looks for a way back to the main menu.
#pragma once

class Arguments;
class Driver;

namespace monkey {

/// Plays that many seconds. Afterwards no finger or key is down, the window has focus and has its
/// earlier size. Every call goes on with the same stream of chances.
void play(Driver& driver, Arguments& arguments);

/// Goes back to the main menu as a player would, by the back key and by the buttons that lead out,
/// and fails if nothing on the screen leads there.
void leave(Driver& driver, Arguments& arguments);

}  // namespace monkey
