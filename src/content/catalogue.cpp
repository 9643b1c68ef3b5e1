#include "content/catalogue.h"

#include "content/sounds/sounds.h"

void registerContent()
{
    // One line for each area of content.
    registerSounds();
}
