#include "content/catalogue.h"

void registerContent()
{
    // One line for each area of content.
}
