/// The scene "MainMenu": the title, its buttons and panels, and the music, before a backdrop.
#pragma once

void buildMainMenu();
