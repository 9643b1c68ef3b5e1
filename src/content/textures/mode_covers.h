/// The paintings on the cards of the mode choice.
#pragma once

void registerModeCovers();
