/// The game in its window.
#pragma once

class Window;

/// Runs and draws frames in real time until the game quits or the window is closed.
void runMainLoop(Window& window);
