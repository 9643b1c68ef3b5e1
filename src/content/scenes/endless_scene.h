/// The scene "SonsuzMod": the run's controllers, and the hell plain's sky and light. The arena
/// builds itself, and the other two maps bring their own weather.
#pragma once

void buildEndlessScene();
