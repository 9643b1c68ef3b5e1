/*
 * Reports the level as complete once; the flag keeps a second entry from reporting it again.
 */
#include "shell/level_exit.h"

#include "platform/physics/collider.h"
#include "shell/game_manager.h"

void LevelExit::onTriggerEnter(Collider& other)
{
    if (tetiklendi || other.object()->tag != "Player")
        return;
    tetiklendi = true;
    if (GameManager::Instance)
        GameManager::Instance->OnLevelComplete();
}
